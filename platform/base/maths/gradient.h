// Colours along a span from 0 to 1, blended linearly between keys. Before the first key and after the last it
// holds their colours; without keys it is white.
#pragma once

#include <vector>

#include "base/maths/color.h"
#include "base/types/class.h"

namespace vorn {

struct GradientKey {
    bool operator==(const GradientKey&) const = default;

    static void Describe(Class<GradientKey>& type);

    float time = 0;
    Color color = kWhite;
};

struct Gradient {
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys) : keys(std::move(keys)) {}

    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;

    static void Describe(Class<Gradient>& type);

    std::vector<GradientKey> keys;  // in order of time
};

}  // namespace vorn
