/*
 * Steers the content of a scroll view in three separate ways. NwScrollRect steps in before a
 * position is written and may replace it. ScrollRectHelper turns a target's place into normalized
 * positions for the view, and reads the content's place back to switch its indicator.
 * ScrollRectLock waits until moves and touches have stopped for fixThreshold seconds, then writes
 * the same position in each LateUpdate until one of them starts the wait again. The last two
 * listen to onValueChanged from Awake to OnDestroy.
 */
#include "ui/lists/scroll_rect_helpers.h"

#include "base/game_time.h"
#include "base/types/class.h"
#include "gestures/touch_input.h"
#include "tween/tweener.h"

namespace vorn {

// A hidden scroll bar tells that its axis has nothing to scroll; one such bar holds both axes.
void NwScrollRect::SetContentAnchoredPosition(Vector2 position) {
    // An axis without a bar is not held. When a hidden bar is found and the content already rests,
    // the base class is not called at all.
    for (const int axis : {1, 0}) {
        const Ref<Scrollbar>& bar = GetScrollbar(axis);
        if (!bar || bar->GetSceneObject().ActiveFlag()) continue;
        if (content->AnchoredPosition() == contentPos) return;
        position = contentPos;
    }
    const Vector2 away = position - contentPos;
    // Both axes must be close for the snap: (0.3, -0.4) from the rest position goes to it, while
    // (0.3, 2) is kept whole, x included.
    if (std::abs(away.x) <= kSnapDistance && std::abs(away.y) <= kSnapDistance) position = contentPos;
    ScrollView::SetContentAnchoredPosition(position);
}

void NwScrollRect::Describe(Class<NwScrollRect, ScrollView>& type) {
    type.Property("stableThreshold", &NwScrollRect::StableThreshold, &NwScrollRect::SetStableThreshold)
        .Stored("m_stableThreshold", &NwScrollRect::m_stableThreshold)
        .Field("contentPos", &NwScrollRect::contentPos);
}

void ScrollRectHelper::Awake() {
    m_rectTrans = &GetRectTransform();
    m_scroll = GetComponent<ScrollView>();
    m_content = m_scroll->content;
    m_scroll->onValueChanged->AddListener({this, &ScrollRectHelper::OnValueChanged});
}

void ScrollRectHelper::OnDestroy() {
    if (m_scroll) m_scroll->onValueChanged->RemoveListener({this, &ScrollRectHelper::OnValueChanged});
}

void ScrollRectHelper::OnValueChanged(Vector2 /*position*/) {
    // The view may have had no content yet at Awake, so it is asked for again until there is one.
    if (!m_content) m_content = m_scroll->content;
    if (!m_content || !indicatorBottom) return;
    // For content hung from the top, whose y grows as it scrolls: a view of 400 over content of
    // 1000 gives -600 at y 0, and 0 at y 600, the end. The margin of 1 below keeps rounding at the
    // end from showing the indicator.
    const float below =
        m_rectTrans->GetRect().height + m_content->AnchoredPosition().y - m_content->GetRect().height;
    indicatorBottom->SetActive(below < -1);
}

void ScrollRectHelper::MoveTo(const Ref<RectTransform>& target, Vector2 scrollRectPos, float duration,
                              float offset) {
    if (!target) throw Error("MoveTo of the scroll helper on \"{}\" needs a target", Name());
    if (!m_content) m_content = m_scroll->content;
    if (!m_content) return;
    const Vector2 anchored = target->AnchoredPosition(), pivot = target->Pivot();
    const Vector2 size = target->GetRect().Size();
    // The distance from the content's top left corner to the target's, with y counted downwards,
    // for a target anchored at that corner. An anchored y of -250 with pivot 0.5 and height 100
    // gives 250 - 50 = 200.
    const Vector2 corner{anchored.x - pivot.x * size.x, -anchored.y - (1 - pivot.y) * size.y};
    const Vector2 room = m_content->GetRect().Size() - m_rectTrans->GetRect().Size();
    const Vector2 view = m_rectTrans->GetRect().Size();

    const auto move = [&](int axis, float position) {
        if (!(duration > 0)) {
            m_scroll->SetNormalizedPositionAlong(axis, position);
            return;
        }
        // The tween outlives this call, so its functions capture the axis by value and nothing
        // else.
        const auto get = [axis](ScrollView& scroll) { return scroll.NormalizedPosition()[axis]; };
        const auto set = [axis](ScrollView& scroll, float value) {
            scroll.SetNormalizedPositionAlong(axis, value);
        };
        TweenValue(*m_scroll, axis == 0 ? "horizontalNormalizedPosition" : "verticalNormalizedPosition", get,
                   set, position, duration);
    };
    // Content as long as the view leaves nothing to scroll: the fractions below would not be numbers.
    const auto fractions = [&](int axis) {
        // Clamping stops the scroll at the content's end when the target lies too near it to reach
        // the view's start.
        const float start = Clamp01((corner[axis] + offset) / room[axis]);
        const float end = Clamp01((corner[axis] + view[axis] + offset) / room[axis]);
        return std::pair{start, end};
    };
    if (m_scroll->vertical && room.y != 0) {
        const auto [a, b] = fractions(1);
        // The vertical position runs from 1 at the top down to 0, hence 1 - a. With content 1000,
        // view 400 and a corner at 200, the room is 600 and a is 1/3; a scrollRectPos.y of 0 gives
        // 2/3, which scrolls by 200 and brings the target to the top.
        move(1, (1 - a) - scrollRectPos.y * (b - a));
    }
    if (m_scroll->horizontal && room.x != 0) {
        const auto [a, b] = fractions(0);
        move(0, a + scrollRectPos.x * (b - a));
    }
}

void ScrollRectHelper::Describe(Class<ScrollRectHelper, Widget>& type) {
    // Awake uses the ScrollView without a check, relying on this requirement.
    type.Requires<ScrollView>()
        .Method("MoveTo", &ScrollRectHelper::MoveTo, Names("target", "scrollRectPos", "duration", "offset"))
        .Field("indicatorBottom", &ScrollRectHelper::indicatorBottom, Stored);
}

void ScrollRectLock::Awake() {
    m_scroll = GetComponent<ScrollView>();
    m_rectTrans = &GetRectTransform();
    m_scroll->onValueChanged->AddListener({this, &ScrollRectLock::OnValueChanged});
}

void ScrollRectLock::OnEnable() {
    // Pins the content where it stands now, not where it was before the component was disabled.
    m_fixed = ContentPosition();
    gestures::TouchInput::onFingerHeld += {this, &ScrollRectLock::OnFingerHeld};
}

void ScrollRectLock::OnDisable() {
    gestures::TouchInput::onFingerHeld -= {this, &ScrollRectLock::OnFingerHeld};
}

void ScrollRectLock::OnDestroy() {
    if (m_scroll) m_scroll->onValueChanged->RemoveListener({this, &ScrollRectLock::OnValueChanged});
}

// Content that fits the view moves only by accident, so its moves keep the pin.
void ScrollRectLock::OnValueChanged(Vector2 /*position*/) {
    const Ref<RectTransform>& content = m_scroll->content;
    if (!content) return;
    const Vector2 size = content->GetRect().Size(), view = m_rectTrans->GetRect().Size();
    if (size.y <= view.y && size.x <= view.x) return;
    m_changed = true;
    m_count = 0;
    m_fixed = content->AnchoredPosition();
}

// A held finger restarts the wait even when the content does not move, and marks the pin to be
// taken anew once the wait is over.
void ScrollRectLock::OnFingerHeld(Ref<gestures::Finger> /*finger*/) {
    m_changed = true;
    m_count = 0;
}

void ScrollRectLock::LateUpdate() {
    m_count += Time::DeltaTime();
    if (m_count <= fixThreshold) return;
    // Held at the threshold, the count does not grow while idle, and the next frame's time carries
    // it over again.
    m_count = fixThreshold;
    const Ref<RectTransform>& content = m_scroll->content;
    if (!content) return;
    // The position is taken once after a change; later frames write that same value back, which
    // undoes moves made by anything else.
    if (std::exchange(m_changed, false)) m_fixed = content->AnchoredPosition();
    content->SetAnchoredPosition(m_fixed);
}

Vector2 ScrollRectLock::ContentPosition() const {
    return m_scroll && m_scroll->content ? m_scroll->content->AnchoredPosition() : Vector2();
}

void ScrollRectLock::Describe(Class<ScrollRectLock, Widget>& type) {
    type.Requires<ScrollView>().Field("fixThreshold", &ScrollRectLock::fixThreshold, Stored);
}

const Described<NwScrollRect> kNwScrollRect("NwScrollRect");
const Described<ScrollRectHelper> kScrollRectHelper("Engine.UI.ScrollRectHelper");
const Described<ScrollRectLock> kScrollRectLock("ScrollRectLock");

}  // namespace vorn
