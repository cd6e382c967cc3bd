// The pattern of a feature of one material: every pass of it over the camera image.
#pragma once

#include "render/features/feature_steps.h"

namespace vorn {

struct TemplateCustomSettings {
    static void Describe(Class<TemplateCustomSettings>& type);
    bool operator==(const TemplateCustomSettings&) const = default;

    Ref<Shader> shader;
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterTransparents;
};

// The pass of one render.
class TemplateCustomPass final : public ImagePass {
public:
    TemplateCustomPass() : ImagePass("TemplateCustomFeaturePass") {}

    void Copy(const TemplateCustomSettings& settings) { renderPassEvent = settings.renderPassEvent; }

    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
    void Execute(RenderContext& context, const CameraData& camera) override;
};

class TemplateCustomFeature final : public MaterialFeature<TemplateCustomSettings, TemplateCustomPass> {
public:
    using CustomRenderPass = TemplateCustomPass;

    TemplateCustomFeature() : MaterialFeature("Missing Material") {}

    static void Describe(Class<TemplateCustomFeature, RendererFeature>& type);

private:
    Ref<Material> MakeMaterial() const override;
};

}  // namespace vorn
