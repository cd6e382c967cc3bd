/*
 * Finds the two keys around a time by binary search and blends their colours. Nothing here sorts
 * the keys, so whoever fills them must keep them in order of time.
 */
#include "base/maths/gradient.h"

#include <algorithm>

namespace vorn {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    // The first key later than the time; at exactly a key's time, that key is the one before, and
    // its colour comes out unblended.
    const auto after = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
    if (after == keys.begin()) return keys.front().color;
    if (after == keys.end()) return keys.back().color;
    const GradientKey& before = *(after - 1);
    const float span = after->time - before.time;
    // Between keys at 0.2 and 0.6, time 0.3 blends a quarter of the way.
    return Lerp(before.color, after->color, span > 0 ? (time - before.time) / span : 1);
}

void GradientKey::Describe(Class<GradientKey>& type) {
    type.Constructor<float, Color>()
        .Field("time", &GradientKey::time, Stored)
        .Field("color", &GradientKey::color, Stored);
}

void Gradient::Describe(Class<Gradient>& type) {
    type.Constructor<std::vector<GradientKey>>(Defaults(std::vector<GradientKey>()))
        .Field("keys", &Gradient::keys, Stored)
        .Method("Evaluate", &Gradient::Evaluate);
}

const Described<GradientKey> kGradientKey("Engine.GradientKey");
const Described<Gradient> kGradient("Engine.Gradient");

}  // namespace vorn
