// Waits that move a node towards a target along animation curves, for a routine to wait on. The curves'
// values are the fractions of the way, clamped to 0 .. 1, and their last key ends the move, on the target
// exactly.
#pragma once

#include "base/maths/animation_curve.h"
#include "core/timing/wait_instructions.h"
#include "scene/transform.h"

namespace vorn {

// What the three have in common: the time, and the start taken at the first step.
class CurveTween : public WaitInstruction {
public:
    bool KeepWaiting() final;

protected:
    CurveTween(Ref<Transform> moved, float totalTime) : m_moved(std::move(moved)), totalTime(totalTime) {}

    // Where it goes now, and whether the target is still there.
    virtual bool Aim(Vector3& position, Quaternion& rotation) const = 0;
    virtual void Arrive(Transform& moved) const = 0;
    virtual void Place(Transform& moved, float elapsed, Vector3 position, Quaternion rotation) const = 0;

    static float EndOf(const Ref<AnimationCurve>& curve);
    static float FractionAt(const Ref<AnimationCurve>& curve, float time);

    Ref<Transform> m_moved;
    Vector3 m_startPosition;
    Quaternion m_startRotation;
    float flipTime = 0;
    float totalTime;
    bool first = false;
};

// Position and rotation, towards those of a node that may move, the position raised by (0, yoff, zoff).
class TweenToTargetTransfomByCurve final : public CurveTween {
public:
    TweenToTargetTransfomByCurve(Ref<Transform> moved, Ref<Transform> target, Ref<AnimationCurve> position,
                                 Ref<AnimationCurve> rotation, float yoff, float zoff);

private:
    bool Aim(Vector3& position, Quaternion& rotation) const override;
    void Arrive(Transform& moved) const override;
    void Place(Transform& moved, float elapsed, Vector3 position, Quaternion rotation) const override;

    Ref<Transform> m_target;
    Ref<AnimationCurve> m_position, m_rotation;
    Vector3 m_offset;
};

class TweenToTargetPositionByCurve final : public CurveTween {
public:
    TweenToTargetPositionByCurve(Ref<Transform> moved, Vector3 target, Ref<AnimationCurve> position);

private:
    bool Aim(Vector3& position, Quaternion& rotation) const override;
    void Arrive(Transform& moved) const override { moved.SetPosition(m_target); }
    void Place(Transform& moved, float elapsed, Vector3 position, Quaternion rotation) const override;

    Vector3 m_target;
    Ref<AnimationCurve> m_position;
};

class TweenToTargetRotationByCurve final : public CurveTween {
public:
    TweenToTargetRotationByCurve(Ref<Transform> moved, Quaternion target, Ref<AnimationCurve> rotation);

private:
    bool Aim(Vector3& position, Quaternion& rotation) const override;
    void Arrive(Transform& moved) const override { moved.SetRotation(m_target); }
    void Place(Transform& moved, float elapsed, Vector3 position, Quaternion rotation) const override;

    Quaternion m_target;
    Ref<AnimationCurve> m_rotation;
};

// The normalised linear interpolation of two rotations, along the shorter way.
Quaternion Nlerp(Quaternion from, Quaternion to, float t);

}  // namespace vorn
