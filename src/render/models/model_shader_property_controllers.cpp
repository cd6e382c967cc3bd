/*
 * Defines, as tables, which named floats, colours and vectors each shader family of the models
 * has, and the behaviour that all their controllers share. A controller class is a template over
 * one table, so the families differ in data and not in code. The setters pass a name, a kind and a
 * value to the controller's value store, and the driver's later call writes that store into the
 * block.
 */
#include "render/models/model_shader_property_controllers.h"

#include "graphics/renderer.h"
#include "render/models/describe_controller_values.h"

namespace vorn {
namespace {

constexpr ControllerProperty F(std::string_view name, float number) {
    return {name, PropertyKind::Float, number};
}
constexpr ControllerProperty C(std::string_view name) {
    return {name, PropertyKind::Color};
}
constexpr ControllerProperty V(std::string_view name, bool switched = false) {
    return {name, PropertyKind::Vector, 0, switched};
}

// The character dissolves share one list; some have a distance fill, some an emission that has a switch.
ControllerFamily CharacterDissolve(bool distance, bool emission) {
    // Floats come first, then the colour, then the vectors, and the optional floats are put in
    // among the other floats. The hair list has neither option and 15 entries; one option makes
    // 16, and skin with both has 17.
    std::vector<ControllerProperty> properties{F("_EdgeTexBrightness", 3.4f), F("_DissolveMaskRange", 0.14f),
                                               F("_Range", 0.1f), F("_Progress", 1), F("_PieceSize", 0)};
    if (distance) properties.push_back(F("_Distance", 0));
    properties.push_back(F("_BlowStrength", 0));
    // Spelled out because F has no argument for the switch.
    if (emission) properties.push_back({"_EmissionIntensity", PropertyKind::Float, 1, true});
    for (const ControllerProperty& property :
         {C("_EdgeTexColor"), V("_EdgeTex_ST", true), V("_DissolveMask_ST", true), V("_DissolveTex_ST", true),
          V("_ClipDissolveDirection"), V("_ClipDissolveOffset"), V("_ObjectSpaceDissolveDirection"),
          V("_ObjectSpaceDissolveOffset"), V("_TargetPostion")}) {
        properties.push_back(property);
    }
    return ControllerFamily(properties);
}

}  // namespace

namespace model_families {

// A const at namespace scope is normally local to its file; the extern declarations in the header
// make these tables visible to the controller aliases. Objects in one file are initialised in the
// order they are defined, so the tables stand before the Described objects whose Describe uses
// them.
const ControllerFamily kBuildinGuiText{F("_IsZTestOn", 0), C("_Color"), V("_MainTex_ST")};
const ControllerFamily kGuiText{C("_Color"), V("_MainTex_ST")};
const ControllerFamily kVexlarCard{F("_ClonedProgress", 0)};
const ControllerFamily kGradientDissolve{
    F("_BaseTexBrightness", 1), F("_Progress", 1),    F("_Falloff", 0.01f),
    F("_EdgeTexBrightness", 1), F("_Range", 0),       F("_DissolveMaskRange", 0.2f),
    F("_IsZTestOn", 2),         C("_BaseTexColor"),   C("_EdgeTexColor"),
    V("_BaseTex_ST"),           V("_DissolveTex_ST"), V("_EdgeTex_ST"),
    V("_DissolveMask_ST")};
const ControllerFamily kDisplacementFalloff{
    F("_HeatTime", 0),         F("_ForceX", 0),      F("_ForceY", 0),
    F("_Intensity", 1),        F("_RimPower", 2.5f), F("_RimStep", 0.8f),
    F("_RimStepIntensity", 2), F("_IsZTestOn", 2),   C("_TintColor"),
    V("_Noise1_ST"),           V("_Noise2_ST")};
const ControllerFamily kCharacterDissolve = CharacterDissolve(false, true);
// The cloth, hair matcap and ID matcap lists are equal but must stay separate objects. The table
// itself is the template argument, so two aliases over one table would be the same class,
// described under two names.
const ControllerFamily kClothDissolve = CharacterDissolve(true, false);
const ControllerFamily kHairDissolve = CharacterDissolve(false, false);
const ControllerFamily kHairMatcapDissolve = CharacterDissolve(true, false);
const ControllerFamily kIdMatcapDissolve = CharacterDissolve(true, false);
const ControllerFamily kSkin4SDissolve = CharacterDissolve(false, true);
const ControllerFamily kSkinDissolve = CharacterDissolve(true, true);
const ControllerFamily kTransparentDissolve = CharacterDissolve(false, true);

}  // namespace model_families

void ModelShaderPropertyControllerComponent::SetFloat(std::string_view propertyName, float value) {
    // The store takes a Vector4 for each kind, with a float in x. The kind goes along so that a
    // mismatch is ignored: SetFloat on "_Color" changes nothing, because the tables list it as a
    // colour.
    m_values.Set(propertyName, PropertyKind::Float, Vector4{value});
}

void ModelShaderPropertyControllerComponent::SetColor(std::string_view propertyName, Color value) {
    // The channels go in as r, g, b, a without any gamma conversion here.
    m_values.Set(propertyName, PropertyKind::Color, {value.r, value.g, value.b, value.a});
}

void ModelShaderPropertyControllerComponent::SetVector(std::string_view propertyName, Vector4 value) {
    m_values.Set(propertyName, PropertyKind::Vector, value);
}

void ModelShaderPropertyControllerComponent::Reset() {
    // Without a renderer or a material the current values stay. The values recorded at the first
    // Init are not recorded anew here, so RuntimeReset still goes back to those.
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    const Ref<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    if (material) m_values.TakeFrom(*material);
}

const std::vector<std::pair<const Type*, std::string_view>>&
ModelShaderPropertyControllerComponent::SupportTypes() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::pair<const Type*, std::string_view>> types{
        {&TypeOf<int>(), "int"},         {&TypeOf<bool>(), "bool"},       {&TypeOf<float>(), "float"},
        {&TypeOf<Vector3>(), "Vector3"}, {&TypeOf<Vector4>(), "Vector4"}, {&TypeOf<Color>(), "Color"}};
    return types;
}

