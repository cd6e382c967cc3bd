#include "render/features/image_effect_feature.h"

#include "base/types/class.h"

namespace vorn {

ImageEffectFeature::ImageEffectPass::ImageEffectPass(Ref<Material> effectMaterial)
    : material(std::move(effectMaterial)) {
    renderPassEvent = RenderPassEvent::kAfterTransparents;
    m_TemporaryColorTexture.Init("_ImageEffectTexture");
}

void ImageEffectFeature::ImageEffectPass::Execute(RenderContext& context, const CameraData& camera) {
    RenderTextureDescriptor descriptor = camera.target;
    descriptor.depthBits = 0;
    descriptor.samples = 1;
    RunPooled(context, profilerTag, [&](CommandBuffer& commands) {
        if (m_destination == RenderTargetHandle::CameraTarget()) {
            const PropertyId temporary(m_TemporaryColorTexture.id);
            commands.GetTemporaryRT(temporary, descriptor, FilterMode::Point);
            BlitThroughAndBack(commands, m_source, temporary, material, 0);
        } else {
            commands.Blit(m_source, m_destination.Identifier(), material, 0);
        }
    });
}

void ImageEffectFeature::ImageEffectPass::FrameCleanup(CommandBuffer& commands) {
    if (m_destination == RenderTargetHandle::CameraTarget()) {
        commands.ReleaseTemporaryRT(PropertyId(m_TemporaryColorTexture.id));
    }
}

void ImageEffectFeature::Create() {
    m_pass = std::make_unique<ImageEffectPass>(settings.imageEffectMaterial);
}

void ImageEffectFeature::AddRenderPasses(CameraRenderer& renderer, const CameraData&) {
    if (!HasMaterial(settings.imageEffectMaterial, "Missing ImageEffect Material")) return;
    m_pass->Setup(renderer.CameraColorTarget(), RenderTargetHandle::CameraTarget());
    renderer.EnqueuePass(*m_pass);
}

void ImageEffectSettings::Describe(Class<ImageEffectSettings>& type) {
    type.Field("imageEffectMaterial", &ImageEffectSettings::imageEffectMaterial, Stored);
}

void ImageEffectFeature::Describe(Class<ImageEffectFeature, RendererFeature>& type) {
    type.Field("settings", &ImageEffectFeature::settings, Stored);
}

const Described<ImageEffectSettings> kImageEffectSettings("ImageEffectFeature.ImageEffectSettings");
const Described<ImageEffectFeature> kImageEffectFeature("ImageEffectFeature");

}  // namespace vorn
