// The pattern of a feature of one material: every pass of it over the camera image.
#pragma once

#include "render/features/feature_steps.h"

namespace vorn {

struct TemplateCustomSettings {
    static void Describe(Class<TemplateCustomSettings>& type);
    bool operator==(const TemplateCustomSettings&) const = default;

    Ref<Shader> shader;
    int renderPassEvent = RenderPassEvent::kAfterTransparents;
};

class TemplateCustomFeature final : public FeatureWith<TemplateCustomSettings> {
public:
    class CustomRenderPass final : public RenderPass {
    public:
        CustomRenderPass(int point, Ref<Material> material);

        void Setup(const RenderTargetIdentifier& source) { m_source = source; }
        const RenderTargetIdentifier& source() const { return m_source; }

        void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
        void Execute(RenderContext& context, const CameraData& camera) override;
        void FrameCleanup(CommandBuffer& commands) override;

        std::string profilerTag = "TemplateCustomFeaturePass";
        Ref<Material> material;

    private:
        RenderTargetIdentifier m_source;
    };

    void Create() override;
    void AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) override;

    static void Describe(Class<TemplateCustomFeature, RendererFeature>& type);

private:
    std::unique_ptr<CustomRenderPass> m_ScriptablePass;
};

}  // namespace vorn
