/*
 * Answers look-ups by name from one shared data asset. Curve and Constant ask for a map, Built
 * fills that map from the matching list of the asset, and asset() loads the asset when it is first
 * needed. The results sit in one Caches object reached through Global. Once a map exists it is
 * returned without a look at the asset, so later changes to the lists do not show in it.
 */
#include "render/model_tools/constant_art_data.h"

#include <limits>

#include "base/immortal.h"
#include "base/types/class.h"
#include "content/resources.h"

namespace vorn {
namespace {

// An empty optional means not built yet, which differs from a built map without entries: an asset
// with an empty list is therefore not gone through again on each call.
struct Caches {
    Ref<ConstantArtData> asset;
    std::optional<OrderedMap<std::string, Ref<AnimationCurve>>> curves;
    std::optional<OrderedMap<std::string, Gradient>> gradients;
    std::optional<OrderedMap<std::string, float>> numbers;
};

// Built on the first use at which the asset is there.
template <class Mapped, class Entry, class Value>
const OrderedMap<std::string, Mapped>* Built(std::optional<OrderedMap<std::string, Mapped>>& map,
                                             std::vector<Entry> ConstantArtData::*list, Value Entry::*value) {
    if (!map) {
        const Ref<ConstantArtData> data = ConstantArtData::asset();
        // Leaves before emplace, so the optional stays empty and the next call tries again.
        if (!data) return nullptr;
        map.emplace();
        // The unary star binds tighter than the member pointer, so this reads (*data).*list, the
        // list the caller chose.
        for (const Entry& entry : *data.*list) map->TryAdd(entry.name, entry.*value);
    }
    // Points into the cache, so the caller borrows the map and must not free it.
    return &*map;
}

}  // namespace

Ref<ConstantArtData> ConstantArtData::asset() {
    // A reference, so that the assignment below fills the cache itself and not a local copy.
    Ref<ConstantArtData>& loaded = Global<Caches>().asset;
    if (!loaded) loaded = Resources::Load<ConstantArtData>(kPath);
    return loaded;
}

const OrderedMap<std::string, Ref<AnimationCurve>>* ConstantArtData::curve() {
    return Built(Global<Caches>().curves, &ConstantArtData::curves, &ConstantAnimationCurveData::curve);
}

const OrderedMap<std::string, Gradient>* ConstantArtData::gradient() {
    return Built(Global<Caches>().gradients, &ConstantArtData::gradients, &ConstantGradientData::gradient);
}

const OrderedMap<std::string, float>* ConstantArtData::constantNums() {
    return Built(Global<Caches>().numbers, &ConstantArtData::constants, &ConstantConstantData::value);
}

Ref<AnimationCurve> ConstantArtData::Curve(const std::string& index) {
    const auto* curves = curve();
    const Ref<AnimationCurve>* found = curves ? curves->Find(index) : nullptr;
    // An entry that is found but holds no curve gives the same empty result as a missing name.
    return found ? *found : nullptr;
}

float ConstantArtData::Constant(const std::string& key) {
    const auto* numbers = constantNums();
    const float* found = numbers ? numbers->Find(key) : nullptr;
    // NaN is unequal even to itself, so a caller has to test for it with std::isnan, not with ==.
    return found ? *found : std::numeric_limits<float>::quiet_NaN();
}

void ConstantAnimationCurveData::Describe(Class<ConstantAnimationCurveData>& type) {
    type.Field("name", &ConstantAnimationCurveData::name, Stored)
        .Field("curve", &ConstantAnimationCurveData::curve, Stored);
}

void ConstantGradientData::Describe(Class<ConstantGradientData>& type) {
    type.Field("name", &ConstantGradientData::name, Stored)
        .Field("gradient", &ConstantGradientData::gradient, Stored);
}

void ConstantConstantData::Describe(Class<ConstantConstantData>& type) {
    type.Field("name", &ConstantConstantData::name, Stored)
        .Field("value", &ConstantConstantData::value, Stored);
}

void ConstantArtData::Describe(Class<ConstantArtData, DataAsset>& type) {
    type.Field("curves", &ConstantArtData::curves, Stored)
        .Field("gradients", &ConstantArtData::gradients, Stored)
        .Field("constants", &ConstantArtData::constants, Stored);
}

const Described<ConstantAnimationCurveData> kConstantAnimationCurveData("ConstantAnimationCurveData");
const Described<ConstantGradientData> kConstantGradientData("ConstantGradientData");
const Described<ConstantConstantData> kConstantConstantData("ConstantConstantData");
const Described<ConstantArtData> kConstantArtData("ConstantArtData");

}  // namespace vorn
