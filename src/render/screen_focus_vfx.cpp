/*
 * Keeps the ring's colour, centre and size in fields and copies them into the material with Push
 * whenever they change. ShowFocusEffect and HideFocusEffect only set the direction, reset the
 * timer and note the present opacity; Update then advances the fade frame by frame. While a fade
 * runs the focus is placed anew each frame, so the ring and the effect copy follow a moving
 * camera.
 */
#include "render/screen_focus_vfx.h"

#include "base/game_time.h"
#include "base/log.h"
#include "base/types/class.h"
#include "host/screen.h"
#include "scene/cloning.h"
#include "uikit/drawing/image.h"
#include "uikit/rect_transform.h"

namespace vorn {
namespace {

struct Ids {
    PropertyId color{"_Color"}, centerX{"_Center_X"}, centerY{"_Center_Y"}, radius{"_Radius"},
        ringWidth{"_RingWidth"};
};

// Built on the first call rather than during static initialisation, and shared by every later one.
const Ids& PropertyIds() {
    static const Ids ids;
    return ids;
}

}  // namespace

void ScreenFocusVFX::Push() {
    if (!mat) return;
    const Ids& ids = PropertyIds();
    mat->SetColor(ids.color, baseColor);
    mat->SetFloat(ids.centerX, centerX);
    mat->SetFloat(ids.centerY, centerY);
    mat->SetFloat(ids.radius, radius);
    mat->SetFloat(ids.ringWidth, ringWidth);
}

void ScreenFocusVFX::Awake() {
    // The configured opacity has to be read here, before OnEnable sets the alpha to 0; it is the
    // value that a fade in ends on.
    maxAlpha = baseColor.a;
    image = GetSceneObject().GetComponent<Image>();
    if (image) {
        image->SetEnabled(true);
        // Only a material of its own: the ring's values written into the default one would tint and hide
        // every graphic that draws with it.
        if (image->GetMaterial() != Graphic::DefaultMaterial()) mat = image->GetMaterial();
    }
    mainCam = Camera::Main();
    Push();
}

// Starts invisible, until a fade in raises the alpha.
void ScreenFocusVFX::OnEnable() {
    baseColor.a = 0;
    Push();
}

bool ScreenFocusVFX::PlaceFocus() {
    if (!mainCam || !image || !mat) {
        Log::Warning("cam == null || image == null || mat == null");
        return false;
    }
    // Pixels become fractions of the screen: x = 540 on a screen 1080 wide gives a centre of 0.5.
    const Vector3 screen = mainCam->WorldToScreenPoint(targetPos);
    centerX = screen.x / static_cast<float>(Screen::Width());
    centerY = screen.y / static_cast<float>(Screen::Height());
    Push();
    PlaceEffect({screen.x, screen.y});
    return true;
}

void ScreenFocusVFX::PlaceEffect(Vector2 screenPoint) const {
    if (!concentrateVfx || concentrateVfx->IsBeingDestroyed()) return;
    const Ref<RectTransform> rect = Ref<Transform>(concentrateVfx->GetTransform()).As<RectTransform>();
    if (!rect) return;
    // With both anchors in the parent's lower left corner, the position counts from there. A point
    // at x = 540 of 1080 lands at 540 * 990 / 1080 = 495.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({screenPoint.x * kReferenceLayout.x / static_cast<float>(Screen::Width()),
                               screenPoint.y * kReferenceLayout.y / static_cast<float>(Screen::Height())});
}

void ScreenFocusVFX::ShowFocusEffect(Vector3 point) {
    targetPos = point;
    if (!PlaceFocus()) return;
    showVFX = true;
    timer = 0;
    // The fade starts from the present opacity, so a show in the middle of a fade out does not
    // jump.
    alpha = baseColor.a;
    if (!effectTemplate) return;
    concentrateVfx = Instantiate(*effectTemplate, Ref<Transform>(GetSceneObject().GetTransform()));
    if (!concentrateVfx) return;
    // A copy without a RectTransform stays here, as PlaceEffect then returns early.
    concentrateVfx->GetTransform().SetPosition({0, 0, 0});
    const Vector3 screen = mainCam->WorldToScreenPoint(targetPos);
    PlaceEffect({screen.x, screen.y});
    // Each copy runs out by itself after 1.1 seconds, even if a later call has made concentrateVfx
    // point to a newer one.
    concentrateVfx->Destroy(kEffectSeconds);
}

void ScreenFocusVFX::HideFocusEffect() {
    showVFX = false;
    timer = 0;
    alpha = baseColor.a;
}

// A fade of no time, which scripts may set, ends at once rather than never.
void ScreenFocusVFX::Fade(float from, float to, float seconds) {
    timer += Time::UnscaledDeltaTime();
    const float done = seconds > 0 ? std::min(timer / seconds, 1.0f) : 1.0f;
    // From 0 to 1 in 0.5 s, the alpha is 0.5 after 0.25 s.
    baseColor.a = from + (to - from) * done;
    // Lifts the timer above 0 even when the frame took no time, since Update ends a fade of no
    // length on timer > 0.
    if (seconds <= 0) timer = std::max(timer, 1.0f);
    Push();
    PlaceFocus();
}

void ScreenFocusVFX::Update() {
    const float seconds = showVFX ? fadeInTime : fadeOutTime;
    // The timer's initial 999 counts as a finished fade at the default times, so nothing moves
    // before the first show or hide.
    if (seconds > 0 ? timer >= seconds : timer > 0) return;
    if (showVFX) {
        Fade(alpha, maxAlpha, seconds);
    } else {
        Fade(alpha, 0, seconds);
    }
}

void ScreenFocusVFX::Describe(Class<ScreenFocusVFX, Behaviour>& type) {
    type.Method("ShowFocusEffect", &ScreenFocusVFX::ShowFocusEffect, Names("targetPos"))
        .Method("HideFocusEffect", &ScreenFocusVFX::HideFocusEffect)
        .Field("fadeInTime", &ScreenFocusVFX::fadeInTime, Stored)
        .Field("fadeOutTime", &ScreenFocusVFX::fadeOutTime, Stored)
        .Stored("effectTemplate", &ScreenFocusVFX::effectTemplate)
        .Stored("baseColor", &ScreenFocusVFX::baseColor)
        .Stored("radius", &ScreenFocusVFX::radius)
        .Stored("ringWidth", &ScreenFocusVFX::ringWidth);
}

const Described<ScreenFocusVFX> kScreenFocusVFX("ScreenFocusVFX");

}  // namespace vorn
