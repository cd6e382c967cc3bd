/*
 * Derives a rectangle's place and size from its anchors, pivot, position and size delta, and
 * carries changes down the tree. The setters end in Change, which refreshes this rectangle and, if
 * its own rectangle came out different, those of its children in turn. Widgets are not told at
 * that point: the rectangle is queued, and Rebuilds later calls Announce, which compares it with
 * the one last announced, marks layouts and runs the hooks. The screen functions turn a point into
 * a ray and meet it with the rectangle's plane.
 */
#include "uikit/rect_transform.h"

#include "base/immortal.h"
#include "base/types/class.h"
#include "graphics/camera.h"
#include "uikit/canvas/canvas.h"
#include "uikit/layout/layout.h"
#include "uikit/rebuilds.h"

namespace vorn {
namespace {

struct DrivenEvents {
    RectTransform::LayoutAppliedHandler reapplied;
};

// A rectangle that is not a number would differ from itself, and be rebuilt in every frame.
Vector2 Finite(Vector2 value) {
    return {std::isfinite(value.x) ? value.x : 0, std::isfinite(value.y) ? value.y : 0};
}

int CheckedAxis(int axis) {
    if (axis != 0 && axis != 1) throw Error("an axis is 0 or 1, not {}", axis);
    return axis;
}

template <class T>
std::vector<T> ToVector(const std::array<T, 4>& corners) {
    return {corners.begin(), corners.end()};
}

}  // namespace

RectTransform* RectTransform::Of(const SceneObject& object) {
    Transform& transform = object.GetTransform();
    // The exact type is compared, which is enough for the cast because RectTransform is final.
    return transform.GetType() == TypeOf<RectTransform>() ? static_cast<RectTransform*>(&transform) : nullptr;
}

Ref<RectTransform> RectTransform::Create(std::string name, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    if (parent) object->SetLayer(parent->Layer());
    const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({});
    return rect;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    // Depth goes in through the base class, since this class's own SetLocalPosition leads back
    // here. Refresh then keeps that depth while it sets the other two coordinates.
    Transform::SetLocalPosition(ToVector3(ToVector2(LocalPosition()), position.z));
    SetAnchoredPosition(ToVector2(position));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The size comes first, as the position is computed from it. A minimum of 10 and a maximum of
    // -20 give a delta of -30 and, with pivot 0.5, a position of 10 - 15 = -5.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void RectTransform::SetSizeAlong(int axis, float size) {
    Vector2 delta = m_sizeDelta;
    // Between anchors that span 400, a size of 300 is stored as -100.
    delta[CheckedAxis(axis)] = size - AnchorRect().Size()[axis];
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

void RectTransform::SetLocalPosition(Vector3 position) {
    if (position == LocalPosition()) return;
    const Rect anchors = AnchorRect();
    // Turns round the sum in Refresh, which adds the anchored position to this same point between
    // the anchors.
    SetAnchoredPosition3D(position - ToVector3(anchors.Min() + anchors.Size() * m_pivot));
}

RectTransform::Corners RectTransform::LocalCorners() const {
    return {{{m_rect.x, m_rect.y, 0},
             {m_rect.x, m_rect.YMax(), 0},
             {m_rect.XMax(), m_rect.YMax(), 0},
             {m_rect.XMax(), m_rect.y, 0}}};
}

RectTransform::Corners RectTransform::WorldCorners() const {
    Corners corners = LocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

RectTransform* RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = GetSceneObject().Parent();
    return parent ? Of(*parent) : nullptr;
}

std::optional<Vector3> RectTransform::WorldPointFromScreen(Vector2 screenPoint,
                                                           const Ref<Camera>& camera) const {
    // An overlay is seen from infinitely far away, so nothing is behind the viewer.
    const Ray ray = camera ? camera->RayFromScreenPoint(screenPoint) : Ray{ToVector3(screenPoint), kForward};
    const Vector3 normal = Forward();
    const float approach = Dot(ray.direction, normal);
    // The plane is seen edge on, and the division below would give a huge or infinite distance.
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = Dot(Position() - ray.origin, normal) / approach;
    // A negative distance lies behind the camera.
    if (camera && distance < 0) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransform::LocalPointFromScreen(Vector2 screenPoint,
                                                           const Ref<Camera>& camera) const {
    const std::optional<Vector3> point = WorldPointFromScreen(screenPoint, camera);
    return point ? std::optional(ToVector2(InverseTransformPoint(*point))) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Ref<Camera>& camera) const {
    // Scaled to nothing, it would have every point at its pivot.
    const Vector3 scale = WorldScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const std::optional<Vector2> point = LocalPointFromScreen(screenPoint, camera);
    return point && m_rect.Contains(*point);
}

Vector2 RectTransform::WorldToScreenPoint(Vector3 point, const Ref<Camera>& camera) {
    return ToVector2(camera ? camera->WorldToScreenPoint(point) : point);
}

void RectTransform::SetDrawnBy(Canvas& canvas) {
    if (m_drawnBy != &canvas) m_drawnBy = canvas;
}

void RectTransform::OnMoved() {
    if (m_drawnBy) m_drawnBy->Invalidate();
}

void RectTransform::OnReparented() {
    Refresh();
}

void RectTransform::OnRearranged() {
    const Ref<SceneObject> parent = GetSceneObject().Parent();
    // The parent is asked and not the object itself, so an inactive object is still announced
    // under an active parent.
    if (!parent || !parent->ActiveInHierarchy()) return;
    m_rearranged = true;
    Rebuilds::QueueAnnouncement(*this);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    // An unchanged value ends here, which spares the walk down the tree.
    if (Assign(field, Finite(value))) Refresh();
}

// In the parent's own space: for a parent of 200 by 100 with a central pivot, anchors from (0, 0)
// to (0.5, 1) span 100 by 100 from (-100, -50).
Rect RectTransform::AnchorRect() const {
    const RectTransform* parent = ParentRect();
    const Rect around = parent ? parent->m_rect : Rect();
    const Vector2 size = around.Size() * (m_anchorMax - m_anchorMin);
    const Vector2 min = around.Min() + around.Size() * m_anchorMin;
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::Refresh() {
    const Rect anchors = AnchorRect();
    const Vector2 position = Finite(anchors.Min() + anchors.Size() * m_pivot + m_anchoredPosition);
    // Set before the early return below, as the position can change while the size stays. The base
    // class is called because the override would turn the value back into an anchored position.
    Transform::SetLocalPosition(ToVector3(position, LocalPosition().z));

    const Vector2 size = Finite(anchors.Size() + m_sizeDelta);
    // The pivot is the origin, so a width of 100 with pivot 0.25 begins at -25.
    const Vector2 min = -size * m_pivot;
    // Children are placed by this rectangle in its own space, so a mere move ends here.
    if (!Assign(m_rect, {min.x, min.y, size.x, size.y})) return;
    if (GetSceneObject().ActiveInHierarchy()) {
        Rebuilds::QueueAnnouncement(*this);
    } else {
        // Counts as announced while inactive, so that this change does not show up as a resize
        // later.
        m_announcedRect = m_rect;
    }
    for (const Ref<SceneObject>& child : GetSceneObject().Children().Items()) {
        if (RectTransform* rect = Of(*child)) rect->Refresh();
    }
}

void RectTransform::Announce() {
    // Both states are taken over before any hook runs, so what a hook changes counts as new.
    // Several changes since the last rebuild come out as one, and a rectangle that is back to its
    // announced size and pivot offset as no resize.
    const bool rearranged = std::exchange(m_rearranged, false);
    const bool resized = Assign(m_announcedRect, m_rect);
    if (rearranged || resized) Layout::MarkForRebuild(*this);
    if (rearranged) {
        if (const Ref<Canvas> canvas = Canvas::Around(GetSceneObject().Parent())) canvas->Invalidate();
    }
    if (resized) ForEachEnabled<Widget>(GetSceneObject(), [](Widget& widget) { widget.OnRectChanged(); });
}

RectTransform::LayoutAppliedHandler& RectTransform::LayoutApplied() {
    return Global<DrivenEvents>().reapplied;
}

void RectTransform::Describe(Class<RectTransform, Transform>& type) {
    using Self = RectTransform;
    // The offsets are stored for those who write templates. In a clone the exact values after them prevail.
    type.Property("anchorMin", &Self::AnchorMin, &Self::SetAnchorMin, Stored)
        .Property("anchorMax", &Self::AnchorMax, &Self::SetAnchorMax, Stored)
        .Property("pivot", &Self::Pivot, &Self::SetPivot, Stored)
        .Property("offsetMin", &Self::OffsetMin, &Self::SetOffsetMin, Stored)
        .Property("offsetMax", &Self::OffsetMax, &Self::SetOffsetMax, Stored)
        .Property("sizeDelta", &Self::SizeDelta, &Self::SetSizeDelta, Stored)
        .Property("anchoredPosition", &Self::AnchoredPosition, &Self::SetAnchoredPosition, Stored)
        .Property("anchoredPosition3D", &Self::AnchoredPosition3D, &Self::SetAnchoredPosition3D)
        .Property("rect", &Self::GetRect)
        .Method("SetSizeAlong", &Self::SetSizeAlong, Names("axis: 0 horizontal, 1 vertical", "size"))
        .Method("Stretch", &Self::Stretch)
        .Method("GetLocalCorners", [](Self& self) { return ToVector(self.LocalCorners()); })
        .Method("GetWorldCorners", [](Self& self) { return ToVector(self.WorldCorners()); })
        .Method("WorldPointFromScreen", &Self::WorldPointFromScreen, Names("screenPoint", "camera"),
                Defaults(nullptr))
        .Method("LocalPointFromScreen", &Self::LocalPointFromScreen, Names("screenPoint", "camera"),
                Defaults(nullptr))
        .Method("ContainsScreenPoint", &Self::ContainsScreenPoint, Names("screenPoint", "camera"),
                Defaults(nullptr))
        .Function("WorldToScreenPoint", &Self::WorldToScreenPoint, Names("point", "camera"),
                  Defaults(nullptr))
        .StaticEvent("layoutApplied", &LayoutApplied());
}

const Described<RectTransform> kRectTransform("Engine.RectTransform");

}  // namespace vorn
