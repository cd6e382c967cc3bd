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
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterTransparents;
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
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterTransparents;
    float outlineThickness = 1;
    float depthSensitivity = 1;
    float normalsSensitivity = 1;
    float colorSensitivity = 1;
    Color outlineColor = kBlack;
    int edgesOnly = 0;
};

// The pass of one render, for either: its inputs come from its copy of the settings, and it asks the pipeline
// for the depth-normals texture that it reads.
template <class Settings>
class OutlinePassOf : public DestinationPass {
public:
    explicit OutlinePassOf(std::string tag) : DestinationPass(std::move(tag)) {
        ConfigureInput(PassInput::DepthNormals);
    }

    void Copy(const Settings& copied) {
        renderPassEvent = copied.renderPassEvent;
        settings = copied;
    }

    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
    void Execute(RenderContext& context, const CameraData& camera) override;

    Settings settings;
};

class DepthBoundOutlinePass final : public OutlinePassOf<DepthBoundOutlineSettings> {
public:
    DepthBoundOutlinePass() : OutlinePassOf("OutlineWithDepthBoundPass") {}
};

class DepthNormalColorOutlinePass final : public OutlinePassOf<DepthNormalColorOutlineSettings> {
public:
    DepthNormalColorOutlinePass() : OutlinePassOf("OutlineWithDepthNormalColorPass") {}
};

class OutlineWithDepthBound final : public MaterialFeature<DepthBoundOutlineSettings, DepthBoundOutlinePass> {
public:
    using OutlineSettings = DepthBoundOutlineSettings;
    using OutlinePass = DepthBoundOutlinePass;

    OutlineWithDepthBound() : MaterialFeature("Missing Outline Material") {}

    static void Describe(Class<OutlineWithDepthBound, RendererFeature>& type);

private:
    Ref<Material> MakeMaterial() const override;
    bool Draws(const CameraData& camera) const override;
};

class OutlineWithDepthNormalColor final
    : public MaterialFeature<DepthNormalColorOutlineSettings, DepthNormalColorOutlinePass> {
public:
    using OutlineSettings = DepthNormalColorOutlineSettings;
    using OutlinePass = DepthNormalColorOutlinePass;

    OutlineWithDepthNormalColor() : MaterialFeature("Missing Outline Material") {}

    static void Describe(Class<OutlineWithDepthNormalColor, RendererFeature>& type);

private:
    Ref<Material> MakeMaterial() const override;
    bool Draws(const CameraData& camera) const override;
};

}  // namespace vorn
