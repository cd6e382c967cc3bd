#include "graphics/drawable.h"

#include "base/immortal.h"
#include "base/log.h"
#include "base/profiler_markers.h"
#include "graphics/pipeline/command_buffer.h"

namespace vorn {
namespace {

const ProfilerMarker kOpaqueMarker("Render.OpaqueGeometry");
const ProfilerMarker kTransparentMarker("Render.TransparentGeometry");

struct ShownDrawables {
    std::map<std::uint64_t, Drawable*> inOrder;
    std::uint64_t last = 0;
};

auto SortKey(const DrawOrder& order, int index) {
    const bool transparent = order.queue > ShaderSource::kLastOpaqueQueue;
    const float distance = std::isnan(order.distance) ? 0 : order.distance;
    return std::tuple(transparent, order.sortingLayer, order.sortingOrder, order.queue,
                      transparent ? -distance : distance, index);
}

}  // namespace

void DrawQueue::Add(const DrawOrder& order, const DrawCall& call) {
    m_places.push_back({order, static_cast<int>(m_calls.size())});
    m_calls.push_back(call);
}

void DrawQueue::Collect(const Camera* camera) {
    m_camera = camera;
    m_calls.clear();
    m_places.clear();
    for (const auto& [shownAs, drawable] : Global<ShownDrawables>().inOrder) {
        Guarded([this, drawable = drawable] { drawable->Enqueue(*this); });
    }
    std::ranges::sort(m_places, {}, [](const Place& place) { return SortKey(place.order, place.index); });
}

void DrawQueue::Draw(const RenderView& view) const {
    for (const Place& place : m_places) Guarded([&] { Graphics::Draw(view, m_calls[place.index]); });
}

void DrawQueue::Draw(const RenderView& view, const DrawFilter& filter) const {
    for (const Place& place : m_places) {
        const DrawCall& call = m_calls[place.index];
        if (place.order.queue < filter.lowestQueue || place.order.queue > filter.highestQueue) continue;
        const Shader* shader = call.material->GetShader().Get();
        const int tagged =
            shader && !filter.shaderTag.empty() ? shader->Source().TaggedPass(filter.shaderTag) : -1;
        if (!filter.shaderTag.empty() && tagged < 0) continue;
        DrawCall instead = call;
        if (filter.overrideMaterial) {
            instead.material = filter.overrideMaterial.Get();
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
        drawables.inOrder.emplace(m_shownAs, this);
    } else {
        drawables.inOrder.erase(std::exchange(m_shownAs, 0));
    }
}

}  // namespace vorn
