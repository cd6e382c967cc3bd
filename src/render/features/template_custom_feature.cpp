#include "render/features/template_custom_feature.h"

#include "base/types/class.h"
#include "render/post_processing_utils.h"

namespace vorn {
namespace {

const PropertyId kShaderTex("ShaderTex");

}  // namespace

TemplateCustomFeature::CustomRenderPass::CustomRenderPass(int point, Ref<Material> passMaterial)
    : material(std::move(passMaterial)) {
    renderPassEvent = point;
}

void TemplateCustomFeature::CustomRenderPass::Configure(CommandBuffer& commands,
                                                        const RenderTextureDescriptor& cameraTarget) {
    commands.GetTemporaryRT(kShaderTex, cameraTarget.width, cameraTarget.height);
    ConfigureTarget(kShaderTex);
}

void TemplateCustomFeature::CustomRenderPass::Execute(RenderContext& context, const CameraData&) {
    RunPooled(context, profilerTag, [&](CommandBuffer& commands) {
        BlitThroughAndBack(commands, m_source, kShaderTex, material, DrawCall::kAllPasses);
    });
}

void TemplateCustomFeature::CustomRenderPass::FrameCleanup(CommandBuffer& commands) {
    commands.ReleaseTemporaryRT(kShaderTex);
}

void TemplateCustomFeature::Create() {
    m_ScriptablePass = std::make_unique<CustomRenderPass>(
        settings.renderPassEvent, PostEffectUtils::CheckShaderAndCreateMaterial(settings.shader));
}

void TemplateCustomFeature::AddRenderPasses(CameraRenderer& renderer, const CameraData&) {
    if (!HasMaterial(m_ScriptablePass->material, "Missing Material")) return;
    m_ScriptablePass->Setup(renderer.CameraColorTarget());
    renderer.EnqueuePass(*m_ScriptablePass);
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
