// A Kawase blur of the camera image: each blit takes four taps at a growing offset, so a few cheap passes at
// a reduced size give a wide blur. It writes the image back, or publishes it under a name.
#pragma once

#include "render/features/feature_steps.h"

namespace vorn {

struct KawaseBlurSettings {
    static void Describe(Class<KawaseBlurSettings>& type);
    bool operator==(const KawaseBlurSettings&) const = default;

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterTransparents;
    Ref<Shader> shader;
    int blurPasses = 2;
    int downsample = 1;
    bool copyToFramebuffer = true;
    std::string targetName = "_blurTexture";
};

// The pass of one render.
class KawaseBlurPass final : public ImagePass {
public:
    KawaseBlurPass() : ImagePass("--KawaseBlurPass") {}

    void Copy(const KawaseBlurSettings& settings);

    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
    void Execute(RenderContext& context, const CameraData& camera) override;

    int passes = 2;
    int downsample = 1;
    bool copyToFramebuffer = true;
    PropertyId targetName = "_blurTexture";
};

class KawaseBlur final : public MaterialFeature<KawaseBlurSettings, KawaseBlurPass> {
public:
    using CustomRenderPass = KawaseBlurPass;

    KawaseBlur() : MaterialFeature("Missing Material") {}

    static void Describe(Class<KawaseBlur, RendererFeature>& type);

private:
    Ref<Material> MakeMaterial() const override;
};

}  // namespace vorn
