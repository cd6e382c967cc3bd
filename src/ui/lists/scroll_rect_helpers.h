// Three companions of a scroll view that decide where its content stands. NwScrollRect holds the content at
// a rest position while an axis has nothing to scroll, and snaps it there from within half a unit.
// ScrollRectHelper scrolls an item into view, and shows a "more below" indicator while content remains below
// the view. ScrollRectLock pins the content once the player has let go for a moment, so that nothing but the
// player's own scrolling moves it.
#pragma once

#include "gestures/finger.h"
#include "uikit/controls/scroll_view.h"

namespace vorn {

class NwScrollRect final : public ScrollView {
public:
    static constexpr float kSnapDistance = 0.5f;

    // Stored, and without effect: the snap distance is kSnapDistance.
    float StableThreshold() const { return m_stableThreshold; }
    void SetStableThreshold(float threshold) { m_stableThreshold = threshold; }

    static void Describe(Class<NwScrollRect, ScrollView>& type);

    float m_stableThreshold = 0.5f;
    Vector2 contentPos;  // where the content rests

protected:
    void SetContentAnchoredPosition(Vector2 position) override;
};

class ScrollRectHelper final : public Widget {
public:
    // Scrolls so that the target's top left corner comes `scrollRectPos` of the way across the view's free
    // room, and `offset` further on, as far as the content allows; over `duration` when it is above 0. An
    // axis whose content is as long as the view stays where it is.
    void MoveTo(const Ref<RectTransform>& target, Vector2 scrollRectPos, float duration, float offset);

    static void Describe(Class<ScrollRectHelper, Widget>& type);

    Ref<SceneObject> indicatorBottom;

private:
    void Awake() override;
    void Start() override { OnValueChanged({}); }
    void OnDestroy() override;
    void OnValueChanged(Vector2 position);

    Ref<ScrollView> m_scroll;
    Ref<RectTransform> m_rectTrans;
    Ref<RectTransform> m_content;
};

class ScrollRectLock final : public Widget {
public:
    static void Describe(Class<ScrollRectLock, Widget>& type);

    // Seconds without a touch or a move after which the content is pinned.
    float fixThreshold = 0.5f;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnValueChanged(Vector2 position);
    void OnFingerHeld(Ref<gestures::Finger> finger);
    Vector2 ContentPosition() const;

    Ref<ScrollView> m_scroll;
    Ref<RectTransform> m_rectTrans;
    bool m_changed = false;
    float m_count = 0;
    Vector2 m_fixed;
};

}  // namespace vorn
