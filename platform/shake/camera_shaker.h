// Shakes the object that it is on, a camera rig with the cameras below it, by the sum of its shakes. It adds
// their offset to the rig's local pose once the frame's scripts have run, for the canvases and cameras, and
// takes it away again as soon as they have drawn. Scripts never see it, so whatever moves the rig, even
// relative to where it stands, moves the pose that the shakes are added to, and when the last shake ends the
// rig stands where they put it.
#pragma once

#include "scene/behaviour.h"
#include "shake/shake_instance.h"

namespace vorn::shake {

class CameraShaker final : public Behaviour {
public:
    static constexpr const char* kRigName = "CameraShaker";

    // The last one enabled that is still.
    static Ref<CameraShaker> Instance();

    // Adds the shake, and gives it back.
    Ref<ShakeInstance> Shake(const Ref<ShakeInstance>& shake);
    // Fades in, then out at once. Without influences it takes the shaker's defaults.
    Ref<ShakeInstance> ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                                 std::optional<Vector3> positionInfluence = {},
                                 std::optional<Vector3> rotationInfluence = {});
    // Fades in, and holds until told to fade out.
    Ref<ShakeInstance> StartShake(float magnitude, float roughness, float fadeInTime,
                                  std::optional<Vector3> positionInfluence = {},
                                  std::optional<Vector3> rotationInfluence = {});
    void StopAll(float fadeOutTime);
    int ShakeCount() const { return static_cast<int>(m_shakes.size()); }

    // Moves the shakes on by the frame's time and adds their offset to the rig, or takes it away again. The
    // frame does both for every enabled shaker.
    void PutOn();
    void TakeOff();

    static void Describe(Class<CameraShaker, Behaviour>& type);

    Vector3 defaultPositionInfluence{0.15f, 0.15f, 0.15f};
    Vector3 defaultRotationInfluence{1, 1, 1};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    Pose CurrentPose() const;
    void SetPose(const Pose& pose) const;

    std::vector<Ref<ShakeInstance>> m_shakes;
    // The pose without the shakes, and the one that they made.
    std::optional<Pose> m_rest, m_shaken;
};

// Shakes of common kinds, each new.
class ShakePresets {
public:
    ShakePresets() = delete;

    // A short knock.
    static Ref<ShakeInstance> Bump();
    // A violent jolt that dies away.
    static Ref<ShakeInstance> Explosion();
    // A slow, long heaving, with more roll than anything.
    static Ref<ShakeInstance> Earthquake();
    // The drift of a camera held in the hand; it holds until faded out.
    static Ref<ShakeInstance> HandheldCamera();
    // A fast, fine trembling; it holds until faded out.
    static Ref<ShakeInstance> Vibration();
    // The jolting of a ride over rough ground; it holds until faded out.
    static Ref<ShakeInstance> RoughDriving();

    static void Describe(Class<ShakePresets>& type);
};

}  // namespace vorn::shake
