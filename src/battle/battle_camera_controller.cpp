/*
 * Drives the battle camera: it fits the view to the screen's shape, slides the holder between
 * views, enlarges a target behind a dark mask for bullet time, and zooms in on a point. `Awake`
 * must succeed first, as the other methods use the cameras and the mask without checking them.
 * View changes move `cameraTrans`, while the focus moves this object's own transform. Bullet time
 * and focus share `timer`, so beginning or ending either one restarts it for both.
 */
#include "battle/battle_camera_controller.h"

#include "base/game_time.h"
#include "base/log.h"
#include "base/maths/describe_components.h"
#include "base/types/class.h"
#include "graphics/renderer.h"
#include "host/screen.h"

namespace vorn {

void BattleCameraController::Awake() {
    if (!baseCamera || !middleCamera || !frontCamera || !cameraTrans) {
        throw Error("the battle camera needs its three cameras and their holder");
    }
    // Taken before anything moves the holder, since `SetCameraView(0)` returns to it.
    originPos = cameraTrans->LocalPosition();
    TakeMask();
    startFov = baseCamera->fieldOfView;
    FitScreen();
}

void BattleCameraController::TakeMask() {
    const Transform& front = frontCamera->GetTransform();
    const Ref<Renderer> renderer =
        front.ChildCount() > 0 ? front.GetChild(0).GetSceneObject().GetComponent<Renderer>() : nullptr;
    if (!renderer) throw Error("the battle camera's front camera needs a first child with a renderer");
    // Only the alpha is reset; the mask keeps the colour that `maskColor` was given. It stays
    // inactive until the first bullet time.
    maskColor.a = 0;
    blackMask = &renderer->GetSceneObject();
    blackMaskMaterial = renderer->GetMaterial();
    blackMaskMaterial->SetColor("_Color", maskColor);
    blackMask->SetActive(false);
}

void BattleCameraController::FitScreen() {
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    Log::Info("@@Screen: {}, {}", Screen::Width(), Screen::Height());
    Log::Info("@@Screen ratio: {}", height / width);
    // The range holds heights for a width of 1080. With a range of 1920 to 2400, a 1080 by 2160
    // screen has ratio 2 between 1.78 and 2.22, so `t` is 0.5 and the size and height lie midway
    // in their ranges. Screens outside the range are treated like its nearest end.
    const float lowest = screenHeightRange.x / 1080, highest = screenHeightRange.y / 1080;
    const float ratio = Clamp(height / width, lowest, highest);
    // A range without extent would divide by zero, so it counts as its lower end.
    const float t = highest > lowest ? (ratio - lowest) / (highest - lowest) : 0;
    const float size = cameraViewSizeRange.x + t * (cameraViewSizeRange.y - cameraViewSizeRange.x);
    for (const Ref<Camera>& camera : {baseCamera, middleCamera, frontCamera}) camera->orthographicSize = size;
    // Only the height of the setup position depends on the screen. The holder itself is not moved
    // here.
    setupPos.y = cameraHeightRange.x + t * (cameraHeightRange.y - cameraHeightRange.x);
    Log::Info("@@cameraTrans: " + LogText(cameraTrans->LocalPosition()));
}

void BattleCameraController::SwitchBattleView() {
    StartRoutine(MoveToBattleView());
}

Routine BattleCameraController::MoveToBattleView() {
    float elapsed = 0;
    while (elapsed < animTime) {
        co_await EndOfFrame();
        elapsed += Time::DeltaTime();
        // The slide starts from `setupPos`, wherever the holder was. With an `animTime` of 0.5, it
        // has covered a quarter after 0.125 seconds.
        cameraTrans->SetLocalPosition(Lerp(setupPos, battlePos, elapsed / animTime));
    }
    // The last step seldom lands exactly on `animTime`, so the end position is set outright. An
    // `animTime` of 0 skips the loop and comes straight here.
    cameraTrans->SetLocalPosition(battlePos);
    co_await NextFrame();
}

void BattleCameraController::SetCameraView(int i) {
    // Any number but 0 means the setup view.
    cameraTrans->SetLocalPosition(i == 0 ? originPos : setupPos);
}

void BattleCameraController::SetMaskAlpha(float alpha) {
    maskColor.a = alpha;
    blackMaskMaterial->SetColor("_Color", maskColor);
}

void BattleCameraController::BeginBulletTime(const Ref<SceneObject>& newTarget, float scaleFactor) {
    if (!newTarget) {
        Log::Warning("@@target == null");
        return;
    }
    // The old target gets its size back before the new one is measured. Otherwise, beginning twice
    // on the same object with scale 1 and factor 2 would take 2 as its original scale and grow it
    // to 4.
    if (target) target->GetTransform().SetLocalScale(originScale);
    target = newTarget;
    originScale = target->GetTransform().LocalScale();
    maxScale = originScale * scaleFactor;
    beginBulletTime = true;
    timer = 0;
    if (fadeInTime > 0) SetMaskAlpha(maxMaskAlpha);
    blackMask->SetActive(true);
}

void BattleCameraController::EndBulletTime() {
    // The target is kept, because `Update` still has to shrink it back.
    beginBulletTime = false;
    timer = 0;
    if (fadeOutTime > 0) SetMaskAlpha(0);
}

void BattleCameraController::Update() {
    // Runs on unscaled time, so slowing the game does not slow the growing and shrinking. Each
    // fade stops once `timer` reaches its length, and a length of 0 is never divided by.
    if (!target) return;
    Transform& scaled = target->GetTransform();
    if (beginBulletTime) {
        if (timer < fadeInTime) {
            timer += Time::UnscaledDeltaTime();
            scaled.SetLocalScale(Lerp(originScale, maxScale, timer / fadeInTime));
        }
    } else if (timer < fadeOutTime) {
        timer += Time::UnscaledDeltaTime();
        scaled.SetLocalScale(Lerp(maxScale, originScale, timer / fadeOutTime));
    }
}

void BattleCameraController::BeginFocusTarget(Vector3 focus) {
    Log::Info("@@BeginFocusTarget() " + LogText(focus));
    // The view is taken to run from the holder to its parent's origin; the cameras' own rotation
    // is not consulted.
    const Vector3 toRig = Normalized(-cameraTrans->LocalPosition());
    const float height = std::abs(focus.y);
    // Straight down from the holder is the cosine of 1; a level view, or a point on the ground, has no
    // point behind it, and the close-up goes to the point itself.
    const float cosine = -toRig.y;
    Vector3 ground{focus.x, 0, focus.z};
    if (height != 0 && cosine != 0) {
        const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
        // Follows the view through the focus down to the ground at height 0. With the holder at
        // (0, 10, -10) the view falls at 45 degrees, so the focus (1, 2, 3) moves on by its height
        // of 2 and gives (1, 0, 5). The `max` above keeps rounding from putting a negative number
        // under the root.
        ground += Normalized(Vector3{toRig.x, 0, toRig.z}) * (height * sine / cosine);
    }
    targetPos = ground;
    Log::Info("@@targetPos " + LogText(Vector3{targetPos.x, 0, targetPos.z}));
    RecordFocusStart();
    beginFocus = true;
}

void BattleCameraController::EndFocusTarget() {
    Log::Info("@@EndFocusTarget()");
    RecordFocusStart();
    beginFocus = false;
}

void BattleCameraController::RecordFocusStart() {
    // Both zooms start from the present field of view and position, so a focus ended halfway turns
    // back from there without a jump.
    timer = 0;
    fov = baseCamera->fieldOfView;
    pos = GetTransform().LocalPosition();
    Log::Info("@@fov {}@@pos {}", fov, LogText(pos));
}

void BattleCameraController::ZoomIn(float step) {
    timer += step;
    // A zoom time of 0 goes to the end in one step instead of dividing by zero.
    const float t = zoomInTime > 0 ? timer / zoomInTime : 1;
    baseCamera->fieldOfView = Lerp(fov, targetFov, t);
    GetTransform().SetLocalPosition(Lerp(pos, targetPos, t));
}

void BattleCameraController::ZoomOut(float step) {
    timer += step;
    const float t = zoomOutTime > 0 ? timer / zoomOutTime : 1;
    baseCamera->fieldOfView = Lerp(fov, startFov, t);
    // The way back ends at local zero, not at a remembered position, and at the field of view that
    // `Awake` read from the base camera.
    GetTransform().SetLocalPosition(Lerp(pos, Vector3{}, t));
}

// Two of the stored values do not outlast `Awake`: `startFov` is read from the base camera, and
// the y of `setupPos` is worked out from the screen.
void BattleCameraController::Describe(Class<BattleCameraController, Behaviour>& type) {
    type.Method("SwitchBattleView", &BattleCameraController::SwitchBattleView)
        .Method("SetCameraView", &BattleCameraController::SetCameraView, Names("i"))
        .Method("BeginBulletTime", &BattleCameraController::BeginBulletTime, Names("target", "scaleFactor"))
        .Method("EndBulletTime", &BattleCameraController::EndBulletTime)
        .Method("BeginFocusTarget", &BattleCameraController::BeginFocusTarget, Names("targetPos"))
        .Method("EndFocusTarget", &BattleCameraController::EndFocusTarget)
        .Field("baseCamera", &BattleCameraController::baseCamera, Stored)
        .Field("middleCamera", &BattleCameraController::middleCamera, Stored)
        .Field("frontCamera", &BattleCameraController::frontCamera, Stored)
        .Field("cameraTrans", &BattleCameraController::cameraTrans, Stored)
        .Field("concentrateVfxPrefab", &BattleCameraController::concentrateVfxPrefab, Stored)
        .Field("isBattleScene", &BattleCameraController::isBattleScene, Stored)
        .Field("fadeInTime", &BattleCameraController::fadeInTime, Stored)
        .Field("fadeOutTime", &BattleCameraController::fadeOutTime, Stored)
        .Field("zoomInTime", &BattleCameraController::zoomInTime, Stored)
        .Field("zoomOutTime", &BattleCameraController::zoomOutTime, Stored)
        .Field("startFov", &BattleCameraController::startFov, Stored)
        .Field("targetFov", &BattleCameraController::targetFov, Stored)
        .Field("animTime", &BattleCameraController::animTime, Stored)
        .Field("cameraViewSizeRange", &BattleCameraController::cameraViewSizeRange, Stored)
        .Field("cameraHeightRange", &BattleCameraController::cameraHeightRange, Stored)
        .Field("screenHeightRange", &BattleCameraController::screenHeightRange, Stored)
        .Field("setupPos", &BattleCameraController::setupPos, Stored)
        .Field("battlePos", &BattleCameraController::battlePos, Stored)
        .Stored("maxMaskAlpha", &BattleCameraController::maxMaskAlpha);
}

const Described<BattleCameraController> kBattleCameraController("BattleCameraController");

}  // namespace vorn
