/*
 * Draws a frame in two steps that the frame loop calls at its camera and overlay slots. The first
 * draws the cameras into the screen texture, directly or through a smaller buffer; the second
 * draws the overlay on top, copies the result to the window and presents it. Both do nothing while
 * no surface is open. The capture functions read the same screen texture, so the overlay is in
 * their picture only once the second step has run.
 */
#include "graphics/frame_renderer.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "base/immortal.h"
#include "base/profiler_markers.h"
#include "base/types/class.h"
#include "graphics/camera.h"
#include "host/surface.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

const ProfilerMarker kDrawingMarker("Drawing");
const ProfilerMarker kPresentMarker("Graphics.PresentAndSync");
const ProfilerMarker kWaitForPresentMarker("Gfx.WaitForPresent");

constexpr float kSmallestScale = 0.01f;

// Kept from frame to frame for their memory.
struct FrameLists {
    std::vector<Ref<Camera>> cameras;
    DrawQueue overlay;
};

void DrawCameras(RenderTexture& buffer) {
    // Runs even when there are no cameras, so the last frame's picture does not stay. The size of
    // 1 by 1 has no effect, since a clear uses only the target and the viewport.
    Graphics::Clear(RenderView::Flat(buffer, {1, 1}), kBlack);
    std::vector<Ref<Camera>>& cameras = Global<FrameLists>().cameras;
    Camera::CollectAll(cameras);
    for (const Ref<Camera>& camera : cameras) {
        // A camera with a texture of its own draws there at that texture's size, whatever the
        // buffer scale.
        Guarded([&] { camera->RenderInto(camera->targetTexture ? *camera->targetTexture : buffer); });
    }
    // Drops the references until the next frame, while the vector keeps its room.
    cameras.clear();
}

void DrawCamerasScaled(RenderTexture& screen, float scale) {
    const Vector2 size = screen.Size() * scale;
    // Rounds up, so a width of 1001 at a scale of 0.5 gives 501 pixels.
    const Ref<RenderTexture> buffer =
        RenderTexture::Borrow(ToInt(std::ceil(size.x)), ToInt(std::ceil(size.y)), RenderTexture::kDepthBits);
    DrawCameras(*buffer);
    Graphics::Blit(buffer, screen);
    RenderTexture::GiveBack(buffer);
}

void DrawOverlay(RenderTexture& screen) {
    const RenderView view = RenderView::Flat(screen, screen.Size());
    // No colour is passed, because the cameras' picture has to stay beneath the overlay.
    Graphics::Clear(view, std::nullopt);
    DrawQueue& queue = Global<FrameLists>().overlay;
    queue.Collect(nullptr);
    queue.Draw(view);
}

void Show(RenderTexture& screen) {
    const auto measured = kPresentMarker.Measure();
    Surface& surface = Surface::Current();
    screen.BindAsTarget();
    if (surface.IsVisible()) {
        // Only the draw side changes to the window's framebuffer; the screen texture bound above
        // stays the source of the copy.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The mask outlasts a draw, and the last pass may have left channels switched off.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), 0, 0, screen.Width(), screen.Height(),
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // With a window the swap waits for the display.
    const auto waiting = kWaitForPresentMarker.Measure();
    surface.Present();
}

void DrawFrame() {
    if (!Surface::IsOpen()) return;
    const auto measured = kDrawingMarker.Measure();
    RenderTexture& screen = RenderTexture::OfScreen();
    if (FrameRenderer::BufferScale() == 1) {
        DrawCameras(screen);
    } else {
        DrawCamerasScaled(screen, FrameRenderer::BufferScale());
    }
    RenderTexture::SetActive(nullptr);
}

void FinishFrame() {
    if (!Surface::IsOpen()) return;
    RenderTexture& screen = RenderTexture::OfScreen();
    DrawOverlay(screen);
    Show(screen);
    RenderTexture::SetActive(nullptr);
}

// The comma expression adds both handlers while statics are initialised, before any frame runs.
const bool kHooked =
    (FrameLoop::At(Slot::Cameras) += &DrawFrame, FrameLoop::At(Slot::Overlay) += &FinishFrame, true);

}  // namespace

void FrameRenderer::SetBufferScale(float scale) {
    s_bufferScale = Clamp(scale, kSmallestScale, 1);
}

Ref<Texture2D> FrameRenderer::Capture() {
    RenderTexture& screen = RenderTexture::OfScreen();
    const Ref<Texture2D> picture = New<Texture2D>(screen.Width(), screen.Height());
    std::vector<Color32> pixels = screen.Read({0, 0, screen.Width(), screen.Height()});
    // Blending leaves varying alpha in the screen texture, and the picture should be opaque.
    for (Color32& pixel : pixels) pixel.a = 255;
    std::memcpy(picture->Bytes().data(), pixels.data(), picture->Bytes().size());
    return picture;
}

void FrameRenderer::CaptureInto(RenderTexture& target) {
    RenderTexture& screen = RenderTexture::OfScreen();
    // Starts at the top with a height of -1, so a height of 0.25 in the target reads the screen at
    // 0.75.
    Graphics::BlitArea(&screen, {0, 1, 1, -1}, target, Rect::Between({}, target.Size()));
}

void FrameRenderer::Describe(Class<FrameRenderer>& type) {
    type.Function("Capture", &Capture).Variable("bufferScale", &BufferScale, &SetBufferScale);
}

const Described<FrameRenderer> kFrameRenderer("Engine.FrameRenderer");

}  // namespace vorn
