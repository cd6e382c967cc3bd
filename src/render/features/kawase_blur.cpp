#include "render/features/kawase_blur.h"

#include "base/types/class.h"
#include "render/post_processing_utils.h"

namespace vorn {
namespace {

const PropertyId kFirst("tmpBlurRT1"), kSecond("tmpBlurRT2"), kOffset("_offset");

}  // namespace

KawaseBlur::CustomRenderPass::CustomRenderPass(const KawaseBlurSettings& settings, Ref<Material> material)
    : blurMaterial(std::move(material)),
      passes(settings.blurPasses),
      downsample(settings.downsample),
      copyToFramebuffer(settings.copyToFramebuffer),
      targetName(settings.targetName) {
    renderPassEvent = settings.renderPassEvent;
}

void KawaseBlur::CustomRenderPass::Configure(CommandBuffer& commands,
                                             const RenderTextureDescriptor& cameraTarget) {
    const int divisor = std::max(downsample, 1);
    for (const PropertyId name : {kFirst, kSecond}) {
        commands.GetTemporaryRT(name, cameraTarget.width / divisor, cameraTarget.height / divisor);
        ConfigureTarget(name);
    }
}

void KawaseBlur::CustomRenderPass::Execute(RenderContext& context, const CameraData&) {
    RunPooled(context, profilerTag, [&](CommandBuffer& commands) {
        PropertyId first = kFirst, second = kSecond;
        commands.SetMaterialFloat(blurMaterial, kOffset, 1.5f);
        commands.Blit(m_source, first, blurMaterial);
        for (int pass = 1; pass <= passes - 2; ++pass) {
            commands.SetMaterialFloat(blurMaterial, kOffset, 0.5f + static_cast<float>(pass));
            commands.Blit(first, second, blurMaterial);
            std::swap(first, second);
        }
        commands.SetMaterialFloat(blurMaterial, kOffset, static_cast<float>(passes) - 0.5f);
        if (copyToFramebuffer) {
            commands.Blit(first, m_source, blurMaterial);
        } else {
            commands.Blit(first, second, blurMaterial);
            commands.SetGlobalTexture(targetName, second);
        }
    });
}

void KawaseBlur::CustomRenderPass::FrameCleanup(CommandBuffer& commands) {
    commands.ReleaseTemporaryRT(kFirst);
    commands.ReleaseTemporaryRT(kSecond);
}

void KawaseBlur::Create() {
    m_ScriptablePass = std::make_unique<CustomRenderPass>(
        settings, PostEffectUtils::CheckShaderAndCreateMaterial(settings.shader));
}

void KawaseBlur::AddRenderPasses(CameraRenderer& renderer, const CameraData&) {
    if (!HasMaterial(m_ScriptablePass->blurMaterial, "Missing Material")) return;
    m_ScriptablePass->Setup(renderer.CameraColorTarget());
    renderer.EnqueuePass(*m_ScriptablePass);
}

void KawaseBlurSettings::Describe(Class<KawaseBlurSettings>& type) {
    type.Field("renderPassEvent", &KawaseBlurSettings::renderPassEvent, Stored)
        .Field("shader", &KawaseBlurSettings::shader, Stored)
        .Field("blurPasses", &KawaseBlurSettings::blurPasses, Stored)
        .Field("downsample", &KawaseBlurSettings::downsample, Stored)
        .Field("copyToFramebuffer", &KawaseBlurSettings::copyToFramebuffer, Stored)
        .Field("targetName", &KawaseBlurSettings::targetName, Stored);
}

void KawaseBlur::Describe(Class<KawaseBlur, RendererFeature>& type) {
    type.Field("settings", &KawaseBlur::settings, Stored);
}

const Described<KawaseBlurSettings> kKawaseBlurSettings("KawaseBlur.KawaseBlurSettings");
const Described<KawaseBlur> kKawaseBlur("KawaseBlur");

}  // namespace vorn
