// A transform that is a rectangle, placed by anchors in the rectangle of its parent.
//
// Rectangles follow every change at once. The widgets beside them hear of it at the next canvas rebuild, so
// no call here runs a hook.
#pragma once

#include <array>
#include <optional>

#include "base/delegate.h"
#include "base/maths/shapes.h"
#include "scene/scene_object.h"

namespace vorn {

class Camera;
class Canvas;

class RectTransform final : public Transform {
public:
    // Bottom left, top left, top right, bottom right.
    using Corners = std::array<Vector3, 4>;
    using LayoutAppliedHandler =
        Delegate<void(Ref<RectTransform>), "Engine.RectTransform.LayoutAppliedHandler">;

    // Raised once a layout rebuild has placed or sized the rectangle again: for each rectangle that a layout
    // group places, or that fits itself, in the order they were settled.
    static LayoutAppliedHandler& LayoutApplied();

    // Null for an object with a plain transform.
    static RectTransform* Of(const SceneObject& object);
    // A new child of `parent`, 100 by 100 at its centre.
    static Ref<RectTransform> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

    // Fractions of the parent's rectangle.
    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(m_anchorMin, anchor); }
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(m_anchorMax, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    // A fraction of its own rectangle.
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot) { Change(m_pivot, pivot); }
    // Of the pivot, from the same fraction of the way between the anchors.
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Change(m_anchoredPosition, position); }
    Vector3 AnchoredPosition3D() const { return ToVector3(m_anchoredPosition, LocalPosition().z); }
    void SetAnchoredPosition3D(Vector3 position);
    // How much larger it is than the space between the anchors.
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size) { Change(m_sizeDelta, size); }
    // Of the two corners, each from its anchor.
    Vector2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    // Axis 0 is horizontal and 1 vertical. The anchors stay as they are.
    void SetSizeAlong(int axis, float size);
    // Makes it fill its parent.
    void Stretch();
    void SetLocalPosition(Vector3 position) override;

    // In its own space, where the pivot is the origin.
    const Rect& GetRect() const { return m_rect; }
    Corners LocalCorners() const;
    Corners WorldCorners() const;
    RectTransform* ParentRect() const;

    // The camera is that of the canvas, and none for an overlay. A point that misses the rectangle's plane
    // gives nothing.
    std::optional<Vector3> WorldPointFromScreen(Vector2 screenPoint, const Ref<Camera>& camera) const;
    std::optional<Vector2> LocalPointFromScreen(Vector2 screenPoint, const Ref<Camera>& camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Ref<Camera>& camera) const;
    static Vector2 WorldToScreenPoint(Vector3 point, const Ref<Camera>& camera);

    // The canvas is invalidated whenever this rectangle moves.
    void SetDrawnBy(Canvas& canvas);

    static void Describe(Class<RectTransform, Transform>& type);

private:
    friend class Rebuilds;

    void OnMoved() override;
    void OnReparented() override;
    void OnRearranged() override;

    void Change(Vector2& field, Vector2 value);
    Rect AnchorRect() const;
    void Refresh();
    void Announce();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100, 100};
    Rect m_rect{-50, -50, 100, 100};

    Rect m_announcedRect = m_rect;
    bool m_announcementQueued = false;
    bool m_rearranged = false;
    bool m_layoutQueued = false;
    Ref<Canvas> m_drawnBy;
};

}  // namespace vorn
