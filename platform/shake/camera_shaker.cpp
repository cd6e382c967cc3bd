/*
 * Puts the summed offset of a rig's shakes on its local pose in one slot of the frame and takes it
 * off in another. Two handlers hooked into the frame loop walk a shared list of shakers, which
 * each shaker joins when enabled and leaves when disabled. Shakes advance only while they are
 * being put on, so a disabled shaker's shakes stand still. The poses before and after are kept
 * between the two steps, and removal needs both. The presets only build shakes; one has no effect
 * until it is handed to a shaker.
 */
#include "shake/camera_shaker.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/types/class.h"
#include "scene/frame_loop.h"
#include "scene/scene_object.h"

namespace vorn::shake {
namespace {

// Plain pointers, which keep no shaker alive, so a shaker has to take itself out again in
// OnDisable. They stand in the order of enabling, which Instance relies on.
struct EnabledShakers {
    std::vector<CameraShaker*> shakers;
};

void PutOnAll() {
    for (CameraShaker* shaker : Global<EnabledShakers>().shakers) shaker->PutOn();
}

void TakeOffAll() {
    for (CameraShaker* shaker : Global<EnabledShakers>().shakers) shaker->TakeOff();
}

// Both handlers are added while the program's statics are initialised. The comma expression ends
// in true only so that a constant can hold it.
const bool kHooked =
    (FrameLoop::At(Slot::Shakes) += &PutOnAll, FrameLoop::At(Slot::ShakesOff) += &TakeOffAll, true);

// Unless the shake holds, it is marked to fade out once it has faded in, so a fade in of 0.05 and
// out of 0.6 lasts about 0.65 seconds.
Ref<ShakeInstance> Preset(float magnitude, float roughness, float fadeIn, float fadeOut, Vector3 position,
                          Vector3 rotation, bool holds = false) {
    Ref<ShakeInstance> shake = New<ShakeInstance>(magnitude, roughness, fadeIn, fadeOut);
    shake->positionInfluence = position;
    shake->rotationInfluence = rotation;
    if (!holds) shake->FadeOutAfterFadeIn();
    return shake;
}

}  // namespace

// With A and then B enabled this gives B, and A again once B is disabled. It gives null when none
// is enabled.
Ref<CameraShaker> CameraShaker::Instance() {
    const std::vector<CameraShaker*>& shakers = Global<EnabledShakers>().shakers;
    return shakers.empty() ? nullptr : Ref<CameraShaker>(shakers.back());
}

Ref<ShakeInstance> CameraShaker::Shake(const Ref<ShakeInstance>& shake) {
    // Refusing null here lets the loops over m_shakes dereference each entry without a check.
    if (!shake) throw Error("there is no shake to add");
    // A shake that was in the list twice would advance twice a frame and count double in the sum.
    if (std::ranges::find(m_shakes, shake) == m_shakes.end()) m_shakes.push_back(shake);
    return shake;
}

Ref<ShakeInstance> CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                           float fadeOutTime, std::optional<Vector3> positionInfluence,
                                           std::optional<Vector3> rotationInfluence) {
    const Ref<ShakeInstance> shake =
        StartShake(magnitude, roughness, fadeInTime, positionInfluence, rotationInfluence);
    // StartShake has already added the shake, with a fade out time of 0. The real time is set
    // before the next PutOn, and so before Advance can read it.
    shake->fadeOutTime = fadeOutTime;
    shake->FadeOutAfterFadeIn();
    return shake;
}

Ref<ShakeInstance> CameraShaker::StartShake(float magnitude, float roughness, float fadeInTime,
                                            std::optional<Vector3> positionInfluence,
                                            std::optional<Vector3> rotationInfluence) {
    const Ref<ShakeInstance> shake = New<ShakeInstance>(magnitude, roughness, fadeInTime, 0);
    shake->positionInfluence = positionInfluence.value_or(defaultPositionInfluence);
    shake->rotationInfluence = rotationInfluence.value_or(defaultRotationInfluence);
    return Shake(shake);
}

// The shakes stay in the list while they fade. With 0 seconds their fade drops to 0 here, and the
// next PutOn removes those that have deleteOnInactive set.
void CameraShaker::StopAll(float fadeOutTime) {
    for (const Ref<ShakeInstance>& shake : m_shakes) shake->StartFadeOut(fadeOutTime);
}

void CameraShaker::PutOn() {
    // If the last offset is still on, it goes first; otherwise it would become part of the rest
    // pose and the rig would drift.
    TakeOff();
    if (m_shakes.empty()) return;

    const float seconds = Time::DeltaTime();
    Vector3 position, angles;
    for (const Ref<ShakeInstance>& shake : m_shakes) {
        const Vector3 offset = shake->Advance(seconds);
        position += offset * shake->positionInfluence;
        angles += offset * shake->rotationInfluence;
    }
    // This comes after the sum, which loses nothing by it: a shake whose fade is 0 has added a
    // zero offset. One with deleteOnInactive off stays and can be faded in again.
    std::erase_if(m_shakes, [](const Ref<ShakeInstance>& shake) {
        return !shake->IsShaking() && shake->deleteOnInactive;
    });
    if (m_shakes.empty()) return;

    const Pose rest = CurrentPose();
    const Pose shaken{rest.position + position, rest.rotation * Quaternion::Euler(angles)};
    SetPose(shaken);
    m_rest = rest;
    // Read back rather than copied from the pose just set, because TakeOff compares it with what
    // the transform returns.
    m_shaken = CurrentPose();
}

