/*
 * Turns drags, wheel notches, scroll bar values and leftover speed into anchored positions for the
 * content. Input handlers move the content at once, while LateUpdate coasts or springs it when no
 * pointer grips it, then compares the measured extents with the last ones to refresh the bars and
 * raise the event. Measure and Overshoot supply the geometry for all of this, in the view's space.
 * The grip, the velocity and the last extents are the state that links the handlers to the frame
 * update.
 */
#include "uikit/controls/scroll_view.h"

#include "base/game_time.h"
#include "base/scope_exit.h"
#include "uikit/canvas/canvas.h"

namespace vorn {
namespace {

// In canvas units, and in such units a second.
constexpr float kNegligibleDistance = 0.01f;
// Decay by a factor never reaches zero, so without this floor the content would creep on and keep
// raising change events.
constexpr float kNegligibleSpeed = 1;

// The content follows less and less beyond its edge, and never by a whole view.
float Stretched(float overshoot, float viewSize) {
    // In a view of 100, an overshoot of 100 gives a pull of 55 and shows as 100 * 55 / 155, about
    // 35; a negative overshoot keeps its sign.
    const float pull = std::abs(overshoot) * 0.55f;
    return pull > 0 && viewSize > 0 ? std::copysign(viewSize * pull / (pull + viewSize), overshoot) : 0;
}

// One step of a critically damped spring. Gives the displacement that is left.
float Spring(float displacement, float& speed, float settlingTime, float seconds) {
    // The lower bound keeps a settling time of zero from dividing by zero. The step is the exact
    // solution of the spring's motion, so it stays stable however long the frame. From 10 at rest,
    // with a settling time of 0.1, 0.1 seconds leave (10 + 20) * 0.135, about 4.
    const float rate = 2 / std::max(settlingTime, 1e-4f);
    const float decay = std::exp(-rate * seconds);
    const float drift = (speed + rate * displacement) * seconds;
    speed = (speed - rate * drift) * decay;
    displacement = (displacement + drift) * decay;
    // Under 0.1 units the spring ends exactly on the edge and at rest, instead of approaching it
    // for ever.
    if (std::abs(displacement) >= 10 * kNegligibleDistance) return displacement;
    speed = 0;
    return 0;
}

// The axis is a template argument so that the lambdas can use it without a capture. The bar is set
// through SetScrollbar, which keeps its listener in step.
template <int Axis>
void DescribeAxis(Class<ScrollView, Widget>& type, const char* position, const char* scrollbar) {
    type.Property(
            position, [](ScrollView& self) { return self.NormalizedPosition()[Axis]; },
            [](ScrollView& self, float value) { self.SetNormalizedPositionAlong(Axis, value); })
        .Property(
            scrollbar, [](ScrollView& self) { return self.GetScrollbar(Axis); },
            [](ScrollView& self, const Ref<Scrollbar>& bar) { self.SetScrollbar(Axis, bar); }, Stored);
}

}  // namespace

// With 300 of content in a view of 100, 200 are hidden; if the content starts 50 before the view,
// the result is 50 / 200 = 0.25. It leaves the range 0 to 1 while the content is beyond an edge,
// and is 0 on an axis with nothing hidden.
Vector2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Extents extents = Measure();
    return Combine(
        extents.view.Min() - extents.content.Min(), extents.Hidden(),
        [](float passed, float hidden) { return hidden > kNegligibleDistance ? passed / hidden : 0; });
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    for (const int axis : {0, 1}) SetNormalizedPositionAlong(axis, position[axis]);
}

void ScrollView::SetNormalizedPositionAlong(int axis, float position) {
    // Callers fill the content and scroll in one breath, before it has been laid out.
    Canvas::RebuildCanvases();
    // A NaN let through here would stick, as later moves are added to the current position.
    if (!content || !std::isfinite(position)) return;

    const Extents extents = Measure();
    Vector2 anchored = content->AnchoredPosition();
    // Adds the difference between the present and the wanted offset. With 50 of 200 hidden units
    // passed, position 1 moves the content by 50 - 200 = -150, which brings its far edge to the
    // view's. The position is not clamped.
    anchored[axis] += (extents.view.Min() - extents.content.Min() - extents.Hidden() * position)[axis];
    velocity[axis] = 0;
    SetContentAnchoredPosition(anchored);
}

void ScrollView::SetScrollbar(int axis, const Ref<Scrollbar>& scrollbar) {
    const auto eventOf = [](const Ref<Scrollbar>& bar) {
        return bar && !bar->GetSceneObject().IsTemplate() ? bar->onValueChanged : nullptr;
    };
    // The old bar is released before the new one is stored, so setting the same bar again leaves
    // it with one listener.
    if (const auto old = eventOf(m_scrollbars[axis])) old->RemoveListener(ScrollbarListener(axis));
    m_scrollbars[axis] = scrollbar;
    if (const auto fresh = eventOf(scrollbar)) fresh->AddListener(ScrollbarListener(axis));
    // Forgetting the extents makes the next LateUpdate bring the new bar up to date, even if
    // nothing has moved.
    m_lastExtents.reset();
}

