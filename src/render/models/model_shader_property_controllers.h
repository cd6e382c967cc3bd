// The model shader property controllers: one class for each shader family of the models, holding the family's
// animatable values and writing them by name into the property block of the renderer on its own object, and,
// registered with the model's driver, of every renderer of the model.
#pragma once

#include "render/models/model_render_component.h"
#include "render/models/shader_property_values.h"

namespace vorn {

class ModelShaderPropertyControllerComponent : public ModelRenderComponent {
public:
    // Ignored for a name that is not one of the family's properties of that kind.
    virtual void SetFloat(std::string_view propertyName, float value);
    virtual void SetColor(std::string_view propertyName, Color value);
    virtual void SetVector(std::string_view propertyName, Vector4 value);
    // Takes the values that the shared material of the renderer on its object has, when there is one.
    virtual void Reset();
    // Back to the values of the first Init.
    void RuntimeReset() { m_values.RestoreInitial(); }

    void OnInit() override { m_values.RecordInitial(); }
    void UpdateMaterialPropertyBlock(PropertyBlock& block) override { m_values.WriteTo(block); }
    void WriteToByte(RecordWriter& writer) override { m_values.WriteRecord(writer, index); }
    void ReadByByte(RecordReader& reader) override { m_values.ReadRecord(reader, index); }

    ShaderPropertyValues& Values() { return m_values; }
    const ShaderPropertyValues& Values() const { return m_values; }

    // The record's name of each type that a controller's field may have.
    static const std::vector<std::pair<const Type*, std::string_view>>& SupportTypes();

    static void Describe(Class<ModelShaderPropertyControllerComponent, ModelRenderComponent>& type);

protected:
    explicit ModelShaderPropertyControllerComponent(const ControllerFamily& family) : m_values(family) {}

private:
    ShaderPropertyValues m_values;
};

template <const ControllerFamily& family>
class ModelShaderPropertyController final : public ModelShaderPropertyControllerComponent {
public:
    ModelShaderPropertyController() : ModelShaderPropertyControllerComponent(family) {}

    static void Describe(Class<ModelShaderPropertyController, ModelShaderPropertyControllerComponent>& type);
};

namespace model_families {
extern const ControllerFamily kBuildinGuiText, kGuiText, kVexlarCard, kGradientDissolve, kDisplacementFalloff,
    kCharacterDissolve, kClothDissolve, kHairDissolve, kHairMatcapDissolve, kIdMatcapDissolve,
    kSkin4SDissolve, kSkinDissolve, kTransparentDissolve;
}  // namespace model_families

using SPC_Buildin_GUI_Text_Shader = ModelShaderPropertyController<model_families::kBuildinGuiText>;
using SPC_GUI_Text_Shader = ModelShaderPropertyController<model_families::kGuiText>;
using SPC_Vexlar_Card = ModelShaderPropertyController<model_families::kVexlarCard>;
using SPC_Effect_Gradient_Dissolve = ModelShaderPropertyController<model_families::kGradientDissolve>;
using SPC_Dastra_Effect_DisplacementFalloff =
    ModelShaderPropertyController<model_families::kDisplacementFalloff>;
using SPC_Vexlar_Character_Dissolve = ModelShaderPropertyController<model_families::kCharacterDissolve>;
using SPC_Vexlar_Character_Cloth_Dissolve = ModelShaderPropertyController<model_families::kClothDissolve>;
using SPC_Vexlar_Character_Hair_Dissolve = ModelShaderPropertyController<model_families::kHairDissolve>;
using SPC_Vexlar_Character_Hair_Matcap_Dissolve =
    ModelShaderPropertyController<model_families::kHairMatcapDissolve>;
using SPC_Vexlar_Character_IDMatcap_Dissolve =
    ModelShaderPropertyController<model_families::kIdMatcapDissolve>;
using SPC_Vexlar_Character_Skin4S_Dissolve = ModelShaderPropertyController<model_families::kSkin4SDissolve>;
using SPC_Vexlar_Character_Skin_Dissolve = ModelShaderPropertyController<model_families::kSkinDissolve>;
using SPC_Vexlar_Character_Transparent_Dissolve =
    ModelShaderPropertyController<model_families::kTransparentDissolve>;

}  // namespace vorn
