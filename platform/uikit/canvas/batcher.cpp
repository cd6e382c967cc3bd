/*
 * Gathers the graphics under a canvas into one mesh, cut into batches that each have one material,
 * texture and mask state. When the canvas's version has changed, Refresh walks the objects in
 * drawing order; AddGraphic places, culls and clips each graphic, and BatchFor finds the batch for
 * it. Indices are collected by batch and joined at the end, since the graphics of a batch need not
 * be neighbours in the walk. Enqueue then adds the batches to a draw queue.
 */
#include "uikit/canvas/batcher.h"

#include "base/profiler_markers.h"
#include "graphics/camera.h"
#include "graphics/render_state.h"
#include "uikit/canvas/canvas.h"
#include "uikit/canvas/clipping.h"
#include "uikit/drawing/graphic.h"
#include "uikit/drawing/masks.h"

namespace vorn {
namespace {

// How many batches a graphic may be moved back past, to join one of its look.
constexpr int kFarthestMove = 8;
// A mask nested deeper is passed over, as an eight-bit stencil counts no further.
constexpr int kDeepestMask = 255;
// In canvas units: what rounding leaves of the depth of something flat.
constexpr float kFlat = 0.01f;

const PropertyId kAlphaClip("UI_ALPHA_CLIP");
const ProfilerMarker kBuildMarker("Canvas.BuildBatch");

Rect Flattened(const Bounds& bounds) {
    return Rect::Between(ToVector2(bounds.Min()), ToVector2(bounds.Max()));
}

// Out of the canvas's plane, perspective may put anything over anything.
bool MayOverlap(const Bounds& one, const Bounds& other) {
    const auto isFlat = [](const Bounds& bounds) {
        return std::abs(bounds.center.z) + bounds.size.z < kFlat;
    };
    return !isFlat(one) || !isFlat(other) || Flattened(one).Overlaps(Flattened(other));
}

bool Encloses(const Rect& outer, const Rect& inner) {
    // Shared edges count as enclosed.
    return Min(outer.Min(), inner.Min()) == outer.Min() && Max(outer.Max(), inner.Max()) == outer.Max();
}

Vertex Placed(Vertex vertex, const Matrix4x4& toCanvas, Color tint) {
    vertex.position = toCanvas.MultiplyPoint(vertex.position);
    if (tint != kWhite) vertex.color = Color32::From(vertex.color.ToColor() * tint);
    return vertex;
}

// Of the vertices once they are in the canvas.
Bounds BoundsOf(std::span<const Vertex> vertices, const Matrix4x4& toCanvas) {
    // Inside out at first, so that the first vertex sets both ends.
    Vector3 min = Uniform<Vector3>(kInfinity), max = -min;
    for (const Vertex& vertex : vertices) {
        const Vector3 position = toCanvas.MultiplyPoint(vertex.position);
        min = Min(min, position);
        max = Max(max, position);
    }
    return Bounds::Between(min, max);
}

// Whether no side of the area has all three corners beyond it.
bool Reaches(const Rect& area, const std::array<Vector3, 3>& corners) {
    // A triangle that passes a corner of the area closely may be kept although it misses it. For
    // an area from (0, 0) to (10, 10), the corners (-3, 1), (1, -3) and (-3, -3) pass on both
    // axes. That costs some drawing but loses nothing visible.
    for (const int axis : {0, 1}) {
        const auto [low, high] = std::minmax({corners[0][axis], corners[1][axis], corners[2][axis]});
        if (high < area.Min()[axis] || low > area.Max()[axis]) return false;
    }
    return true;
}

// Scratch that one very large graphic needed is not kept for the others.
template <class T>
void LetGoIfLarge(std::vector<T>& scratch) {
    constexpr std::size_t kLargestKept = 1 << 16;
    if (scratch.capacity() > kLargestKept) scratch = {};
}

}  // namespace

int Batcher::Count() {
    Refresh();
    return m_count;
}

void Batcher::Enqueue(DrawQueue& queue) {
    if (!IsSeenBy(queue.GetCamera())) return;
    const DrawOrder order = m_canvas.OrderFor(queue.GetCamera());
    constexpr int kLast = std::numeric_limits<int>::max();
    // A mask that keeps its stencil is closed behind everything else, so what is drawn before that
    // still finds it.
    constexpr DrawOrder kAfterAll{.sortingLayer = kLast, .sortingOrder = kLast, .queue = kLast};
    const Matrix4x4& model = m_canvas.Root().GetTransform().LocalToWorld();
    // Count brings the batches up to date, so it has to run before m_batches is read.
    for (int index = 0, count = Count(); index < count; ++index) {
        const Batch& batch = m_batches[index];
        // AddGraphic lets in no graphic without a material, so this is one lost since the mesh was
        // built.
        if (!batch.look.material) continue;
        queue.Add(batch.look.role == Role::CloseMaskLast ? kAfterAll : order,
                  {.mesh = m_mesh.Get(),
                   .material = batch.look.material.Get(),
                   .model = model,
                   .indices = batch.range,
                   .overrides = &batch.overrides});
    }
}

bool Batcher::IsSeenBy(const Camera* camera) const {
    if (&m_canvas.SortingCanvas() != &m_canvas) return false;
    // An overlay belongs to the queue that has no camera, and nothing else does.
    if (!camera || m_canvas.IsOverlay()) return !camera && m_canvas.IsOverlay();
    const bool hasOwnCamera = m_canvas.GetRenderMode() == RenderMode::ScreenCamera;
    return camera->Sees(m_canvas.GetSceneObject().Layer()) &&
           (!hasOwnCamera || m_canvas.WorldCamera() == camera);
}

void Batcher::Refresh() {
    // Assign comes first so that the version is stored even when the mesh is yet to be made.
    if (!Assign(m_version, m_canvas.m_version) && m_mesh) return;
    const auto measured = kBuildMarker.Measure();
    if (!m_mesh) m_mesh = New<Mesh>();
    m_mesh->Clear();
    // The batches stay in m_batches, so that their index lists can be filled again without new
    // memory.
    m_count = 0;
    m_worldToCanvas = m_canvas.Root().GetTransform().WorldToLocal();
    // What an overlay draws outside its root's rectangle is off the screen.
    m_screen =
        m_canvas.IsOverlay() ? std::optional(m_canvas.Root().GetRectTransform().GetRect()) : std::nullopt;

    // The walk starts at the canvas, so the groups above it have to be brought in here.
    const Ref<SceneObject> above = m_canvas.GetSceneObject().Parent();
    if (m_canvas.IsVisible()) {
        AddObject(m_canvas.GetSceneObject(), {above ? CanvasGroup::EffectOn(*above) : CanvasGroup::Effect()});
    }

    std::vector<int>& indices = m_mesh->EditIndices();
    for (Batch& batch : std::span(m_batches).first(m_count)) {
        // Batches of 6 and 12 indices get the ranges {0, 6} and {6, 12}.
        batch.range = {static_cast<int>(indices.size()), static_cast<int>(batch.indices.size())};
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
        SetOverrides(batch);
    }
    // Lets go of the materials and textures of batches that this build did not need.
    for (Batch& unused : std::span(m_batches).subspan(m_count)) {
        unused.look = {};
        unused.overrides.Clear();
    }
}

void Batcher::AddObject(const SceneObject& object, Inherited inherited) {
    // Taken before the graphics, since a group also affects those on its own object.
    if (const auto* group = FindEnabled<CanvasGroup>(object)) {
        inherited.groups = group->AppliedTo(inherited.groups);
    }

    const Mask* mask = inherited.maskDepth < kDeepestMask ? FindEnabled<Mask>(object) : nullptr;
    // A mask without an enabled graphic has no shape and masks nothing.
    Graphic* stencil = mask ? FindEnabled<Graphic>(object) : nullptr;
    ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
        AddGraphic(graphic, inherited,
                   &graphic != stencil       ? Role::Plain
                   : mask->ShowMaskGraphic() ? Role::OpenMask
                                             : Role::OpenHiddenMask);
    });
    // The shape of an outermost mask is drawn where the stencil is 0 and raises it to 1; the
    // children are then drawn where it is 1.
    if (stencil) ++inherited.maskDepth;

    // A copy, because the clip is for the children alone: the object's own graphics, and the
    // closing of its mask, keep the outer one.
    Inherited below = inherited;
    if (const auto* clip = FindEnabled<RectMask>(object)) {
        below.clip = ClipOf(clip->GetRectTransform(), inherited.clip);
    }
    for (const Ref<SceneObject>& child : object.Children().Items()) {
        if (Canvas::Reaches(*child)) AddObject(*child, below);
    }
    // Drawn after the children and at their depth, to lower the stencil to what it was for the
    // siblings that follow.
    if (stencil)
        AddGraphic(*stencil, inherited, mask->KeepsStencil() ? Role::CloseMaskLast : Role::CloseMask);
}

