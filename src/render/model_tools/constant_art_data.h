// Named curves, colour gradients and numbers that art code shares, in one data asset among the shipped
// resources. Each look-up map is built from the whole asset on its first use and kept for the process; of
// two entries with one name, the first counts.
#pragma once

#include "base/maths/animation_curve.h"
#include "base/maths/gradient.h"
#include "base/ordered_map.h"
#include "content/asset.h"

namespace vorn {

struct ConstantAnimationCurveData {
    static void Describe(Class<ConstantAnimationCurveData>& type);

    std::string name;
    Ref<AnimationCurve> curve;
};

struct ConstantGradientData {
    static void Describe(Class<ConstantGradientData>& type);

    std::string name;
    Gradient gradient;
};

struct ConstantConstantData {
    static void Describe(Class<ConstantConstantData>& type);

    std::string name;
    float value = 0;
};

class ConstantArtData final : public DataAsset {
public:
    static constexpr const char* kPath = "Common/constant_art_data.asset";

    // While it is missing, each call tries to load it again.
    static Ref<ConstantArtData> asset();
    // Null while the asset is missing.
    static const OrderedMap<std::string, Ref<AnimationCurve>>* curve();
    static const OrderedMap<std::string, Gradient>* gradient();
    static const OrderedMap<std::string, float>* constantNums();

    // Empty when the asset or the name is missing.
    static Ref<AnimationCurve> Curve(const std::string& index);
    // NaN, never 0, when the asset or the name is missing.
    static float Constant(const std::string& key);

    static void Describe(Class<ConstantArtData, DataAsset>& type);

    std::vector<ConstantAnimationCurveData> curves;
    std::vector<ConstantGradientData> gradients;
    std::vector<ConstantConstantData> constants;
};

}  // namespace vorn
