// How a camera renders. Its steps, in order: the main light's shadow map; the passes before rendering and the
// pre-passes, with the depth-normals that a pass asks for; the clear; the opaque renderers; the transparent
// ones; the post-processing of the volumes; the image callbacks of the camera's components; and, between
// these, the passes that the features of the present quality level's renderer configuration enqueue at each
// point. Everything draws through Graphics, so one path carries every draw. A camera that needs none of
// this draws straight into its target.
#pragma once

#include "graphics/pipeline/quality_settings.h"
#include "scene/behaviour.h"

namespace vorn {

class Camera;
class DrawQueue;
struct Replacement;

// A component on a camera's object that hears of its renders. Those that are enabled run in the order they
// were made.
class ImageEffect : public Behaviour {
public:
    // Before the camera renders.
    virtual void OnPreRender() {}
    // The camera's image, and what it must write into the destination. The two differ.
    virtual void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;

protected:
    ImageEffect();
    ~ImageEffect() override;
};

class RenderPipeline {
public:
    RenderPipeline() = delete;

    // Collects what the camera sees into the queue, and draws it into the target; with a replacement, as that
    // gives it. A render with a replacement draws no shadow map unless a pass asks for one.
    static void Render(Camera& camera, RenderTexture& target, DrawQueue& visible,
                       const Replacement* replacement = nullptr);
};

}  // namespace vorn
