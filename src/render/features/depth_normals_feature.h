// Draws the opaque renderers whose shader has a pass tagged "DepthOnly" with "Hidden/DepthNormals" before the
// camera's own opaque step, and publishes the picture of their view-space normals and depth as the global
// texture "_CameraDepthNormalsTexture".
#pragma once

#include "render/features/feature_steps.h"

namespace vorn {

class DepthNormalsFeature final : public PlainFeature {
public:
    class DepthNormalsPass final : public RenderPass {
    public:
        DepthNormalsPass(int point, DrawFilter filter);

        void Setup(const RenderTextureDescriptor& baseDescriptor, const RenderTargetHandle& handle);

        void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
        void Execute(RenderContext& context, const CameraData& camera) override;
        void FrameCleanup(CommandBuffer& commands) override;

        std::string profilerTag = "--DepthNormals Prepass";
        RenderTargetHandle depthAttachmentHandle;
        RenderTextureDescriptor descriptor;
        DrawFilter filter;
    };

    void Create() override;
    void AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) override;

    static void Describe(Class<DepthNormalsFeature, RendererFeature>& type);

private:
    std::unique_ptr<DepthNormalsPass> m_depthNormalsPass;
    RenderTargetHandle m_depthNormalsTexture;
};

}  // namespace vorn
