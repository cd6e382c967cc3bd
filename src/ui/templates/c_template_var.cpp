/*
 * Gives scripts a template's named references and, for each kind of reference, the name of the
 * VarData field that holds it. TryInit copies the kind-to-field table into varKeys on first use,
 * and both lookups call it before they read. A script can take an entry from GetVarArray, pass its
 * type to GetVarNameByType and read the field of that name, so the names in the table must match
 * those that VarData registers.
 */
#include "ui/templates/c_template_var.h"

#include "base/types/class.h"
#include "distance_text/input_field.h"
#include "distance_text/ui_text.h"
#include "hypertext/hypertext_label.h"
#include "skeleton/ui_skeleton.h"
#include "ui/lists/drux_table_view.h"
#include "uikit/controls/button.h"
#include "uikit/controls/toggle.h"
#include "uikit/controls/track_control.h"
#include "uikit/drawing/image.h"

namespace vorn {
namespace {

// The kinds and their fields, in the order that the keys are entered.
constexpr std::array<std::pair<VarType, std::string_view>, 13> kVarFields{{
    {VarType::SceneObject, "objValue"},
    {VarType::Node, "tranValue"},
    {VarType::UIText, "txtValue"},
    {VarType::UIImage, "imgValue"},
    {VarType::UIButton, "btnValue"},
    {VarType::UIScrollView, "scrollValue"},
    {VarType::DistanceText, "distanceTextValue"},
    {VarType::DistanceTextInput, "inputValue"},
    {VarType::UISkeleton, "skeletonValue"},
    {VarType::DruxTableView, "listValue"},
    {VarType::UIToggle, "toggleValue"},
    {VarType::UISlider, "sliderValue"},
    {VarType::HypertextLabel, "hypertextValue"},
}};

}  // namespace

// varKeys belongs to the component, so each component fills its own on first use and later calls
// return at once. The order of entry is the order in which VarTypes lists the names.
void CTemplateVar::TryInit() {
    if (!varKeys.Empty()) return;
    for (const auto& [kind, field] : kVarFields) varKeys.TryAdd(kind, std::string(field));
}

// Not const, since the first call may have to fill varKeys.
List<std::string> CTemplateVar::VarTypes() {
    TryInit();
    List<std::string> names;
    for (const auto& [kind, field] : varKeys) names.Add(field);
    return names;
}

Array<VarData> CTemplateVar::GetVarArray() const {
    // The entries are copied, but the objects that they refer to are not: changing an entry of the
    // array leaves varData alone, while both still point to the same controls.
    return Array<VarData>(varData.ToVector());
}

std::optional<std::string> CTemplateVar::GetVarNameByType(VarType type) {
    TryInit();
    // UIButton gives btnValue. A number outside the enum finds no entry and ends as nullopt.
    if (const std::string* field = varKeys.Find(type)) return *field;
    return std::nullopt;
}

void VarData::Describe(Class<VarData>& type) {
    // These names are the ones that kVarFields hands out, so a field renamed here must be renamed
    // there too. A new kind needs a VarType entry, a field, a row in that table with its size
    // raised, and a line in kVarType.
    type.Constructor<>()
        .Field("name", &VarData::name, Stored)
        .Field("type", &VarData::type, Stored)
        .Field("lastType", &VarData::lastType, Stored)
        .Field("objValue", &VarData::objValue, Stored)
        .Field("tranValue", &VarData::tranValue, Stored)
        .Field("imgValue", &VarData::imgValue, Stored)
        .Field("txtValue", &VarData::txtValue, Stored)
        .Field("btnValue", &VarData::btnValue, Stored)
        .Field("scrollValue", &VarData::scrollValue, Stored)
        .Field("distanceTextValue", &VarData::distanceTextValue, Stored)
        .Field("inputValue", &VarData::inputValue, Stored)
        .Field("skeletonValue", &VarData::skeletonValue, Stored)
        .Field("listValue", &VarData::listValue, Stored)
        .Field("toggleValue", &VarData::toggleValue, Stored)
        .Field("sliderValue", &VarData::sliderValue, Stored)
        .Field("hypertextValue", &VarData::hypertextValue, Stored);
}

void CTemplateVar::Describe(Class<CTemplateVar, Behaviour>& type) {
    type.Method("GetVarArray", &CTemplateVar::GetVarArray)
        .Method("GetVarNameByType", &CTemplateVar::GetVarNameByType, Names("type"))
        .Field("varData", &CTemplateVar::varData, Stored)
        .Property("varTypes", &CTemplateVar::VarTypes)
        .Stored("m_selectedIndex", &CTemplateVar::m_selectedIndex);
}

const Described<CTemplateVar> kCTemplateVar("Haldric.Component.CTemplateVar");
const Described<VarData> kVarData("Haldric.Component.VarData");
const DescribedEnum<VarType> kVarType("Haldric.Component.VarType",
                                      {{"SceneObject", VarType::SceneObject},
                                       {"Node", VarType::Node},
                                       {"UIImage", VarType::UIImage},
                                       {"UIText", VarType::UIText},
                                       {"UIButton", VarType::UIButton},
                                       {"UIScrollView", VarType::UIScrollView},
                                       {"DistanceText", VarType::DistanceText},
                                       {"DistanceTextInput", VarType::DistanceTextInput},
                                       {"UISkeleton", VarType::UISkeleton},
                                       {"DruxTableView", VarType::DruxTableView},
                                       {"UIToggle", VarType::UIToggle},
                                       {"UISlider", VarType::UISlider},
                                       {"HypertextLabel", VarType::HypertextLabel}});

}  // namespace vorn
