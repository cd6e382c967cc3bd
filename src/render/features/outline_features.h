// Outlines drawn over the camera's image from the edges of its depth, and for the second also of its normals
// and colours, found with Sobel filters on the depth-normals texture and the image.
#pragma once

#include "render/features/feature_steps.h"

namespace vorn {

// The settings of the outline of the camera named "FrontCamera".
struct DepthBoundOutlineSettings {
    static void Describe(Class<DepthBoundOutlineSettings>& type);
    bool operator==(const DepthBoundOutlineSettings&) const = default;

    Ref<Shader> shader;
    Ref<Material> material;
    int renderPassEvent = RenderPassEvent::kAfterTransparents;
    std::string targetCameraName = "FrontCamera";
    float outlineThickness = 1;
    float depthSensitivity = 1;
    Color outlineColor = kBlack;
    float heightBound = 0.1f;
    int edgesOnly = 0;
};

// The settings of the outline of base cameras.
struct DepthNormalColorOutlineSettings {
    static void Describe(Class<DepthNormalColorOutlineSettings>& type);
    bool operator==(const DepthNormalColorOutlineSettings&) const = default;

    Ref<Shader> shader;
    Ref<Material> material;
    int renderPassEvent = RenderPassEvent::kAfterTransparents;
    float outlineThickness = 1;
    float depthSensitivity = 1;
    float normalsSensitivity = 1;
    float colorSensitivity = 1;
    Color outlineColor = kBlack;
    int edgesOnly = 0;
};

// The pass of both: its inputs come from a copy of the settings.
template <class Settings>
class OutlinePass final : public RenderPass {
public:
    OutlinePass(std::string tag, const Settings& settings, Ref<Material> material);

    void Setup(const RenderTargetIdentifier& source, const RenderTargetHandle& destination) {
        m_source = source;
        m_destination = destination;
    }
    const RenderTargetIdentifier& source() const { return m_source; }
    const RenderTargetHandle& destination() const { return m_destination; }

    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
    void Execute(RenderContext& context, const CameraData& camera) override;
    void FrameCleanup(CommandBuffer& commands) override;

    std::string profilerTag;
    Ref<Material> material;
    Settings settings;

private:
    RenderTargetIdentifier m_source;
    RenderTargetHandle m_destination;
};

class OutlineWithDepthBound final : public FeatureWith<DepthBoundOutlineSettings> {
public:
    using OutlineSettings = DepthBoundOutlineSettings;

    void Create() override;
    void AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) override;

    static void Describe(Class<OutlineWithDepthBound, RendererFeature>& type);

private:
    std::unique_ptr<OutlinePass<OutlineSettings>> m_outlinePass;
};

class OutlineWithDepthNormalColor final : public FeatureWith<DepthNormalColorOutlineSettings> {
public:
    using OutlineSettings = DepthNormalColorOutlineSettings;

    void Create() override;
    void AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) override;

    static void Describe(Class<OutlineWithDepthNormalColor, RendererFeature>& type);

private:
    std::unique_ptr<OutlinePass<OutlineSettings>> m_outlinePass;
};

}  // namespace vorn