void CameraShaker::OnEnable() {
    Global<EnabledShakers>().shakers.push_back(this);
}

void CameraShaker::OnDisable() {
    std::erase(Global<EnabledShakers>().shakers, this);
    // Having left the list, the shaker is no longer reached by TakeOffAll, so it has to clear its
    // own offset.
    TakeOff();
}

CameraShaker::Pose CameraShaker::CurrentPose() const {
    const Transform& transform = GetTransform();
    return {transform.LocalPosition(), transform.LocalRotation()};
}

void CameraShaker::SetPose(const Pose& pose) const {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(pose.position);
    transform.SetLocalRotation(pose.rotation);
}

// Back to the position and rotation without the shakes, each unless something else has changed it since.
void CameraShaker::TakeOff() {
    // Emptying both poses makes a second call do nothing, so PutOn and OnDisable can call this at
    // any time.
    const std::optional<Pose> rest = std::exchange(m_rest, std::nullopt);
    const std::optional<Pose> shaken = std::exchange(m_shaken, std::nullopt);
    if (!rest || !shaken) return;
    Transform& transform = GetTransform();
    if (transform.LocalPosition() == shaken->position) transform.SetLocalPosition(rest->position);
    if (transform.LocalRotation() == shaken->rotation) transform.SetLocalRotation(rest->rotation);
}

// The defaults belong to the last parameters: the two influences, and for StopAll a fade out time
// of 0, which stops at once.
void CameraShaker::Describe(Class<CameraShaker, Behaviour>& type) {
    type.Variable("Instance", &Instance)
        .Method("Shake", &CameraShaker::Shake, Names("shake"))
        .Method("ShakeOnce", &CameraShaker::ShakeOnce,
                Names("magnitude", "roughness", "fadeInTime", "fadeOutTime", "positionInfluence",
                      "rotationInfluence"),
                Defaults(nullptr, nullptr))
        .Method("StartShake", &CameraShaker::StartShake,
                Names("magnitude", "roughness", "fadeInTime", "positionInfluence", "rotationInfluence"),
                Defaults(nullptr, nullptr))
        .Method("StopAll", &CameraShaker::StopAll, Names("fadeOutTime"), Defaults(0.0f))
        .Property("ShakeCount", &CameraShaker::ShakeCount)
        .Field("defaultPositionInfluence", &CameraShaker::defaultPositionInfluence, Stored)
        .Field("defaultRotationInfluence", &CameraShaker::defaultRotationInfluence, Stored);
}

// Magnitude, roughness, fade in and out, and the influences on position and rotation.
Ref<ShakeInstance> ShakePresets::Bump() {
    return Preset(2, 5, 0.05f, 0.6f, {0.1f, 0.1f, 0.1f}, {1, 1, 1});
}

// With no fade in, the first frame shows it at full strength, up to 4 * 3 = 12 degrees on two axes
// and 4 * 2 = 8 on the third, and the fade out of 1.4 seconds starts from there.
Ref<ShakeInstance> ShakePresets::Explosion() {
    return Preset(4, 12, 0, 1.4f, {0.3f, 0.3f, 0.3f}, {3, 3, 2});
}

Ref<ShakeInstance> ShakePresets::Earthquake() {
    return Preset(0.7f, 3, 1.5f, 8, {0.2f, 0.3f, 0.2f}, {1, 1, 3});
}

// The empty position influence means that this one only turns the rig and never moves it.
Ref<ShakeInstance> ShakePresets::HandheldCamera() {
    return Preset(1, 0.3f, 4, 8, {}, {1, 0.6f, 0.4f}, true);
}

Ref<ShakeInstance> ShakePresets::Vibration() {
    return Preset(0.5f, 18, 1.5f, 1.5f, {0, 0.1f, 0}, {1, 0, 3}, true);
}

Ref<ShakeInstance> ShakePresets::RoughDriving() {
    return Preset(1.2f, 2.5f, 1, 1, {0.05f, 0.1f, 0}, {1, 0.8f, 1}, true);
}

void ShakePresets::Describe(Class<ShakePresets>& type) {
    type.Function("Bump", &Bump)
        .Function("Explosion", &Explosion)
        .Function("Earthquake", &Earthquake)
        .Function("HandheldCamera", &HandheldCamera)
        .Function("Vibration", &Vibration)
        .Function("RoughDriving", &RoughDriving);
}

const Described<CameraShaker> kCameraShaker("CameraShake.CameraShaker");
const Described<ShakePresets> kShakePresets("CameraShake.ShakePresets");

}  // namespace vorn::shake
