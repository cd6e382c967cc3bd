// A cheap bloom for the camera named "FrontCamera": a thresholded box-filtered chain down, tent upsamples
// added back up, and the sum laid over the image.
#pragma once

#include "render/features/feature_steps.h"

namespace vorn {

struct FastBloomSettings {
    static void Describe(Class<FastBloomSettings>& type);
    bool operator==(const FastBloomSettings&) const = default;

    int renderPassEvent = RenderPassEvent::kAfterTransparents;
    Ref<Shader> shader;
    std::string targetCameraName = "FrontCamera";
    float intensity = 1;
    int iterations = 3;
    float threshold = 1;
    float softThreshold = 0.5f;
    bool debug = false;
};

class FastBloom final : public FeatureWith<FastBloomSettings> {
public:
    class CustomRenderPass final : public RenderPass {
    public:
        static constexpr int BoxDownPrefilterPass = 0, BoxDownPass = 1, BoxUpPass = 2, ApplyBloomPass = 3,
                             DebugBloomPass = 4;
        static constexpr int kMostLevels = 16;

        CustomRenderPass(const FastBloomSettings& settings, Ref<Material> material);

        void Setup(const RenderTargetIdentifier& source) { m_source = source; }
        const RenderTargetIdentifier& source() const { return m_source; }
        // How many levels this frame has: at most the iterations, and none under 4 pixels high to start from.
        int LevelCount() const;

        void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
        void Execute(RenderContext& context, const CameraData& camera) override;
        void FrameCleanup(CommandBuffer& commands) override;

        std::string profilerTag = "FastBloomPass";
        Ref<Material> material;
        float intensity, threshold, softThreshold;
        int iterations;
        bool debug;
        std::array<int, kMostLevels> tmpIds;
        std::array<RenderTargetIdentifier, kMostLevels> tmpRTs;
        RenderTargetIdentifier tmpRT1, tmpRT2;

    private:
        RenderTargetIdentifier m_source;
    };

    void Create() override;
    void AddRenderPasses(CameraRenderer& renderer, const CameraData& camera) override;

    static void Describe(Class<FastBloom, RendererFeature>& type);

private:
    std::unique_ptr<CustomRenderPass> m_ScriptablePass;
};

}  // namespace vorn
