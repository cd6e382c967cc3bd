// A cheap bloom for the camera named "FrontCamera": a thresholded box-filtered chain down, tent upsamples
// added back up, and the sum laid over the image.
#pragma once

#include "render/features/feature_steps.h"

namespace vorn {

struct FastBloomSettings {
    static void Describe(Class<FastBloomSettings>& type);
    bool operator==(const FastBloomSettings&) const = default;

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterTransparents;
    Ref<Shader> shader;
    std::string targetCameraName = "FrontCamera";
    float intensity = 1;
    int iterations = 3;
    float threshold = 1;
    float softThreshold = 0.5f;
    bool debug = false;
};

// The pass of one render.
class FastBloomPass final : public ImagePass {
public:
    static constexpr int BoxDownPrefilterPass = 0, BoxDownPass = 1, BoxUpPass = 2, ApplyBloomPass = 3,
                         DebugBloomPass = 4, CopyAtCentresPass = 5;
    static constexpr int kMostLevels = 16;

    FastBloomPass() : ImagePass("FastBloomPass") { tmpIds.fill(TargetName::kCameraTarget); }

    void Copy(const FastBloomSettings& settings);
    // How many levels this frame has: at most the iterations, and none under 4 pixels high to start from.
    int LevelCount() const;

    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
    void Execute(RenderContext& context, const CameraData& camera) override;

    float intensity = 1, threshold = 1, softThreshold = 0.5f;
    int iterations = 3;
    bool debug = false;
    // The levels of this render: their names' numbers, the camera's target (-1) in the slots without one.
    std::array<int, kMostLevels> tmpIds;
    std::array<TargetName, kMostLevels> tmpRTs;
    // The pair of the upsample chain.
    TargetName tmpRT1, tmpRT2;
};

class FastBloom final : public MaterialFeature<FastBloomSettings, FastBloomPass> {
public:
    using CustomRenderPass = FastBloomPass;

    FastBloom() : MaterialFeature("Missing Material") {}

    static void Describe(Class<FastBloom, RendererFeature>& type);

private:
    Ref<Material> MakeMaterial() const override;
    bool Draws(const CameraData& camera) const override;
};

}  // namespace vorn
