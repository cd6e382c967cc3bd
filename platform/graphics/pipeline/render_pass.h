// One step that a renderer feature adds to a camera's frame, at a numbered point of it. For each camera that
// it is added to, the pipeline configures it, runs it and cleans up after it once that camera is done.
#pragma once

#include "graphics/pipeline/command_buffer.h"

namespace vorn {

class Camera;
class RenderContext;

// The points of a camera's frame at which passes run, in order. A pass at a point runs after the pipeline's
// own step of that point, and passes at one point run in the order they were added.
struct RenderPassEvent {
    static constexpr int kBeforeRendering = 0;
    static constexpr int kBeforePrepasses = 150;
    static constexpr int kAfterPrepasses = 200;
    static constexpr int kBeforeOpaques = 250;
    static constexpr int kAfterOpaques = 300;
    static constexpr int kAfterSky = 400;
    static constexpr int kBeforeTransparents = 450;
    static constexpr int kAfterTransparents = 500;
    static constexpr int kBeforePostProcessing = 550;
    static constexpr int kAfterPostProcessing = 600;
    static constexpr int kAfterRendering = 1000;
};

// What a camera renders with this frame.
struct CameraData {
    Camera* camera;
    // Of its colour target: its size after the render scale, its format and samples.
    RenderTextureDescriptor target;
    bool isOverlay = false;
    bool postProcessing = false;
};

class RenderPass {
public:
    virtual ~RenderPass() = default;

    // Takes its temporaries and chooses its target. The camera's target unless it says otherwise.
    virtual void Configure(CommandBuffer& /*commands*/, const RenderTextureDescriptor& /*cameraTarget*/) {}
    virtual void Execute(RenderContext& context, const CameraData& camera) = 0;
    // Gives back what Configure took.
    virtual void FrameCleanup(CommandBuffer& /*commands*/) {}

    void ConfigureTarget(const TargetName& target) { m_target = target; }
    void ConfigureClear(bool depth, bool color, Color background) { m_clear = {depth, color, background}; }
    const TargetName& Target() const { return m_target; }
    const std::optional<CommandBuffer::ClearTarget>& ClearOnStart() const { return m_clear; }
    // For the pipeline, before Configure.
    void ResetTarget() {
        m_target = {};
        m_clear.reset();
    }

    int renderPassEvent = RenderPassEvent::kAfterTransparents;

private:
    TargetName m_target;
    std::optional<CommandBuffer::ClearTarget> m_clear;
};

}  // namespace vorn
