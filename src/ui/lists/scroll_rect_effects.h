// Two effects on the items of a scroll view, by where each stands in the view. ScrollRectAlphaHandler fades
// them by their distance across from the screen's centre; ScrollRectBender pushes back, turns and scales them
// by their place along the scroll axis, so that a flat list looks curved. Both work on the children of the
// content.
#pragma once

#include "base/maths/animation_curve.h"
#include "uikit/controls/scroll_view.h"

namespace vorn {

class Camera;

class ScrollRectAlphaHandler final : public Widget {
public:
    void Refresh();

    static void Describe(Class<ScrollRectAlphaHandler, Widget>& type);

    Ref<ScrollView> scrollRect;
    float centerAlpha = 1;
    float borderAlpha = 0;
    // Of the half screen width about the centre, where items stay at `centerAlpha`.
    float startPercent = 0.5f;
    // That of the canvas when none is given.
    Ref<Camera> camera;
    float baseDis = 0;
    float maxDis = 0;
    float width = 0;  // of the screen, in pixels, when the component was made

private:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;
    void OnScrolled(Vector2 position);
};

class ScrollRectBender final : public Widget {
public:
    void Refresh();

    static void Describe(Class<ScrollRectBender, Widget>& type);

    // Each curve takes the place of an item's centre in the view, from 0 at its start to 1 at its end.
    float zBase = 1;
    Ref<AnimationCurve> zCurve = New<AnimationCurve>();
    float rotateBase = 100;  // degrees
    Ref<AnimationCurve> rotateCurve = New<AnimationCurve>();
    bool useScale = false;
    Ref<AnimationCurve> scaleCurve = New<AnimationCurve>();
    // Bends in every frame, rather than when the view scrolls.
    bool alwaysRefresh = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnScrolled(Vector2 position);

    Ref<ScrollView> m_scroll;
    bool m_listening = false;
};

}  // namespace vorn
