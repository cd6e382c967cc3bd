// One step that a renderer feature adds to a camera's frame, at a numbered point of it. For each camera that
// it is added to, the pipeline configures it, runs it and cleans up after it once that camera is done.
#pragma once

#include "graphics/pipeline/command_buffer.h"

namespace vorn {

class Camera;
class RenderContext;

// The points of a camera's frame at which passes run, in order. A pass at a point runs after the pipeline's
// own step of that point, and passes at one point run in the order they were added. A point between two of
// these, as a number, runs between them.
enum class RenderPassEvent : int {
    BeforeRendering = 0,
    BeforePrepasses = 150,
    AfterPrepasses = 200,
    BeforeOpaques = 250,
    AfterOpaques = 300,
    AfterSky = 400,
    BeforeTransparents = 450,
    AfterTransparents = 500,
    BeforePostProcessing = 550,
    AfterPostProcessing = 600,
    AfterRendering = 1000,
};

// What a pass reads that the pipeline makes for it: the scene's depth as "_DepthTexture" once the opaque
// renderers have drawn, the view-space normals and depth of the opaque renderers as
// "_CameraDepthNormalsTexture" before the opaque renderers, and the main light's shadow map. Flags.
enum class PassInput : int { None = 0, Depth = 1, DepthNormals = 2, Shadows = 4 };

constexpr PassInput operator|(PassInput a, PassInput b) {
    return static_cast<PassInput>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Has(PassInput inputs, PassInput input) {
    return (static_cast<int>(inputs) & static_cast<int>(input)) != 0;
}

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

    // What it needs the pipeline to make for it, whichever features the camera has besides.
    void ConfigureInput(PassInput inputs) { m_inputs = inputs; }
    PassInput Inputs() const { return m_inputs; }

    void ConfigureTarget(const TargetName& target) { m_target = target; }
    void ConfigureClear(bool depth, bool color, Color background) { m_clear = {depth, color, background}; }
    const TargetName& Target() const { return m_target; }
    const std::optional<CommandBuffer::ClearTarget>& ClearOnStart() const { return m_clear; }
    // For the pipeline, before Configure.
    void ResetTarget() {
        m_target = {};
        m_clear.reset();
    }

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterTransparents;

private:
    PassInput m_inputs = PassInput::None;
    TargetName m_target;
    std::optional<CommandBuffer::ClearTarget> m_clear;
};

}  // namespace vorn
