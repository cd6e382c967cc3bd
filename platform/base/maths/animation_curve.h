// A number as a function of time: cubic pieces between keys, level before the first and after the last.
#pragma once

#include <vector>

#include "base/ref.h"

namespace vorn {

struct Keyframe {
    static void Describe(Class<Keyframe>& type);

    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve final : public Object {
public:
    explicit AnimationCurve(std::vector<Keyframe> keys = {}) { SetKeys(std::move(keys)); }

    static Ref<AnimationCurve> Linear(float startTime, float startValue, float endTime, float endValue);
    static Ref<AnimationCurve> EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // In order of time.
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    void SetKeys(std::vector<Keyframe> keys);
    void AddKey(Keyframe key);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    // How fast it changes at that time: 0 where it is level.
    float Slope(float time) const;

    static void Describe(Class<AnimationCurve>& type);

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace vorn
