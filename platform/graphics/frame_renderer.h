// Draws each frame while a surface is open: the cameras by depth, then the overlay.
#pragma once

#include "graphics/render_texture.h"
#include "graphics/texture_2d.h"

namespace vorn {

class FrameRenderer {
public:
    FrameRenderer() = delete;

    // Cameras draw to the screen through a buffer of this fraction of its width and height. The overlay does
    // not.
    static float BufferScale() { return s_bufferScale; }
    static void SetBufferScale(float scale);

    // What the screen shows, which at the end of a frame is that frame.
    static Ref<Texture2D> Capture();
    // Copies what the screen shows, with its interface, over the target, with the top row first as a phone's
    // capture lays it: read back from the bottom, the rows come top first. The target need not be the
    // screen's size.
    static void CaptureInto(RenderTexture& target);

    static void Describe(Class<FrameRenderer>& type);

private:
    static inline float s_bufferScale = 1;
};

}  // namespace vorn
