// The named easing curves. Each takes 0 to 0 and 1 to 1; the elastic and the back curves overshoot between.
#pragma once

#include <string_view>

namespace vorn {

// clang-format off
enum class Ease {
    Default,  // the same as OutQuad
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Throws when no curve has that name.
Ease ParseEase(std::string_view name);

float Evaluate(Ease ease, float t);

}  // namespace vorn