// Ends coasting only. Content beyond an elastic edge goes on springing back until OnBeginDrag sets
// the grip.
void ScrollView::OnPrepareDrag(PointerEvent& event) {
    if (event.IsPrimary()) StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!event.IsPrimary() || !IsActiveAndEnabled() || !content) return;
    if (const std::optional<Vector2> point =
            ViewRect().LocalPointFromScreen(event.position, event.pressHit.camera)) {
        // Both starting points are kept, so that OnDrag works out each position afresh and
        // rounding or stretching never adds up.
        m_grip = {event.pointerId, *point, content->AnchoredPosition()};
    }
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!m_grip || m_grip->pointerId != event.pointerId || !content) return;
    const std::optional<Vector2> point =
        ViewRect().LocalPointFromScreen(event.position, event.pressHit.camera);
    if (!point) return;

    Vector2 position = m_grip->content + *point - m_grip->pointer;
    const Vector2 overshoot = Overshoot(position);
    // The full overshoot comes off first; an elastic view then gets a damped part of it back, and
    // a clamped one stops at the edge.
    position -= overshoot;
    if (movementType == MovementType::Elastic) {
        position += Combine(overshoot, ViewRect().GetRect().Size(), &Stretched);
    }
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) position[axis] = content->AnchoredPosition()[axis];
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (m_grip && m_grip->pointerId == event.pointerId) m_grip.reset();
}

void ScrollView::OnScroll(PointerEvent& event) {
    if (!content) return;
    // A plain wheel also serves a view that scrolls only sideways.
    const Vector2 notches = event.scrollDelta;
    // With only horizontal on, a notch of y = -1 moves the content by -1 along x. With both axes
    // on, y drives the vertical axis alone.
    const Vector2 move{horizontal ? (vertical ? 0 : notches.y) - notches.x : 0, vertical ? -notches.y : 0};
    const Vector2 position = content->AnchoredPosition() + move * scrollSensitivity;
    // The wheel stops at the edge even in an elastic view.
    SetContentAnchoredPosition(position - Overshoot(position));
}

void ScrollView::LateUpdate() {
    if (!content) return;
    const float seconds = Time::UnscaledDeltaTime();
    if (!m_grip) {
        Coast(seconds);
    } else if (inertia && seconds > 0) {
        // Blending the measured speed in, by a fifth in a frame of 0.02 seconds, smooths out
        // jerks, and what has built up carries on after release.
        velocity = Lerp(velocity, (content->AnchoredPosition() - m_lastPosition) / seconds, seconds * 10);
    }
    // Kept up without a grip too, or the first frame of a drag would count earlier movement as
    // speed.
    m_lastPosition = content->AnchoredPosition();

    const Extents extents = Measure();
    // The extents are stored before the event goes out, so a listener that moves the content is
    // noticed in the next frame.
    if (!Assign(m_lastExtents, extents)) return;
    ShowOnScrollbars(extents);
    Raise(onValueChanged, NormalizedPosition());
}

void ScrollView::OnEnable() {
    for (const int axis : {0, 1}) SetScrollbar(axis, m_scrollbars[axis]);
}

void ScrollView::OnDisable() {
    // A grip left behind would keep Coast from running after the view is enabled again.
    m_grip.reset();
    StopMovement();
}

void ScrollView::SetContentAnchoredPosition(Vector2 position) {
    content->SetAnchoredPosition(position);
}

ScrollView::Extents ScrollView::Measure() const {
    const RectTransform& view = ViewRect();
    Vector2 min = Uniform<Vector2>(kInfinity), max = -min;
    // Taking the bounds of the four corners also covers content that is scaled or rotated against
    // the view.
    for (const Vector3 corner : content->WorldCorners()) {
        const Vector2 point = ToVector2(view.InverseTransformPoint(corner));
        min = Min(min, point);
        max = Max(max, point);
    }
    // Content 60 high in a view of 100 lacks 40. With its pivot at the top, all 40 are added
    // below, so it rests against the top edge and nothing counts as hidden.
    const Vector2 lacking = Max(view.GetRect().Size() - (max - min), {});
    min -= lacking * content->Pivot();
    max += lacking * (Vector2{1, 1} - content->Pivot());
    return {view.GetRect(), Rect::Between(min, max)};
}

Vector2 ScrollView::Overshoot(Vector2 position) const {
    if (movementType == MovementType::Unrestricted) return {};
    const Extents extents = Measure();
    const Vector2 shift = position - content->AnchoredPosition();
    // Positive for a gap at the lower edge, negative for one at the upper. With the view at 0 to
    // 100 and content at -50 to 150, a shift of 80 gives 30; subtracting that from the position
    // closes the gap.
    Vector2 overshoot = Max(extents.content.Min() + shift - extents.view.Min(), {}) +
                        Min(extents.content.Max() + shift - extents.view.Max(), {});
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis) || std::abs(overshoot[axis]) < kNegligibleDistance) overshoot[axis] = 0;
    }
    return overshoot;
}