void Batcher::AddGraphic(Graphic& graphic, Inherited inherited, Role role) {
    const CanvasRenderer& renderer = graphic.GetCanvasRenderer();
    const VertexList& source = renderer.GetMesh();
    const Color tint = renderer.GetColor().WithAlpha(renderer.Alpha() * inherited.groups.alpha);
    // A mask's shape is drawn even when transparent, as the stencil still needs it.
    if (!renderer.GetMaterial() || source.Indices().empty() || (tint.a <= 0 && role == Role::Plain)) return;
    // Frees the graphic of masks and clips. The tint is already worked out, so the groups' alpha
    // still counts.
    if (!graphic.Maskable() && role == Role::Plain) inherited = {};

    const Matrix4x4 toCanvas = ToCanvas(graphic.GetRectTransform());
    const Bounds placed = BoundsOf(source.Vertices(), toCanvas);
    const Rect bounds = Flattened(placed);
    // Left out before BatchFor, so that unseen graphics make no batches and widen no bounds. The
    // opening and the closing of a mask have the same bounds and clip, so they go or stay
    // together.
    if (inherited.clip && !inherited.clip->Overlaps(bounds)) return;
    if (m_screen && !m_screen->Overlaps(bounds)) return;

    std::vector<int>& indices =
        BatchFor({renderer.GetMaterial(), renderer.GetTexture(), inherited.maskDepth, role}, placed).indices;
    std::vector<Vertex>& vertices = m_mesh->EditVertices();
    const std::size_t first = vertices.size();
    std::span<const int> corners = source.Indices();
    // Only a graphic that crosses the screen's edge pays for the test of each triangle.
    if (m_screen && !Encloses(*m_screen, bounds)) {
        corners = AppendOnScreen(source, toCanvas, tint, vertices);
    } else {
        vertices.insert(vertices.end(), source.Vertices().begin(), source.Vertices().end());
        for (Vertex& vertex : std::span(vertices).subspan(first)) vertex = Placed(vertex, toCanvas, tint);
    }
    if (!inherited.clip || Encloses(*inherited.clip, bounds)) {
        // The corners count from the graphic's first vertex, so they are shifted to its place in
        // the shared mesh.
        for (const int corner : corners) indices.push_back(static_cast<int>(first) + corner);
        return;
    }
    // Clipping makes vertices of its own. The placed ones are moved out to scratch, and only the
    // clipped pieces go back into the mesh.
    m_placed.assign(vertices.begin() + static_cast<std::ptrdiff_t>(first), vertices.end());
    vertices.resize(first);
    for (std::size_t at = 0; at < corners.size(); at += 3) {
        AppendClipped({m_placed[corners[at]], m_placed[corners[at + 1]], m_placed[corners[at + 2]]},
                      *inherited.clip, vertices, indices);
    }
    LetGoIfLarge(m_placed);
}