// The body is visible in this file alone, and the Described objects below cause it to be
// instantiated for each alias. A new family therefore needs a table, its extern declaration, an
// alias and a Described object here.
template <const ControllerFamily& family>
void ModelShaderPropertyController<family>::Describe(
    Class<ModelShaderPropertyController, ModelShaderPropertyControllerComponent>& type) {
    DescribeControllerValues(type, family, false);
}

void ModelShaderPropertyControllerComponent::Describe(
    Class<ModelShaderPropertyControllerComponent, ModelRenderComponent>& type) {
    // The driver looks for components on each renderer's own object, and Reset reads that
    // renderer's material.
    type.Requires<Renderer>();
}

const Described<ModelShaderPropertyControllerComponent> kControllerComponent(
    "ModelShaderPropertyControllerComponent");
// These constants share names with some of the tables, but the tables live in model_families, so
// the two do not clash.
const Described<SPC_Buildin_GUI_Text_Shader> kBuildinGuiText("SPC_Buildin_GUI_Text_Shader");
const Described<SPC_GUI_Text_Shader> kGuiText("SPC_GUI_Text_Shader");
const Described<SPC_Vexlar_Card> kVexlarCard("SPC_Vexlar_Card");
const Described<SPC_Effect_Gradient_Dissolve> kGradientDissolve("SPC_Effect_Gradient_Dissolve");
const Described<SPC_Dastra_Effect_DisplacementFalloff> kDisplacementFalloff(
    "SPC_Dastra_Effect_DisplacementFalloff");
const Described<SPC_Vexlar_Character_Dissolve> kCharacterDissolve("SPC_Vexlar_Character_Dissolve");
const Described<SPC_Vexlar_Character_Cloth_Dissolve> kClothDissolve("SPC_Vexlar_Character_Cloth_Dissolve");
const Described<SPC_Vexlar_Character_Hair_Dissolve> kHairDissolve("SPC_Vexlar_Character_Hair_Dissolve");
const Described<SPC_Vexlar_Character_Hair_Matcap_Dissolve> kHairMatcapDissolve(
    "SPC_Vexlar_Character_Hair_Matcap_Dissolve");
const Described<SPC_Vexlar_Character_IDMatcap_Dissolve> kIdMatcapDissolve(
    "SPC_Vexlar_Character_IDMatcap_Dissolve");
const Described<SPC_Vexlar_Character_Skin4S_Dissolve> kSkin4SDissolve("SPC_Vexlar_Character_Skin4S_Dissolve");
const Described<SPC_Vexlar_Character_Skin_Dissolve> kSkinDissolve("SPC_Vexlar_Character_Skin_Dissolve");
const Described<SPC_Vexlar_Character_Transparent_Dissolve> kTransparentDissolve(
    "SPC_Vexlar_Character_Transparent_Dissolve");

}  // namespace vorn
