/*
 * Moves, turns and scales a transform by giving a Tweener functions that read and write it.
 * Position and scale are plain value tweens. A rotation has its own setter, which works out each
 * pose from the rotation at the start and not from the last frame, so rounding does not build up
 * and a rewind lands on the start.
 */
#include "tween/transform_tweens.h"

#include "base/types/class.h"

namespace vorn {
namespace {

// Above -180 and up to 180: an angle of 350 gives 180 - 190 = -10.
float WithinHalfTurn(float angle) {
    return 180 - Repeat(180 - angle, 360);
}

Quaternion Turned(Quaternion from, Vector3 angles, RotateMode mode, float progress) {
    // An added turn goes on the left for the outer axes and on the right for its own. The angles
    // are scaled before they become a quaternion, which would lose whole turns.
    if (mode == RotateMode::AddInWorld) return Quaternion::Euler(angles * progress) * from;
    if (mode == RotateMode::AddInSelf) return from * Quaternion::Euler(angles * progress);

    // Rounding may read an angle of 0 as just under 360, which would cost an unwrapped tween a whole turn.
    const auto settled = [](float angle, float) { return angle > 359.99f ? angle - 360 : angle; };
    const Vector3 start = Combine(from.EulerAngles(), {}, settled);
    // From 350 to 10 the difference is -340: Shortest turns by 20, Unwrapped by the whole -340.
    const Vector3 change = Combine(start, angles, [&](float first, float last) {
        return mode == RotateMode::Unwrapped ? last - first : WithinHalfTurn(last - first);
    });
    return Quaternion::Euler(start + change * progress);
}

}  // namespace

Ref<Tweener> TweenMove(Transform& transform, Vector3 to, float duration, Space space) {
    const bool local = space == Space::Self;
    return TweenValue(transform, "position", local ? &Transform::LocalPosition : &Transform::Position,
                      local ? &Transform::SetLocalPosition : &Transform::SetPosition, to, duration);
}

Ref<Tweener> TweenRotate(Transform& transform, Vector3 angles, float duration, RotateMode mode, Space space) {
    const auto get = space == Space::Self ? &Transform::LocalRotation : &Transform::Rotation;
    const auto set = space == Space::Self ? &Transform::SetLocalRotation : &Transform::SetRotation;
    // The outer function runs when the tween first shows, so `from` is the rotation of that moment
    // and not of this call.
    return Tweener::Create(transform, "rotation", duration, [=, &transform]() -> Tweener::Setter {
        return [=, &transform, from = (transform.*get)()](float progress) {
            (transform.*set)(Turned(from, angles, mode, progress));
        };
    });
}

Ref<Tweener> TweenScale(Transform& transform, Vector3 to, float duration) {
    return TweenValue(transform, kScaleProperty, &Transform::LocalScale, &Transform::SetLocalScale, to,
                      duration);
}

const DescribedEnum<RotateMode> kRotateMode("Engine.Tweening.RotateMode",
                                            {{"Shortest", RotateMode::Shortest},
                                             {"Unwrapped", RotateMode::Unwrapped},
                                             {"AddInWorld", RotateMode::AddInWorld},
                                             {"AddInSelf", RotateMode::AddInSelf}});

}  // namespace vorn
