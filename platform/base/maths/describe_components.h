// The members that vectors and colours have in common, for their descriptions.
#pragma once

#include <fmt/format.h>

#include "base/maths/vector.h"
#include "base/types/class.h"

namespace vorn {

// Writes each component with the fewest digits that read back as the same float, so a colour may
// give "(1, 0.5, 0, 1)".
template <Components T>
std::string ComponentsText(const T& value) {
    std::string text;
    for (int axis = 0; axis < T::kSize; ++axis) {
        text += fmt::format("{}{}", axis == 0 ? "(" : ", ", value[axis]);
    }
    return text + ")";
}

// As log lines write them: one decimal each.
template <Components T>
std::string LogText(const T& value) {
    std::string text;
    for (int axis = 0; axis < T::kSize; ++axis) {
        // Rounding makes this unfit for comparing values: 0.04 and 0 both come out as 0.0.
        text += fmt::format("{}{:.1f}", axis == 0 ? "(" : ", ", value[axis]);
    }
    return text + ")";
}

// A type's own Describe calls this for the shared part and then adds its constructor and fields. T
// needs the operators used here, besides kSize and indexing. "__mul" is described three times, so
// that a factor may stand on either side and two values multiply component by component.
template <Components T>
void DescribeComponents(Class<T>& type) {
    type.Method("ToString", &ComponentsText<T>)
        .Function("Lerp", &Lerp<T>, Names("from", "to", "t"))
        .Function("LerpUnclamped", &LerpUnclamped<T>, Names("from", "to", "t"))
        .Function("__add", [](T left, T right) { return left + right; })
        .Function("__sub", [](T left, T right) { return left - right; })
        .Function("__mul", [](T value, float factor) { return value * factor; })
        .Function("__mul", [](float factor, T value) { return value * factor; })
        .Function("__mul", [](T left, T right) { return left * right; })
        .Function("__div", [](T value, float divisor) { return value / divisor; });
}

}  // namespace vorn
