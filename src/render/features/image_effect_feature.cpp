/*
 * Runs pass 0 of a material over the camera image for one render. The temporary texture is
 * described from the camera's target but taken only when ToCameraTarget() holds, while its id goes
 * to the blit either way.
 */
#include "render/features/image_effect_feature.h"

#include "base/types/class.h"

namespace vorn {

ImageEffectFeaturePass::ImageEffectFeaturePass() : DestinationPass("_ImageEffectPass") {
    m_temporaryColour.Init("_ImageEffectTexture");
}

void ImageEffectFeaturePass::Execute(RenderContext& context, const CameraData& camera) {
    RenderTextureDescriptor descriptor = camera.target;
    // The temporary carries only colour, so it needs neither a depth buffer nor more than one
    // sample per pixel.
    descriptor.depthBits = 0;
    descriptor.samples = 1;
    const PropertyId temporary(m_temporaryColour.id);
    Run(context, [&](CommandBuffer& commands) {
        // Taken inside the recorded commands, ahead of the blit that is given its id.
        if (ToCameraTarget()) Take(commands, temporary, descriptor, FilterMode::Point);
        BlitToDestination(commands, temporary, 0);
    });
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
