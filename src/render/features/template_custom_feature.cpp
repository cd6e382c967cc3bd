/*
 * Sends the camera image through a texture of the same size and back, with all passes of a
 * material built from the shader in the settings. Configure takes that texture and Execute uses it
 * under the same id, so the two have to agree on kShaderTex.
 */
#include "render/features/template_custom_feature.h"

#include "base/types/class.h"
#include "render/post_processing_utils.h"

namespace vorn {
namespace {

const PropertyId kShaderTex("ShaderTex");

}  // namespace

void TemplateCustomPass::Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) {
    Take(commands, kShaderTex, cameraTarget.width, cameraTarget.height);
    ConfigureTarget(kShaderTex);
}

void TemplateCustomPass::Execute(RenderContext& context, const CameraData&) {
    // Asks for all of the material's passes, where the outline and image effect passes ask for
    // pass 0 alone.
    Run(context,
        [&](CommandBuffer& commands) { BlitThroughAndBack(commands, kShaderTex, DrawCall::kAllPasses); });
}

// The shader is the only source of the material here; the settings hold no ready-made one.
Ref<Material> TemplateCustomFeature::MakeMaterial() const {
    return PostEffectUtils::CheckShaderAndCreateMaterial(settings.shader);
}

void TemplateCustomSettings::Describe(Class<TemplateCustomSettings>& type) {
    type.Field("shader", &TemplateCustomSettings::shader, Stored)
        .Field("renderPassEvent", &TemplateCustomSettings::renderPassEvent, Stored);
}

void TemplateCustomFeature::Describe(Class<TemplateCustomFeature, RendererFeature>& type) {
    type.Field("settings", &TemplateCustomFeature::settings, Stored);
}

const Described<TemplateCustomSettings> kTemplateCustomSettings("TemplateCustomFeature.Settings");
const Described<TemplateCustomFeature> kTemplateCustomFeature("TemplateCustomFeature");

}  // namespace vorn
