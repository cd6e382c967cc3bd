/*
 * Gathers the draws of one camera or of the overlay, sorts them and hands them to Graphics::Draw.
 * Drawables and projections enter shared lists when shown, and DrawQueue::Collect walks those
 * lists: drawables first, then projections, then the replacement, then the sort. Calls stay in the
 * order they were added, while a separate list of places carries the sorted order and points back
 * by index. The drawing methods walk the places, so they draw what the last Collect left.
 */
#include "graphics/drawable.h"

#include "base/immortal.h"
#include "base/log.h"
#include "base/profiler_markers.h"
#include "graphics/pipeline/command_buffer.h"

namespace vorn {
namespace {

const ProfilerMarker kOpaqueMarker("Render.OpaqueGeometry");
const ProfilerMarker kTransparentMarker("Render.TransparentGeometry");

// In the order they were shown, which is that of their numbers. A list, not a tree, so that showing one again
// takes no memory once the list has room. While a queue collects them, one hidden leaves an empty place, so
// that the pass goes on where it was; the places close after it.
struct ShownDrawables {
    // The numbers rise from front to back, which the binary search in Drawable::SetShown relies
    // on. A null pointer marks an empty place, whose number stays so that the order holds.
    std::vector<std::pair<std::uint64_t, Drawable*>> inOrder;
    // Numbers are not handed out twice. The first is 1, which leaves 0 to mean hidden.
    std::uint64_t last = 0;
    std::vector<Projection*> projecting;
    // A depth and not a flag, so that when one collection runs inside another, only the outermost
    // closes the places.
    int collecting = 0;
    bool gaps = false;
};

// The value of a tag that a pass has, or else its shader.
std::string_view TagOfPass(const ShaderSource& source, const ShaderSource::Pass& pass, std::string_view tag) {
    for (const auto& [name, value] : pass.tags) {
        if (name == tag) return value;
    }
    for (const auto& [name, value] : source.tags) {
        if (name == tag) return value;
    }
    return {};
}

// Tuples compare from left to right and false sorts before true, so opaque draws lead. Negating
// the distance puts the farther transparent draw first: distances 9 and 5 become -9 and -5. The
// index makes each key unique, which keeps ties in the order added although the sort itself is not
// stable.
auto SortKey(const DrawOrder& order, int index) {
    const bool transparent = order.queue > ShaderSource::kLastOpaqueQueue;
    // NaN compares false with everything, which would break the strict ordering that the sort
    // requires.
    const float distance = std::isnan(order.distance) ? 0 : order.distance;
    return std::tuple(transparent, order.sortingLayer, order.sortingOrder, order.queue,
                      transparent ? -distance : distance, index);
}

}  // namespace

// The shader is read only when there is a tag, and must then not be null; Collect checks that
// before it calls Replace. With passes valued A, B, B and a material valued B, the result is 1,
// the first match.
std::optional<int> Replacement::PassFor(const Material& material) const {
    if (tag.empty()) return DrawCall::kAllPasses;
    const std::string value = material.GetTag(tag);
    if (value.empty()) return std::nullopt;
    const ShaderSource& source = shader->Source();
    for (std::size_t pass = 0; pass < source.passes.size(); ++pass) {
        if (TagOfPass(source, source.passes[pass], tag) == value) return static_cast<int>(pass);
    }
    return std::nullopt;
}

void Projection::SetProjecting(bool projecting) {
    // Leaves early when nothing changes, so a projection is in the list at most once.
    if (projecting == m_projecting) return;
    m_projecting = projecting;
    std::vector<Projection*>& all = Global<ShownDrawables>().projecting;
    if (projecting) {
        all.push_back(this);
    } else {
        std::erase(all, this);
    }
}

void DrawQueue::Add(const DrawOrder& order, const DrawCall& call) {
    // The size is read before the call is appended, so it is the index that the call is about to
    // get.
    m_places.push_back({order, static_cast<int>(m_calls.size())});
    m_calls.push_back(call);
    m_orders.push_back(order);
}

void DrawQueue::Collect(const Camera* camera, const Replacement* replacement) {
    m_camera = camera;
    m_calls.clear();
    m_orders.clear();
    m_places.clear();
    ShownDrawables& shown = Global<ShownDrawables>();
    ++shown.collecting;
    // One shown meanwhile comes last, and is collected too.
    for (std::size_t index = 0; index < shown.inOrder.size(); ++index) {
        Drawable* drawable = shown.inOrder[index].second;
        if (drawable) Guarded([this, drawable] { drawable->Enqueue(*this); });
    }
    // The test of the depth comes first, so an inner collection leaves the flag set for the
    // outermost one to find.
    if (--shown.collecting == 0 && std::exchange(shown.gaps, false)) {
        std::erase_if(shown.inOrder, [](const auto& entry) { return !entry.second; });
    }
    // Projections come after the drawables because they draw over what is already in the queue,
    // and before the replacement, which therefore applies to their draws too.
    for (Projection* projection : shown.projecting) Guarded([&] { projection->Project(*this); });
    if (replacement && replacement->shader) Replace(*replacement);
    // Only the places move. The calls keep their indices, which the places and CallAt use.
    std::ranges::sort(m_places, {}, [](const Place& place) { return SortKey(place.order, place.index); });
}

// A draw that the replacement leaves out stays among the calls, and loses its place.
void DrawQueue::Replace(const Replacement& replacement) {
    std::erase_if(m_places, [&](const Place& place) {
        DrawCall& call = m_calls[place.index];
        const std::optional<int> pass = replacement.PassFor(*call.material);
        if (!pass) return true;
        call.shader = replacement.shader;
        call.pass = *pass;
        return false;
    });
}

void DrawQueue::DrawOpaquePass(const RenderView& view, std::string_view pass, int layerMask) const {
    for (const Place& place : m_places) {
        // The sort puts opaque draws first, so the first transparent one ends the walk.
        if (place.order.queue > ShaderSource::kLastOpaqueQueue) break;
        // The shift binds tighter than the &. With a mask of 8, layer 3 gives 1 and is drawn;
        // layer 2 gives 2, whose lowest bit is 0, and is skipped.
        if ((layerMask >> place.order.layer & 1) == 0) continue;
        // Works on a copy, so the chosen pass does not stick to the queue's own call when it is
        // drawn again.
        DrawCall call = m_calls[place.index];
        Shader* shader = call.shader ? call.shader : call.material->GetShader().Get();
        const int index = shader ? shader->Source().TaggedPass(pass) : -1;
        if (index < 0) continue;
        call.pass = index;
        Guarded([&] { Graphics::Draw(view, call); });
    }
}

void DrawQueue::Draw(const RenderView& view) const {
    for (const Place& place : m_places) Guarded([&] { Graphics::Draw(view, m_calls[place.index]); });
}

void DrawQueue::Draw(const RenderView& view, const DrawFilter& filter) const {
    for (const Place& place : m_places) {
        const DrawCall& call = m_calls[place.index];
        // Both bounds are inclusive. The walk goes on past a queue that is out of range, because
        // sorting layers count before queues: queue 20 in layer 0 comes ahead of queue 10 in layer
        // 1.
        if (place.order.queue < filter.lowestQueue || place.order.queue > filter.highestQueue) continue;
        const Shader* shader = call.shader ? call.shader : call.material->GetShader().Get();
        // The value -1 stands both for no tag asked and for no pass found, so the next test looks
        // at the tag again. The pass is sought in the draw's own shader even when another material
        // takes over below.
        const int tagged =
            shader && !filter.shaderTag.empty() ? shader->Source().TaggedPass(filter.shaderTag) : -1;
        if (!filter.shaderTag.empty() && tagged < 0) continue;
        DrawCall instead = call;
        if (filter.overrideMaterial) {
            instead.material = filter.overrideMaterial.Get();
            // A shader set on the call wins over the material's, so it has to go for the override
            // to show.
            instead.shader = nullptr;
            instead.pass = 0;
        } else if (tagged >= 0) {
            // The pass that serves what the filter asks for, and not the others.
            instead.pass = tagged;
        }
        Guarded([&] { Graphics::Draw(view, instead); });
    }
}

void DrawQueue::DrawOpaque(const RenderView& view) const {
    const auto measured = kOpaqueMarker.Measure();
    for (const Place& place : m_places) {
        if (place.order.queue > ShaderSource::kLastOpaqueQueue) break;
        Guarded([&] { Graphics::Draw(view, m_calls[place.index]); });
    }
}

void DrawQueue::DrawTransparent(const RenderView& view) const {
    const auto measured = kTransparentMarker.Measure();
    for (const Place& place : m_places) {
        if (place.order.queue <= ShaderSource::kLastOpaqueQueue) continue;
        Guarded([&] { Graphics::Draw(view, m_calls[place.index]); });
    }
}

void Drawable::SetShown(bool shown) {
    if (shown == (m_shownAs != 0)) return;
    ShownDrawables& drawables = Global<ShownDrawables>();
    if (shown) {
        m_shownAs = ++drawables.last;
        drawables.inOrder.emplace_back(m_shownAs, this);
        return;
    }
    // Takes the old number as the key and marks this as hidden in one step. Among numbers 3, 5 and
    // 8, hiding 5 finds the second entry.
    const auto place = std::ranges::lower_bound(drawables.inOrder, std::exchange(m_shownAs, 0), {},
                                                [](const auto& entry) { return entry.first; });
    // Erasing here would move later entries down by one, and the walk in Collect would skip the
    // next drawable.
    if (drawables.collecting > 0) {
        place->second = nullptr;
        drawables.gaps = true;
    } else {
        drawables.inOrder.erase(place);
    }
}

}  // namespace vorn
