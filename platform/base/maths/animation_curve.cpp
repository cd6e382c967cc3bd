/*
 * Builds curves from keys and evaluates them as cubic Hermite pieces. SetKeys and AddKey keep the
 * keys in order of time, which the binary searches in Evaluate and Slope rely on. Both of these
 * find the first key later than the given time and work on the piece between it and the key
 * before.
 */
#include "base/maths/animation_curve.h"

#include <algorithm>

#include "base/types/class.h"

namespace vorn {

Ref<AnimationCurve> AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at the same time would divide by zero, so they get a slope of 0. From (0, 0) to (2,
    // 10) the slope is 5. It goes on the inner sides of the two keys; the outer tangents are not
    // used by Evaluate.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return New<AnimationCurve>(
        std::vector<Keyframe>{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}});
}

Ref<AnimationCurve> AnimationCurve::EaseInOut(float startTime, float startValue, float endTime,
                                              float endValue) {
    // The tangents stay 0, so the curve leaves and arrives level: a quarter of the way through the
    // time it has covered about 0.16 of the change in value.
    return New<AnimationCurve>(std::vector<Keyframe>{{startTime, startValue}, {endTime, endValue}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    m_keys = std::move(keys);
    // Stable, so keys with equal times keep the order they were given in. At exactly that time
    // Evaluate takes the last of them, and AddKey likewise inserts after its equals.
    std::ranges::stable_sort(m_keys, {}, &Keyframe::time);
}

void AnimationCurve::AddKey(Keyframe key) {
    m_keys.insert(std::ranges::upper_bound(m_keys, key.time, {}, &Keyframe::time), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Keyframe::time);
    if (next == m_keys.begin()) return next->value;
    const Keyframe& from = *std::prev(next);
    if (next == m_keys.end()) return from.value;

    // Never 0: the next key is later than the time, and the one before is not.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Tangents are slopes per unit of time, so they are multiplied by the span. With keys (0, 0)
    // and (2, 10), both of slope 5, time 1 gives t = 0.5 and 1.25 + 3.75 = 5.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * rest) * next->value - rest * span * next->inTangent);
}

float AnimationCurve::Slope(float time) const {
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Keyframe::time);
    // Covers a curve without keys too, where begin and end are the same.
    if (next == m_keys.begin() || next == m_keys.end()) return 0;
    const Keyframe& from = *std::prev(next);

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // The derivative of Evaluate by time. Only the value term is divided by the span; in the
    // tangent terms it cancels out. The same keys at time 1 give 7.5 - 1.25 - 1.25 = 5.
    return 6 * t * (t - 1) * (from.value - next->value) / span + (3 * t * t - 4 * t + 1) * from.outTangent +
           (3 * t * t - 2 * t) * next->inTangent;
}

void Keyframe::Describe(Class<Keyframe>& type) {
    type.Constructor<float, float, float, float>(Names("time", "value", "inTangent", "outTangent"),
                                                 Defaults(0, 0))
        .Field("time", &Keyframe::time, Stored)
        .Field("value", &Keyframe::value, Stored)
        .Field("inTangent", &Keyframe::inTangent, Stored)
        .Field("outTangent", &Keyframe::outTangent, Stored);
}

void AnimationCurve::Describe(Class<AnimationCurve>& type) {
    type.Constructor<std::vector<Keyframe>>(Names("keys"), Defaults(std::vector<Keyframe>()))
        .Function("Linear", &Linear, Names("startTime", "startValue", "endTime", "endValue"))
        .Function("EaseInOut", &EaseInOut, Names("startTime", "startValue", "endTime", "endValue"))
        .Property("keys", &AnimationCurve::Keys, &AnimationCurve::SetKeys, Stored)
        .Method("AddKey", &AnimationCurve::AddKey, Names("key"))
        .Method("Evaluate", &AnimationCurve::Evaluate, Names("time"));
}

const Described<Keyframe> kKeyframe("Engine.Keyframe");
const Described<AnimationCurve> kAnimationCurve("Engine.AnimationCurve");

}  // namespace vorn
