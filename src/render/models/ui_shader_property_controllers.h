// The UI shader property controllers: the UI twins of the model controllers. Each holds the animatable values
// of one UI effect shader and writes them every frame into the material of the UI graphic on its object. The
// values go into the material itself, so every graphic that shares it shows the last values written in the
// frame.
#pragma once

#include "render/models/shader_property_values.h"
#include "scene/behaviour.h"
#include "uikit/drawing/graphic.h"

namespace vorn {

class BaseUIShaderPropertyController : public Behaviour {
public:
    // Takes the values that the material of the graphic on its object has, when there is one.
    virtual void Reset() = 0;
    virtual void UpdateMaterial() = 0;
    virtual void RecordDefaultValue() = 0;
    virtual void ApplyDefaultValue() = 0;
    // A name that is not one of the controller's properties of that kind is ignored.
    virtual void SetFloat(std::string_view /*propertyName*/, float /*value*/) {}
    virtual void SetColor(std::string_view /*propertyName*/, Color /*value*/) {}
    virtual void SetVector(std::string_view /*propertyName*/, Vector4 /*value*/) {}

    void ResetController() {}
    bool ChangeVornImage() { return false; }

    // Every pair differs, so that no write is skipped.
    static bool FloatEquals(float, float) { return false; }
    static bool VectorEquals(Vector4, Vector4) { return false; }
    static bool ColorEquals(Color, Color) { return false; }

    static void Describe(Class<BaseUIShaderPropertyController, Behaviour>& type);

protected:
    BaseUIShaderPropertyController() = default;

    // Looked up on the object until one is found, unless it was given.
    Ref<Graphic> thisUIGraphic;
    // Where this frame's values go.
    Ref<Material> changeMaterial;

private:
    void LateUpdate() override;
    void OnDestroy() override;
};

template <const ControllerFamily& family>
class UIShaderPropertyController final : public BaseUIShaderPropertyController {
public:
    UIShaderPropertyController() : m_values(family) {}

    void Reset() override;
    void UpdateMaterial() override { m_values.WriteTo(*changeMaterial); }
    // The copies that ApplyDefaultValue restores are zero until this first runs.
    void RecordDefaultValue() override { m_values.RecordInitial(); }
    void ApplyDefaultValue() override { m_values.RestoreInitial(); }
    void SetFloat(std::string_view propertyName, float value) override;
    void SetColor(std::string_view propertyName, Color value) override;
    void SetVector(std::string_view propertyName, Vector4 value) override;

    ShaderPropertyValues& Values() { return m_values; }
    const ShaderPropertyValues& Values() const { return m_values; }

    static void Describe(Class<UIShaderPropertyController, BaseUIShaderPropertyController>& type);

private:
    ShaderPropertyValues m_values;
};

namespace ui_families {
extern const ControllerFamily kDastraBlendAdd, kBlendAdd, kDisplacementMapAdd, kGradientDissolve,
    kMultiplyBlendGrayscale, kUVDistort;
}  // namespace ui_families

using SPC_Dastra_Effect_BlendAdd = UIShaderPropertyController<ui_families::kDastraBlendAdd>;
using SPC_UIEffect_BlendAdd = UIShaderPropertyController<ui_families::kBlendAdd>;
using SPC_UIEffect_Displacement_Map_Add = UIShaderPropertyController<ui_families::kDisplacementMapAdd>;
using SPC_UIEffect_GradientDissolve = UIShaderPropertyController<ui_families::kGradientDissolve>;
using SPC_UIEffect_MultiplyBlendGrayscale = UIShaderPropertyController<ui_families::kMultiplyBlendGrayscale>;
using SPC_UIEffect_UVDistort = UIShaderPropertyController<ui_families::kUVDistort>;

extern template class UIShaderPropertyController<ui_families::kDastraBlendAdd>;
extern template class UIShaderPropertyController<ui_families::kBlendAdd>;
extern template class UIShaderPropertyController<ui_families::kDisplacementMapAdd>;
extern template class UIShaderPropertyController<ui_families::kGradientDissolve>;
extern template class UIShaderPropertyController<ui_families::kMultiplyBlendGrayscale>;
extern template class UIShaderPropertyController<ui_families::kUVDistort>;

// For the scripts; nothing here uses it.
enum class MirrorType { Stay = 0, YHand = 1 };

}  // namespace vorn
