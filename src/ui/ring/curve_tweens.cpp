/*
 * Moves a node one step for each KeepWaiting call: Aim gives the goal, the first step stores the
 * starting pose, and Place sets the node between the two until Arrive puts it on the goal. The
 * base class keeps the clock and this order, while the subclasses supply the goal and choose
 * whether position, rotation or both are touched. As the start is taken at the first step and not
 * on construction, tweens built together and run in turn each begin where the one before left the
 * node.
 */
#include "ui/ring/curve_tweens.h"

#include "base/game_time.h"

namespace vorn {

bool CurveTween::KeepWaiting() {
    Vector3 position;
    Quaternion rotation;
    // A node that is gone ends the move where it is.
    if (!m_moved || !Aim(position, rotation)) return false;
    // The flag is false until the first step has run, and the exchange sets it during that step.
    if (!std::exchange(first, true)) {
        m_startPosition = m_moved->Position();
        m_startRotation = m_moved->Rotation();
    }
    flipTime += Time::DeltaTime();
    // A step that lands exactly on totalTime is still placed by the curves. With a totalTime of 0
    // the first step that adds time arrives.
    if (flipTime > totalTime) {
        Arrive(*m_moved);
        return false;
    }
    Place(*m_moved, flipTime, position, rotation);
    return true;
}

// A missing or empty curve takes no time.
float CurveTween::EndOf(const Ref<AnimationCurve>& curve) {
    return curve && !curve->Keys().empty() ? curve->Keys().back().time : 0;
}

// Without a curve the fraction is 1, so that part of the pose stands on its goal from the first
// step while the other may still be moving. The clamp keeps an overshooting curve from passing the
// goal.
float CurveTween::FractionAt(const Ref<AnimationCurve>& curve, float time) {
    return curve ? Clamp01(curve->Evaluate(time)) : 1;
}

// The longer curve sets the length: ends at 0.5 and 0.8 give 0.8. The base is initialised before
// the members, so both curves are measured before they are moved from.
TweenToTargetTransfomByCurve::TweenToTargetTransfomByCurve(Ref<Transform> moved, Ref<Transform> target,
                                                           Ref<AnimationCurve> position,
                                                           Ref<AnimationCurve> rotation, float yoff,
                                                           float zoff)
    : CurveTween(std::move(moved), std::max(EndOf(position), EndOf(rotation))),
      m_target(std::move(target)),
      m_position(std::move(position)),
      m_rotation(std::move(rotation)),
      m_offset{0, yoff, zoff} {}

// Read anew at each step, so a target that moves is followed.
bool TweenToTargetTransfomByCurve::Aim(Vector3& position, Quaternion& rotation) const {
    if (!m_target) return false;
    position = m_target->Position() + m_offset;
    rotation = m_target->Rotation();
    return true;
}

// Aim has tested m_target earlier in the same step, so it is used here without a test.
void TweenToTargetTransfomByCurve::Arrive(Transform& moved) const {
    moved.SetPosition(m_target->Position());
    moved.SetRotation(m_target->Rotation());
}

void TweenToTargetTransfomByCurve::Place(Transform& moved, float elapsed, Vector3 position,
                                         Quaternion rotation) const {
    // Fractions count from the stored start, not from the current place: 0.25 of the way from x =
    // 0 to x = 8 is x = 2.
    moved.SetPosition(LerpUnclamped(m_startPosition, position, FractionAt(m_position, elapsed)));
    moved.SetRotation(Nlerp(m_startRotation, rotation, FractionAt(m_rotation, elapsed)));
}

TweenToTargetPositionByCurve::TweenToTargetPositionByCurve(Ref<Transform> moved, Vector3 target,
                                                           Ref<AnimationCurve> position)
    : CurveTween(std::move(moved), EndOf(position)), m_target(target), m_position(std::move(position)) {}

// A fixed point cannot go away, so the answer is always true. The rotation stays unset, which
// Place ignores.
bool TweenToTargetPositionByCurve::Aim(Vector3& position, Quaternion&) const {
    position = m_target;
    return true;
}

void TweenToTargetPositionByCurve::Place(Transform& moved, float elapsed, Vector3 position,
                                         Quaternion) const {
    moved.SetPosition(LerpUnclamped(m_startPosition, position, FractionAt(m_position, elapsed)));
}

TweenToTargetRotationByCurve::TweenToTargetRotationByCurve(Ref<Transform> moved, Quaternion target,
                                                           Ref<AnimationCurve> rotation)
    : CurveTween(std::move(moved), EndOf(rotation)), m_target(target), m_rotation(std::move(rotation)) {}

bool TweenToTargetRotationByCurve::Aim(Vector3&, Quaternion& rotation) const {
    rotation = m_target;
    return true;
}

void TweenToTargetRotationByCurve::Place(Transform& moved, float elapsed, Vector3,
                                         Quaternion rotation) const {
    moved.SetRotation(Nlerp(m_startRotation, rotation, FractionAt(m_rotation, elapsed)));
}

Quaternion Nlerp(Quaternion from, Quaternion to, float t) {
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // goal to take the shorter way.
    const float sign = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w < 0 ? -1.0f : 1.0f;
    const auto mix = [&](float a, float b) { return a + (sign * b - a) * t; };
    return Quaternion{mix(from.x, to.x), mix(from.y, to.y), mix(from.z, to.z), mix(from.w, to.w)}
        .Normalized();
}

}  // namespace vorn
