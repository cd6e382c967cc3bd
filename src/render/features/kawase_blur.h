// A Kawase blur of the camera image: each blit takes four taps at a growing offset, so a few cheap passes at
// a reduced size give a wide blur. It writes the image back, or publishes it under a name.
#pragma once

#include "render/features/feature_steps.h"

namespace vorn {

struct KawaseBlurSettings {
    static void Describe(Class<KawaseBlurSettings>& type);
    bool operator==(const KawaseBlurSettings&) const = default;

    int renderPassEvent = RenderPassEvent::kAfterTransparents;
    Ref<Shader> shader;
    int blurPasses = 2;
    int downsample = 1;
    bool copyToFramebuffer = true;
    std::string targetName = "_blurTexture";
};

class KawaseBlur final : public FeatureWith<KawaseBlurSettings> {
public:
    class CustomRenderPass final : public RenderPass {
    public:
        CustomRenderPass(const KawaseBlurSettings& settings, Ref<Material> material);

        void Setup(const RenderTargetIdentifier& source) { m_source = source; }
        const RenderTargetIdentifier& source() const { return m_source; }

        void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
        void Execute(RenderContext& context, const CameraData& camera) override;
        void FrameCleanup(CommandBuffer& commands) override;

        std::string profilerTag = "--KawaseBlurPass";
        Ref<Material> blurMaterial;
        int passes;
        int downsample;
        bool copyToFramebuffer;
        PropertyId targetName;

    private:
        RenderTargetIdentifier m_source;
    };

    void Create() override;
    void AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) override;

    static void Describe(Class<KawaseBlur, RendererFeature>& type);

private:
    std::unique_ptr<CustomRenderPass> m_ScriptablePass;
};

}  // namespace vorn
