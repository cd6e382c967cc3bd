/*
 * Draws two kinds of outline over the camera image through one shared pass template. The feature
 * picks its cameras in Draws and its material in MakeMaterial; the pass then takes a texture of
 * the camera's size, loads its copy of the settings into the material and blits with the
 * material's pass 0. The kinds differ in the inputs they set, which the overloads of SetInputs
 * settle by the type of the settings, and in the cameras they accept.
 */
#include "render/features/outline_features.h"

#include "base/types/class.h"
#include "render/post_processing_utils.h"

namespace vorn {
namespace {

const PropertyId kShaderTex("ShaderTex"), kOutlineThickness("_OutlineThickness");
const PropertyId kDepthSensitivity("_DepthSensitivity"), kNormalsSensitivity("_NormalsSensitivity");
const PropertyId kColorSensitivity("_ColorSensitivity"), kOutlineColor("_OutlineColor");
const PropertyId kHeightBound("_HeightBound"), kEdgesOnly("_EdgesOnly");

// The overload for the depth-bound outline, the only one that sets a height bound. An overload for
// another settings type has to stand above the template's Execute, since the call there does not
// look into the unnamed namespace again when the template is instantiated.
void SetInputs(Material& material, const DepthBoundOutlineSettings& settings) {
    material.SetFloat(kOutlineThickness, settings.outlineThickness);
    material.SetFloat(kDepthSensitivity, settings.depthSensitivity);
    material.SetColor(kOutlineColor, settings.outlineColor);
    material.SetFloat(kHeightBound, settings.heightBound);
    // The setting is an integer but goes to the shader as a float, so 1 arrives as 1.0.
    material.SetFloat(kEdgesOnly, static_cast<float>(settings.edgesOnly));
}

// This kind weighs normals and colours besides depth, and has no height bound.
void SetInputs(Material& material, const DepthNormalColorOutlineSettings& settings) {
    material.SetFloat(kOutlineThickness, settings.outlineThickness);
    material.SetFloat(kDepthSensitivity, settings.depthSensitivity);
    material.SetFloat(kNormalsSensitivity, settings.normalsSensitivity);
    material.SetFloat(kColorSensitivity, settings.colorSensitivity);
    material.SetColor(kOutlineColor, settings.outlineColor);
    material.SetFloat(kEdgesOnly, static_cast<float>(settings.edgesOnly));
}

}  // namespace

template <class Settings>
void OutlinePassOf<Settings>::Configure(CommandBuffer& commands,
                                        const RenderTextureDescriptor& cameraTarget) {
    // Full camera size, with no reduction, so that thin lines are not lost to a smaller texture.
    Take(commands, kShaderTex, cameraTarget.width, cameraTarget.height);
    ConfigureTarget(kShaderTex);
}

template <class Settings>
void OutlinePassOf<Settings>::Execute(RenderContext& context, const CameraData&) {
    // The values go straight into the material before the commands are recorded, so the material
    // must already be set when this runs. Doing it on each render lets changed settings show
    // without making a new material.
    SetInputs(*material, settings);
    Run(context, [&](CommandBuffer& commands) { BlitToDestination(commands, kShaderTex, 0); });
}

// The template's methods are defined in this source file, so other sources can link to them only
// through these instantiations. A further settings type needs its own line here as well as its own
// SetInputs.
template class OutlinePassOf<DepthBoundOutlineSettings>;
template class OutlinePassOf<DepthNormalColorOutlineSettings>;

// Both the shader and the material of the settings are handed over, where features with only a
// shader setting pass that alone.
Ref<Material> OutlineWithDepthBound::MakeMaterial() const {
    return PostEffectUtils::CheckShaderAndCreateMaterial(settings.shader, settings.material);
}

// The camera is chosen by the name in the settings, so renaming the camera in the scene calls for
// the same change there.
bool OutlineWithDepthBound::Draws(const CameraData& camera) const {
    return NameHolds(camera, settings.targetCameraName);
}

Ref<Material> OutlineWithDepthNormalColor::MakeMaterial() const {
    return PostEffectUtils::CheckShaderAndCreateMaterial(settings.shader, settings.material);
}

// Takes every camera that is not an overlay, whatever its name, since an overlay camera adds to an
// image that a base camera has begun.
bool OutlineWithDepthNormalColor::Draws(const CameraData& camera) const {
    return !camera.isOverlay;
}

// The strings are independent of the C++ names: a renamed member keeps its described name until
// the string changes too.
void DepthBoundOutlineSettings::Describe(Class<DepthBoundOutlineSettings>& type) {
    type.Field("shader", &DepthBoundOutlineSettings::shader, Stored)
        .Field("material", &DepthBoundOutlineSettings::material, Stored)
        .Field("renderPassEvent", &DepthBoundOutlineSettings::renderPassEvent, Stored)
        .Field("targetCameraName", &DepthBoundOutlineSettings::targetCameraName, Stored)
        .Field("outlineThickness", &DepthBoundOutlineSettings::outlineThickness, Stored)
        .Field("depthSensitivity", &DepthBoundOutlineSettings::depthSensitivity, Stored)
        .Field("outlineColor", &DepthBoundOutlineSettings::outlineColor, Stored)
        .Field("heightBound", &DepthBoundOutlineSettings::heightBound, Stored)
        .Field("edgesOnly", &DepthBoundOutlineSettings::edgesOnly, Stored);
}

// A setting added to the struct has to be added here by hand as well; comparison picks it up by
// itself, because operator== is defaulted.
void DepthNormalColorOutlineSettings::Describe(Class<DepthNormalColorOutlineSettings>& type) {
    type.Field("shader", &DepthNormalColorOutlineSettings::shader, Stored)
        .Field("material", &DepthNormalColorOutlineSettings::material, Stored)
        .Field("renderPassEvent", &DepthNormalColorOutlineSettings::renderPassEvent, Stored)
        .Field("outlineThickness", &DepthNormalColorOutlineSettings::outlineThickness, Stored)
        .Field("depthSensitivity", &DepthNormalColorOutlineSettings::depthSensitivity, Stored)
        .Field("normalsSensitivity", &DepthNormalColorOutlineSettings::normalsSensitivity, Stored)
        .Field("colorSensitivity", &DepthNormalColorOutlineSettings::colorSensitivity, Stored)
        .Field("outlineColor", &DepthNormalColorOutlineSettings::outlineColor, Stored)
        .Field("edgesOnly", &DepthNormalColorOutlineSettings::edgesOnly, Stored);
}

void OutlineWithDepthBound::Describe(Class<OutlineWithDepthBound, RendererFeature>& type) {
    type.Field("settings", &OutlineWithDepthBound::settings, Stored);
}

void OutlineWithDepthNormalColor::Describe(Class<OutlineWithDepthNormalColor, RendererFeature>& type) {
    type.Field("settings", &OutlineWithDepthNormalColor::settings, Stored);
}

// The settings are registered under the feature's name and the alias OutlineSettings, not under
// their C++ name, which keeps the two kinds apart.
const Described<DepthBoundOutlineSettings> kDepthBoundOutlineSettings(
    "OutlineWithDepthBound.OutlineSettings");
const Described<DepthNormalColorOutlineSettings> kDepthNormalColorOutlineSettings(
    "OutlineWithDepthNormalColor.OutlineSettings");
const Described<OutlineWithDepthBound> kOutlineWithDepthBound("OutlineWithDepthBound");
const Described<OutlineWithDepthNormalColor> kOutlineWithDepthNormalColor("OutlineWithDepthNormalColor");

}  // namespace vorn