// A long text may have millions of triangles off the screen; neither they nor their vertices go into the
// mesh. The vertices that stay keep their order.
std::span<const int> Batcher::AppendOnScreen(const VertexList& source, const Matrix4x4& toCanvas, Color tint,
                                             std::vector<Vertex>& vertices) {
    const std::span<const Vertex> from = source.Vertices();
    const std::span<const int> corners = source.Indices();
    const auto onScreen = [&](std::span<const int> triangle, const auto& positionOf) {
        return Reaches(*m_screen,
                       {positionOf(triangle[0]), positionOf(triangle[1]), positionOf(triangle[2])});
    };
    const auto placedFrom = [&](int index) { return toCanvas.MultiplyPoint(from[index].position); };

    // Where each vertex goes in the mesh, from the first of the graphic; -1 for nowhere.
    m_moved.assign(from.size(), -1);
    for (std::size_t at = 0; at + 3 <= corners.size(); at += 3) {
        const std::span<const int> triangle = corners.subspan(at, 3);
        if (!onScreen(triangle, placedFrom)) continue;
        // Only a mark for now; the next loop replaces it with the vertex's new place.
        for (const int corner : triangle) m_moved[corner] = 0;
    }
    const std::size_t first = vertices.size();
    for (std::size_t index = 0; index < from.size(); ++index) {
        if (m_moved[index] < 0) continue;
        // If only vertices 2, 4 and 5 of six are marked, m_moved becomes -1, -1, 0, -1, 1, 2.
        m_moved[index] = static_cast<int>(vertices.size() - first);
        vertices.push_back(Placed(from[index], toCanvas, tint));
    }

    // A triangle off the screen may share every corner with those on it.
    const auto placedAt = [&](int corner) { return vertices[first + m_moved[corner]].position; };
    m_kept.clear();
    for (std::size_t at = 0; at + 3 <= corners.size(); at += 3) {
        const std::span<const int> triangle = corners.subspan(at, 3);
        // Has to come before the screen test, which would look up a vertex with -1.
        if (std::ranges::any_of(triangle, [&](int corner) { return m_moved[corner] < 0; })) continue;
        if (!onScreen(triangle, placedAt)) continue;
        for (const int corner : triangle) m_kept.push_back(m_moved[corner]);
    }
    LetGoIfLarge(m_moved);
    // A view of scratch, good until the next call.
    return m_kept;
}

