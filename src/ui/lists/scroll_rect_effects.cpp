/*
 * Two effects for the items of a scroll view, both worked out afresh for each direct child of its
 * content. ScrollRectAlphaHandler fades items by their distance from the middle of the screen;
 * ScrollRectBender moves, turns and scales each item's first child by curves over its place along
 * the view. Both refresh as the view scrolls, but the bender can run every frame instead, and it
 * also bends once at the start, while the fade waits for a scroll or a call of Refresh.
 */
#include "ui/lists/scroll_rect_effects.h"

#include "base/types/class.h"
#include "core/timing/timer.h"
#include "graphics/camera.h"
#include "host/screen.h"
#include "uikit/canvas/canvas.h"
#include "uikit/canvas/canvas_group.h"

namespace vorn {
namespace {

// A missing curve counts as 0: no depth and no turn, but with useScale on also a scale of 0.
float Sampled(const Ref<AnimationCurve>& curve, float time) {
    return curve ? curve->Evaluate(time) : 0;
}

}  // namespace

void ScrollRectAlphaHandler::Awake() {
    scrollRect = GetComponent<ScrollView>();
    if (scrollRect) scrollRect->onValueChanged->AddListener({this, &ScrollRectAlphaHandler::OnScrolled});
    // Measured once, so a later change of the screen's width is not followed. A width of 1000 and
    // a startPercent of 0.2 give a baseDis of 100 and a maxDis of 500.
    width = static_cast<float>(Screen::Width());
    baseDis = width * 0.5f * startPercent;
    maxDis = width * 0.5f;
}

void ScrollRectAlphaHandler::OnDestroy() {
    if (scrollRect) scrollRect->onValueChanged->RemoveListener({this, &ScrollRectAlphaHandler::OnScrolled});
}

void ScrollRectAlphaHandler::OnScrolled(Vector2 /*position*/) {
    Refresh();
}

void ScrollRectAlphaHandler::Refresh() {
    // Looked for until found: while there is no camera, Refresh does nothing and the next call
    // tries again.
    if (!camera) {
        if (const Ref<Canvas> canvas = GetSceneObject().GetComponentInParent<Canvas>())
            camera = canvas->WorldCamera();
    }
    if (!camera || !scrollRect || !scrollRect->content || !(maxDis > 0)) return;
    const Transform& content = *scrollRect->content;
    for (int index = 0; index < content.ChildCount(); ++index) {
        Transform& child = content.GetChild(index);
        const Ref<CanvasGroup> group = child.GetSceneObject().GetOrAddComponent<CanvasGroup>();
        const float x = camera->WorldToScreenPoint(child.Position()).x;
        // Within baseDis of the middle an item keeps centerAlpha. With the width of 1000 above, an
        // item at x 800 is 300 away, less 100 is 200, and 200 / 500 is 0.4; from a centerAlpha of
        // 1 to a borderAlpha of 0 that gives 0.6. As baseDis is taken off first, borderAlpha is
        // reached only 600 from the middle, beyond the screen's edge.
        const float distance = std::clamp(std::abs(x - width * 0.5f) - baseDis, 0.0f, maxDis);
        group->SetAlpha(std::max(0.0f, centerAlpha + distance / maxDis * (borderAlpha - centerAlpha)));
    }
}

void ScrollRectAlphaHandler::Describe(Class<ScrollRectAlphaHandler, Widget>& type) {
    type.Requires<ScrollView>()
        .Method("Refresh", &ScrollRectAlphaHandler::Refresh)
        .Field("scrollRect", &ScrollRectAlphaHandler::scrollRect)
        .Field("centerAlpha", &ScrollRectAlphaHandler::centerAlpha, Stored)
        .Field("borderAlpha", &ScrollRectAlphaHandler::borderAlpha, Stored)
        .Field("startPercent", &ScrollRectAlphaHandler::startPercent, Stored)
        .Field("camera", &ScrollRectAlphaHandler::camera, Stored)
        .Field("baseDis", &ScrollRectAlphaHandler::baseDis)
        .Field("maxDis", &ScrollRectAlphaHandler::maxDis)
        .Field("width", &ScrollRectAlphaHandler::width);
}

void ScrollRectBender::Awake() {
    m_scroll = GetComponent<ScrollView>();
}

// The first bend waits for the first frame's layout.
void ScrollRectBender::Start() {
    m_scroll = GetComponent<ScrollView>();
    if (m_scroll && !alwaysRefresh) {
        m_scroll->onValueChanged->AddListener({this, &ScrollRectBender::OnScrolled});
        // Remembered because alwaysRefresh may change later, and OnDestroy must go by what was
        // done here. Switching alwaysRefresh off after this does not add the listener.
        m_listening = true;
    }
    Timer::Add(0, Action<>{this, &ScrollRectBender::Refresh}, 1);
}

void ScrollRectBender::Update() {
    if (alwaysRefresh) Refresh();
}

void ScrollRectBender::OnDestroy() {
    if (m_scroll && m_listening)
        m_scroll->onValueChanged->RemoveListener({this, &ScrollRectBender::OnScrolled});
}

void ScrollRectBender::OnScrolled(Vector2 /*position*/) {
    Refresh();
}

void ScrollRectBender::Refresh() {
    if (!m_scroll || !m_scroll->content) return;
    const RectTransform& content = *m_scroll->content;
    const bool horizontal = m_scroll->horizontal;
    const int axis = horizontal ? 0 : 1;
    const float length = m_scroll->GetRectTransform().GetRect().Size()[axis];
    // A view not yet laid out may have no length, and the place below is divided by it.
    if (!(length > 0)) return;
    const float offset = horizontal ? content.AnchoredPosition().x : -content.AnchoredPosition().y;
    for (int index = 0; index < content.ChildCount(); ++index) {
        const auto* item = dynamic_cast<const RectTransform*>(&content.GetChild(index));
        // An item without a child has nothing to bend.
        if (!item || item->ChildCount() == 0) continue;
        // Down the view, the pivot's share of the length counts from the bottom, and the centre lies on the
        // other side of it.
        const float place = horizontal ? item->AnchoredPosition().x : -item->AnchoredPosition().y;
        const float size = item->GetRect().Size()[axis];
        const float toCentre = horizontal ? 0.5f - item->Pivot().x : item->Pivot().y - 0.5f;
        // The item's centre as a share of the view's length. Down a view 600 long, with the
        // content's y at 200 and an item at y -450, 100 high with its pivot at the top, it is
        // (-200 + 450 + 50) / 600 = 0.5. Items out of view can fall below 0 or above 1, where the
        // curves are still sampled.
        const float t = (offset + place + size * toCentre) / length;

        // The child takes the pose, so the item's own position and size, from which its place is
        // read, stay untouched.
        Transform& shape = item->GetChild(0);
        Vector3 position = shape.LocalPosition();
        position.z = Sampled(zCurve, t) * zBase;
        shape.SetLocalPosition(position);
        const float angle = Sampled(rotateCurve, t) * rotateBase;
        // The turn is about the axis across the scrolling: y for a horizontal view, x for a
        // vertical one.
        shape.SetLocalRotation(Quaternion::Euler(horizontal ? Vector3{0, angle, 0} : Vector3{angle, 0, 0}));
        if (useScale) shape.SetLocalScale(Uniform<Vector3>(Sampled(scaleCurve, t)));
    }
}

void ScrollRectBender::Describe(Class<ScrollRectBender, Widget>& type) {
    type.Requires<ScrollView>()
        .Method("Refresh", &ScrollRectBender::Refresh)
        .Field("zBase", &ScrollRectBender::zBase, Stored)
        .Field("zCurve", &ScrollRectBender::zCurve, Stored)
        .Field("rotateBase", &ScrollRectBender::rotateBase, Stored)
        .Field("rotateCurve", &ScrollRectBender::rotateCurve, Stored)
        .Field("useScale", &ScrollRectBender::useScale, Stored)
        .Field("scaleCurve", &ScrollRectBender::scaleCurve, Stored)
        .Field("alwaysRefresh", &ScrollRectBender::alwaysRefresh, Stored);
}

const Described<ScrollRectAlphaHandler> kScrollRectAlphaHandler("ScrollRectAlphaHandler");
const Described<ScrollRectBender> kScrollRectBender("ScrollRectBender");

}  // namespace vorn
