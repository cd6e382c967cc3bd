// Tweens of a transform, which is their target. Space::Self picks the local position or rotation.
#pragma once

#include "scene/transform.h"
#include "tween/tweener.h"

namespace vorn {

enum class RotateMode {
    Shortest,    // to the angles, at most half a turn about each axis
    Unwrapped,   // to the angles as they stand, so that 720 is two turns
    AddInWorld,  // by the angles, about the outer axes
    AddInSelf,   // by the angles, about its own axes
};

// The property that TweenScale changes.
inline constexpr std::string_view kScaleProperty = "scale";

Ref<Tweener> TweenMove(Transform& transform, Vector3 to, float duration, Space space = Space::World);
Ref<Tweener> TweenRotate(Transform& transform, Vector3 angles, float duration,
                         RotateMode mode = RotateMode::Shortest, Space space = Space::World);
Ref<Tweener> TweenScale(Transform& transform, Vector3 to, float duration);

}  // namespace vorn