Matrix4x4 Batcher::ToCanvas(RectTransform& rect) {
    rect.SetDrawnBy(m_canvas);
    return m_worldToCanvas * rect.LocalToWorld();
}

Rect Batcher::ClipOf(RectTransform& rect, const std::optional<Rect>& outer) {
    Quad corners;
    std::ranges::transform(rect.LocalCorners(), corners.begin(),
                           [](Vector3 corner) { return Vertex{corner}; });
    // A turned rectangle clips to the upright box around it: a square of 10 turned by 45 degrees
    // clips to about 14.1.
    const Rect own = Flattened(BoundsOf(corners, ToCanvas(rect)));
    if (!outer) return own;
    const Vector2 min = Max(own.Min(), outer->Min());
    // The outer Max keeps the size from going negative. Where 0 to 10 meets 20 to 30, both ends
    // become 20 and the clip has no width.
    return Rect::Between(min, Max(min, Min(own.Max(), outer->Max())));
}

// A graphic may be drawn earlier than its turn, as long as it passes nothing that it overlaps.
Batcher::Batch& Batcher::BatchFor(const Look& look, const Bounds& bounds) {
    // From the last batch backwards, passing at most eight.
    for (int index = m_count - 1; index >= std::max(0, m_count - 1 - kFarthestMove); --index) {
        Batch& batch = m_batches[index];
        // Asked before the overlap, because a graphic may cover others of its own batch: its
        // triangles come after theirs.
        if (batch.look == look) {
            batch.bounds.Encapsulate(bounds.Min());
            batch.bounds.Encapsulate(bounds.Max());
            return batch;
        }
        // The bounds cover the whole batch, so a graphic over a gap between its members also stops
        // here.
        if (MayOverlap(batch.bounds, bounds)) break;
    }
    if (m_count == std::ssize(m_batches)) m_batches.emplace_back();
    Batch& batch = m_batches[m_count++];
    batch.look = look;
    batch.bounds = bounds;
    batch.indices.clear();
    return batch;
}

void Batcher::SetOverrides(Batch& batch) {
    const auto& [material, texture, maskDepth, role] = batch.look;
    ShaderProperties& overrides = batch.overrides;
    // The batch may have had another look in the last build.
    overrides.Clear();
    overrides.SetTexture(kMainTexture, texture);
    // A graphic that is mirrored or turned round still shows.
    overrides.SetInt(RenderState::kCull, CullMode::Off);
    if (maskDepth == 0 && role == Role::Plain) return;

    // The depth is the value that the stencil must equal, so under two masks a graphic shows only
    // where both have raised it.
    overrides.SetInt(RenderState::kStencil, maskDepth);
    overrides.SetInt(RenderState::kStencilCompare, Compare::Equal);
    if (role == Role::Plain) return;

    overrides.EnableKeyword(kAlphaClip);
    overrides.SetInt(RenderState::kStencilOperation, role == Role::CloseMask || role == Role::CloseMaskLast
                                                         ? StencilOperation::Decrement
                                                         : StencilOperation::Increment);
    // Of the mask shapes only a shown one writes colour; the others change the stencil alone.
    if (role != Role::OpenMask) overrides.SetInt(RenderState::kColorMask, 0);
}

}  // namespace vorn
