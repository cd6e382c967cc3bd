/*
 * Describes the data-only components and localization records, so that their fields are known
 * under the names given here. There is no logic beyond that: each Describe pairs names with member
 * pointers, and the constants at the end tie each class to its name. The components list Behaviour
 * as their base, while the two records have none.
 */
#include "core/components/data_holders.h"

#include "base/types/class.h"

namespace vorn {

void CurveData::Describe(Class<CurveData, Behaviour>& type) {
    type.Field("sampleCurve1", &CurveData::sampleCurve1, Stored)
        .Field("sampleCurve2", &CurveData::sampleCurve2, Stored)
        .Field("sampleCurve3", &CurveData::sampleCurve3, Stored)
        .Field("sampleCurve4", &CurveData::sampleCurve4, Stored)
        .Field("curveList", &CurveData::curveList, Stored);
}

// The parameter is called `table` because `type` is already a field of this class.
void CustomData::Describe(Class<CustomData, Behaviour>& table) {
    table.Field("type", &CustomData::type, Stored)
        .Field("value", &CustomData::value, Stored)
        .Field("type2", &CustomData::type2, Stored)
        .Field("value2", &CustomData::value2, Stored);
}

void SceneObjectTag::Describe(Class<SceneObjectTag, Behaviour>& type) {
    type.Field("tag", &SceneObjectTag::tag, Stored);
}

void LocalizationItem::Describe(Class<LocalizationItem>& type) {
    type.Stored("key", &LocalizationItem::key).Stored("value", &LocalizationItem::value);
}

void LocalizationData::Describe(Class<LocalizationData>& type) {
    // The items are LocalizationItem records, which have their own description above.
    type.Stored("items", &LocalizationData::items);
}

const Described<CurveData> kCurveData("CurveData");
const Described<CustomData> kCustomData("CustomData");
const Described<SceneObjectTag> kSceneObjectTag("SceneObjectTag");
const Described<LocalizationItem> kLocalizationItem("LocalizationItem");
const Described<LocalizationData> kLocalizationData("LocalizationData");

}  // namespace vorn
