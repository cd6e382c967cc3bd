// Draws the opaque renderers whose shader has a pass tagged "DepthOnly" with "Hidden/DepthNormals" before the
// camera's own opaque step, and publishes the picture of their view-space normals and depth as the global
// texture "_CameraDepthNormalsTexture".
#pragma once

#include "render/features/feature_steps.h"

namespace vorn {

// The pass of one render.
class DepthNormalsFeaturePass final : public FeaturePass {
public:
    DepthNormalsFeaturePass();

    // The camera's target description, and the handle of the texture to draw.
    void Setup(const RenderTextureDescriptor& baseDescriptor, const TemporaryTarget& handle);

    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
    void Execute(RenderContext& context, const CameraData& camera) override;

    TemporaryTarget depthAttachmentHandle;
    RenderTextureDescriptor descriptor;
    DrawFilter filter;
};

class DepthNormalsFeature final : public PlainFeature {
public:
    using DepthNormalsPass = DepthNormalsFeaturePass;

    void Create() override;
    void AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) override;

    static void Describe(Class<DepthNormalsFeature, RendererFeature>& type);

private:
    Ref<Material> m_material;
    TemporaryTarget m_depthNormalsTexture;
    PassPerRender<DepthNormalsPass> m_passes;
};

}  // namespace vorn
