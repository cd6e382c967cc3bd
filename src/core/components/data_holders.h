// Components and records that only carry authored data.
#pragma once

#include "base/maths/animation_curve.h"
#include "base/types/collections.h"
#include "scene/behaviour.h"

namespace vorn {

// Four separate curves and a list of further ones, all set from outside; the class itself never
// samples them.
class CurveData final : public Behaviour {
public:
    static void Describe(Class<CurveData, Behaviour>& type);

    // Each member makes its own curve, so a new component has four usable curves that can be
    // edited apart.
    Ref<AnimationCurve> sampleCurve1 = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<AnimationCurve> sampleCurve2 = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<AnimationCurve> sampleCurve3 = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<AnimationCurve> sampleCurve4 = AnimationCurve::Linear(0, 0, 1, 1);
    List<Ref<AnimationCurve>> curveList;
};

// Two pairs of a number and a text. Nothing here interprets them, and a new component starts with
// zeros and empty texts.
class CustomData final : public Behaviour {
public:
    static void Describe(Class<CustomData, Behaviour>& table);

    int type = 0;
    std::string value;
    int type2 = 0;
    std::string value2;
};

// A text for the scripts, apart from the scene object's own tag.
class SceneObjectTag final : public Behaviour {
public:
    static void Describe(Class<SceneObjectTag, Behaviour>& type);

    std::string tag;
};

struct LocalizationItem {
    static void Describe(Class<LocalizationItem>& type);

    std::string key;
    std::string value;
};

// A plain vector keeps the order and any duplicate keys, so lookup is up to the reader.
struct LocalizationData {
    static void Describe(Class<LocalizationData>& type);

    std::vector<LocalizationItem> items;
};

}  // namespace vorn
