/*
 * Fills in the UI controllers: the property tables of the six families, the frame step that pushes
 * values into a graphic's material, and the descriptions under which the classes are registered by
 * name. LateUpdate in the base finds the graphic and its material, then calls UpdateMaterial,
 * which the template passes on to its ShaderPropertyValues. The setters only change stored values,
 * which reach the material at the next UpdateMaterial. The template's members are defined here and
 * not in the header, so each family also needs its explicit instantiation below.
 */
#include "render/models/ui_shader_property_controllers.h"

#include "base/log.h"
#include "render/models/describe_controller_values.h"

namespace vorn {
namespace {

constexpr ControllerProperty F(std::string_view name, float number, bool switched = false) {
    return {name, PropertyKind::Float, number, switched};
}
// Colours and vectors leave number at 0, since their defaults do not come from it, and have no
// switch.
constexpr ControllerProperty C(std::string_view name) {
    return {name, PropertyKind::Color};
}
constexpr ControllerProperty V(std::string_view name) {
    return {name, PropertyKind::Vector};
}

}  // namespace

namespace ui_families {

// The header's extern declarations give these tables external linkage, so each is one object that
// can serve as a template argument everywhere. Row order is the order of writing and saving. The
// names are also the keys in saved records, so renaming one makes older records pass over its
// value.
const ControllerFamily kDastraBlendAdd{F("_RGBIntensity", 2), F("_AlphaIntensity", 2), C("_TintColor"),
                                       V("_MainTex1_ST"),     V("_MainTex2_ST"),       V("_SpeedGroup1")};
const ControllerFamily kBlendAdd{F("_RGBIntensity", 2), F("_AlphaIntensity", 2), C("_TintColor"),
                                 V("_MainTex_ST"),      V("_MainTex1_ST"),       V("_MainTex2_ST"),
                                 V("_SpeedGroup1")};
const ControllerFamily kDisplacementMapAdd{F("_HeatTime", 0),  F("_ForceX", 0.1f), F("_ForceY", 0.1f),
                                           F("_Intensity", 1), C("_TintColor"),    V("_MainTex_ST")};
// "_Opacity" is the only switched property in these tables. Its switch is named "use__Opacity",
// with two underscores, and until that is on the material keeps its own opacity.
const ControllerFamily kGradientDissolve{
    F("_MultiplyAlpha", 1),     F("_Opacity", 1, true), F("_BaseTexBrightness", 1),
    F("_GrayScale", 0),         F("_Progress", 1),      F("_Falloff", 0.01f),
    F("_EdgeTexBrightness", 1), F("_Range", 0),         F("_DissolveMaskRange", 0.2f),
    C("_BaseTexColor"),         C("_EdgeTexColor"),     V("_MainTex_ST"),
    V("_MultiplyTex_ST"),       V("_DissolveTex_ST"),   V("_EdgeTex_ST"),
    V("_DissolveMask_ST")};
const ControllerFamily kMultiplyBlendGrayscale{
    F("_Alpha", 1),     F("_Intensity", 1),  F("_lod", 1),
    F("_GrayScale", 0), F("_Progress", 0),   F("_GradientEdgeRange", 0),
    C("_EdgeColor"),    V("_MainTex_ST"),    V("_uvRect"),
    V("_Mask_ST"),      V("_GradientTex_ST")};
// This family has numbers only, so SetColor and SetVector find no row in it and change nothing.
const ControllerFamily kUVDistort{F("_OffsetX", 0.1f), F("_OffsetY", 0.1f), F("_Speed", 0.1f)};

}  // namespace ui_families

void BaseUIShaderPropertyController::LateUpdate() {
    // The search is repeated on each call while there is no graphic, so one that is added later is
    // still picked up.
    if (!thisUIGraphic) thisUIGraphic = GetComponent<Graphic>();
    if (!thisUIGraphic) return;
    // The toolkit masks with stencil values over the graphic's own material, so that is the one it draws
    // with.
    changeMaterial = thisUIGraphic->GetMaterial();
    // UpdateMaterial dereferences changeMaterial without a test, so the test has to come before
    // it. The material is fetched anew each time, which lets a replaced material take effect at
    // once.
    if (changeMaterial) UpdateMaterial();
}

void BaseUIShaderPropertyController::OnDestroy() {
    Log::Info("@@OnDestroy");
}

template <const ControllerFamily& family>
void UIShaderPropertyController<family>::Reset() {
    // The graphic is looked up here rather than taken from thisUIGraphic, which may still be empty
    // before the first LateUpdate.
    const Ref<Graphic> graphic = GetComponent<Graphic>();
    if (graphic && graphic->GetMaterial()) m_values.TakeFrom(*graphic->GetMaterial());
}

template <const ControllerFamily& family>
void UIShaderPropertyController<family>::SetFloat(std::string_view propertyName, float value) {
    m_values.Set(propertyName, PropertyKind::Float, Vector4{value});
}

template <const ControllerFamily& family>
void UIShaderPropertyController<family>::SetColor(std::string_view propertyName, Color value) {
    // The channels go into x, y, z and w in the order red, green, blue, alpha.
    m_values.Set(propertyName, PropertyKind::Color, {value.r, value.g, value.b, value.a});
}

template <const ControllerFamily& family>
void UIShaderPropertyController<family>::SetVector(std::string_view propertyName, Vector4 value) {
    m_values.Set(propertyName, PropertyKind::Vector, value);
}

template <const ControllerFamily& family>
void UIShaderPropertyController<family>::Describe(
    Class<UIShaderPropertyController, BaseUIShaderPropertyController>& type) {
    // Families are told apart by address, because the template argument is a reference to one
    // particular table. Only this one describes the three setters on its own class; for the others
    // they are described on the base alone.
    const bool seen = &family == &ui_families::kMultiplyBlendGrayscale;
    if (seen) {
        type.Method("SetFloat", &UIShaderPropertyController::SetFloat, Names("propertyName", "value"))
            .Method("SetColor", &UIShaderPropertyController::SetColor, Names("propertyName", "value"))
            .Method("SetVector", &UIShaderPropertyController::SetVector, Names("propertyName", "value"));
    }
    DescribeControllerValues(type, family, seen);
}

// The abstract methods and the setters are virtual, so a call through these base pointers still
// reaches the family's override.
void BaseUIShaderPropertyController::Describe(Class<BaseUIShaderPropertyController, Behaviour>& type) {
    type.Method("Reset", &BaseUIShaderPropertyController::Reset)
        .Method("ResetController", &BaseUIShaderPropertyController::ResetController)
        .Method("SetFloat", &BaseUIShaderPropertyController::SetFloat, Names("propertyName", "value"))
        .Method("SetColor", &BaseUIShaderPropertyController::SetColor, Names("propertyName", "value"))
        .Method("SetVector", &BaseUIShaderPropertyController::SetVector, Names("propertyName", "value"))
        .Method("ChangeVornImage", &BaseUIShaderPropertyController::ChangeVornImage)
        .Stored("thisUIGraphic", &BaseUIShaderPropertyController::thisUIGraphic);
}

const Described<BaseUIShaderPropertyController> kBaseController("BaseUIShaderPropertyController");
// The header declares these instantiations extern, so other sources rely on the code produced
// here. A new family needs a table, an extern declaration of it, an alias and an entry in each of
// these lists.
template class UIShaderPropertyController<ui_families::kDastraBlendAdd>;
template class UIShaderPropertyController<ui_families::kBlendAdd>;
template class UIShaderPropertyController<ui_families::kDisplacementMapAdd>;
template class UIShaderPropertyController<ui_families::kGradientDissolve>;
template class UIShaderPropertyController<ui_families::kMultiplyBlendGrayscale>;
template class UIShaderPropertyController<ui_families::kUVDistort>;

// These share their names with the tables but live in vorn, not in ui_families, and are separate
// objects.
const Described<SPC_Dastra_Effect_BlendAdd> kDastraBlendAdd("SPC_Dastra_Effect_BlendAdd");
const Described<SPC_UIEffect_BlendAdd> kBlendAdd("SPC_UIEffect_BlendAdd");
const Described<SPC_UIEffect_Displacement_Map_Add> kDisplacementMapAdd("SPC_UIEffect_Displacement_Map_Add");
const Described<SPC_UIEffect_GradientDissolve> kGradientDissolve("SPC_UIEffect_GradientDissolve");
const Described<SPC_UIEffect_MultiplyBlendGrayscale> kMultiplyBlendGrayscale(
    "SPC_UIEffect_MultiplyBlendGrayscale");
const Described<SPC_UIEffect_UVDistort> kUVDistort("SPC_UIEffect_UVDistort");
const DescribedEnum<MirrorType> kMirrorType("ShaderEnums.MirrorType",
                                            {{"Stay", MirrorType::Stay}, {"YHand", MirrorType::YHand}});

}  // namespace vorn
