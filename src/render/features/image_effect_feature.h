// Runs one material's first pass over the whole camera image.
#pragma once

#include "render/features/feature_steps.h"

namespace vorn {

struct ImageEffectSettings {
    static void Describe(Class<ImageEffectSettings>& type);
    bool operator==(const ImageEffectSettings&) const = default;

    Ref<Material> imageEffectMaterial;
};

class ImageEffectFeature final : public FeatureWith<ImageEffectSettings> {
public:
    class ImageEffectPass final : public RenderPass {
    public:
        explicit ImageEffectPass(Ref<Material> material);

        void Setup(const RenderTargetIdentifier& source, const RenderTargetHandle& destination) {
            m_source = source;
            m_destination = destination;
        }
        const RenderTargetIdentifier& source() const { return m_source; }
        const RenderTargetHandle& destination() const { return m_destination; }

        void Execute(RenderContext& context, const CameraData& camera) override;
        void FrameCleanup(CommandBuffer& commands) override;

        std::string profilerTag = "_ImageEffectPass";
        Ref<Material> material;
        RenderTargetHandle m_TemporaryColorTexture;

    private:
        RenderTargetIdentifier m_source;
        RenderTargetHandle m_destination;
    };

    void Create() override;
    void AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) override;

    static void Describe(Class<ImageEffectFeature, RendererFeature>& type);

private:
    std::unique_ptr<ImageEffectPass> m_pass;
};

}  // namespace vorn