void ScrollView::Coast(float seconds) {
    Vector2 position = content->AnchoredPosition();
    const Vector2 overshoot = Overshoot(position);
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (movementType == MovementType::Elastic && overshoot[axis] != 0) {
            // Replaces the present overshoot with what the spring leaves of it. This runs even
            // with inertia off.
            position[axis] += Spring(overshoot[axis], speed, elasticity, seconds) - overshoot[axis];
            continue;
        }
        // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 100
        // falls to 13.5 after a second, in however many steps.
        speed *= std::pow(Clamp01(decelerationRate), seconds);
        if (!inertia || !Scrolls(axis) || std::abs(speed) < kNegligibleSpeed) speed = 0;
        position[axis] += speed * seconds;
    }
    if (movementType == MovementType::Clamped) {
        // Measured again after the move; only an axis that hit its edge loses its speed.
        const Vector2 excess = Overshoot(position);
        position -= excess;
        velocity =
            Combine(velocity, excess, [](float speed, float beyond) { return beyond == 0 ? speed : 0; });
    }
    if (position != content->AnchoredPosition()) SetContentAnchoredPosition(position);
}

void ScrollView::ShowOnScrollbars(const Extents& extents) {
    // Setting a bar's value can call FollowScrollbar, which would otherwise move the content again
    // and zero its velocity.
    m_showingOnScrollbars = true;
    const ScopeExit done([&] { m_showingOnScrollbars = false; });
    const Vector2 position = NormalizedPosition();
    for (const int axis : {0, 1}) {
        const Ref<Scrollbar> scrollbar = m_scrollbars[axis];
        if (!scrollbar) continue;
        const bool needed = extents.Hidden()[axis] > kNegligibleDistance;
        // The handle's share of the bar is the visible share of the content: 100 of 300 gives a
        // third.
        scrollbar->SetSize(needed ? extents.view.Size()[axis] / extents.content.Size()[axis] : 1);
        scrollbar->SetValue(position[axis]);
        if (autoHideScrollbars && scrollbar) scrollbar->GetSceneObject().SetActive(needed);
    }
}

template <int Axis>
void ScrollView::FollowScrollbar(float value) {
    // Listeners stay attached while the view is disabled, so the call is filtered here.
    if (IsActiveAndEnabled() && !m_showingOnScrollbars) SetNormalizedPositionAlong(Axis, value);
}

Listener<float> ScrollView::ScrollbarListener(int axis) {
    return {this, axis == 0 ? &ScrollView::FollowScrollbar<0> : &ScrollView::FollowScrollbar<1>};
}

void ScrollView::Describe(Class<ScrollView, Widget>& type) {
    type.Method("StopMovement", &ScrollView::StopMovement)
        .Method("OnBeginDrag", &ScrollView::OnBeginDrag, Names("pointerEvent"))
        .Method("OnDrag", &ScrollView::OnDrag, Names("pointerEvent"))
        .Method("OnEndDrag", &ScrollView::OnEndDrag, Names("pointerEvent"))
        .Field("content", &ScrollView::content, Stored)
        .Field("viewport", &ScrollView::viewport, Stored)
        .Field("horizontal", &ScrollView::horizontal, Stored)
        .Field("vertical", &ScrollView::vertical, Stored)
        .Field("movementType", &ScrollView::movementType, Stored)
        .Field("elasticity", &ScrollView::elasticity, Stored)
        .Field("inertia", &ScrollView::inertia, Stored)
        .Field("decelerationRate", &ScrollView::decelerationRate, Stored)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity, Stored)
        .Field("autoHideScrollbars", &ScrollView::autoHideScrollbars, Stored)
        .Field("onValueChanged", &ScrollView::onValueChanged, Stored)
        .Field("velocity", &ScrollView::velocity)
        .Property("normalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition);
    DescribeAxis<0>(type, "horizontalNormalizedPosition", "horizontalScrollbar");
    DescribeAxis<1>(type, "verticalNormalizedPosition", "verticalScrollbar");
}

const Described<ScrollView> kScrollView("Engine.UI.ScrollView");
const Described<ScrollView::ScrollEvent> kScrollEvent("Engine.UI.ScrollView.ScrollEvent");
const DescribedEnum<ScrollView::MovementType> kMovementType("Engine.UI.ScrollView.MovementType",
                                                            {{"Unrestricted",
                                                              ScrollView::MovementType::Unrestricted},
                                                             {"Elastic", ScrollView::MovementType::Elastic},
                                                             {"Clamped", ScrollView::MovementType::Clamped}});

}  // namespace vorn
