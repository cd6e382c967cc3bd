/*
 * Blurs the camera image by blitting it back and forth between two temporary textures, with a
 * larger sampling offset as the passes go on. Copy brings the settings into the pass, Configure
 * takes the two textures and Execute records the blits. The last blit either writes over the
 * source or leaves the result in a texture published under targetName.
 */
#include "render/features/kawase_blur.h"

#include "base/types/class.h"
#include "render/post_processing_utils.h"

namespace vorn {
namespace {

const PropertyId kFirst("tmpBlurRT1"), kSecond("tmpBlurRT2"), kOffset("_offset");

}  // namespace

void KawaseBlurPass::Copy(const KawaseBlurSettings& settings) {
    renderPassEvent = settings.renderPassEvent;
    passes = settings.blurPasses;
    downsample = settings.downsample;
    copyToFramebuffer = settings.copyToFramebuffer;
    // The string becomes a property id here, so Execute can publish the texture without handling
    // the name again.
    targetName = settings.targetName;
}

void KawaseBlurPass::Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) {
    // A downsample of 0 or less counts as 1, which also keeps the division from failing. With 4, a
    // 1920 by 1080 target gives textures of 480 by 270.
    const int divisor = std::max(downsample, 1);
    // Both get the same size, because Execute swaps their roles.
    for (const PropertyId name : {kFirst, kSecond}) {
        Take(commands, name, cameraTarget.width / divisor, cameraTarget.height / divisor);
        ConfigureTarget(name);
    }
}

void KawaseBlurPass::Execute(RenderContext& context, const CameraData&) {
    Run(context, [&](CommandBuffer& commands) {
        // Local copies, so that the swaps below leave the shared ids alone and each render starts
        // from the same texture.
        PropertyId first = kFirst, second = kSecond;
        commands.SetMaterialFloat(material, kOffset, 1.5f);
        commands.Blit(source(), first, material);
        // The first and last blits stand outside the loop, so it runs passes - 2 times. With 4
        // passes the offsets are 1.5, then 1.5 and 2.5 here, then 3.5; with 2 the loop is skipped
        // and both blits use 1.5.
        for (int pass = 1; pass <= passes - 2; ++pass) {
            commands.SetMaterialFloat(material, kOffset, 0.5f + static_cast<float>(pass));
            commands.Blit(first, second, material);
            // After the swap, first again names the newest result, which the next blit reads.
            std::swap(first, second);
        }
        commands.SetMaterialFloat(material, kOffset, static_cast<float>(passes) - 0.5f);
        if (copyToFramebuffer) {
            commands.Blit(first, source(), material);
        } else {
            // Which texture ends up published depends on the number of swaps: with 3 passes there
            // is one, and the result lands in tmpBlurRT1.
            commands.Blit(first, second, material);
            commands.SetGlobalTexture(targetName, second);
        }
    });
}

Ref<Material> KawaseBlur::MakeMaterial() const {
    return PostEffectUtils::CheckShaderAndCreateMaterial(settings.shader);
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
