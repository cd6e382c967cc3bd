// A scroll view: moves a content rectangle behind a viewport, by drag, wheel and scroll bars, in unscaled
// time. It does not cut the content; a mask on the viewport does.
#pragma once

#include "uikit/controls/track_control.h"

namespace vorn {

class ScrollView : public Widget,
                   public PrepareDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    // What happens at the content's edges.
    enum class MovementType { Unrestricted, Elastic, Clamped };
    class ScrollEvent : public Event<Vector2> {};

    // The viewport, or without one its own rectangle.
    RectTransform& ViewRect() const { return viewport ? *viewport : GetRectTransform(); }

    // (0, 0) shows the content's bottom left corner and (1, 1) its top right one.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPositionAlong(int axis, float position);
    void StopMovement() { velocity = {}; }

    // By axis: 0 is horizontal.
    const Ref<Scrollbar>& GetScrollbar(int axis) const { return m_scrollbars[axis]; }
    void SetScrollbar(int axis, const Ref<Scrollbar>& scrollbar);

    void OnPrepareDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;
    void LateUpdate() override;

    static void Describe(Class<ScrollView, Widget>& type);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // about the seconds that it takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of its speed that it keeps over a second
    float scrollSensitivity = 30;     // canvas units to a notch of the wheel
    // Deactivates the scroll bar of an axis along which all the content is in view.
    bool autoHideScrollbars = false;
    Vector2 velocity;
    // Gets the normalised position, in each frame in which the content or the view has changed.
    Ref<ScrollEvent> onValueChanged = New<ScrollEvent>();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Every move of the content goes through here.
    virtual void SetContentAnchoredPosition(Vector2 position);

private:
    // In the space of the view. Content smaller than the view counts as grown to it, about its pivot.
    struct Extents {
        Vector2 Hidden() const { return content.Size() - view.Size(); }
        bool operator==(const Extents&) const = default;

        Rect view, content;
    };
    struct Grip {
        int pointerId;
        Vector2 pointer, content;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Extents Measure() const;
    // How far beyond its edges the content would be at that anchored position.
    Vector2 Overshoot(Vector2 position) const;
    void Coast(float seconds);
    void ShowOnScrollbars(const Extents& extents);
    template <int Axis>
    void FollowScrollbar(float value);
    Listener<float> ScrollbarListener(int axis);

    std::array<Ref<Scrollbar>, 2> m_scrollbars;
    std::optional<Grip> m_grip;
    Vector2 m_lastPosition;
    std::optional<Extents> m_lastExtents;
    bool m_showingOnScrollbars = false;
};

}  // namespace vorn
