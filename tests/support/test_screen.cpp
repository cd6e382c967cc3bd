/*
 * Sets up an off-screen frame and reads it back for tests. The pixel queries read the screen's
 * render texture, with areas rounded to whole pixels first, and the caller's predicate decides
 * which pixels count. Pictures are saved from the renderer's capture of the frame as PNG files.
 */
#include "support/test_screen.h"

#include <ostream>

#include "base/files.h"
#include "graphics/frame_renderer.h"
#include "graphics/render_texture.h"
#include "host/screen.h"
#include "host/surface.h"

namespace vorn {

TestScreen::TestScreen(int width, int height) {
    Screen::SetSize(width, height);
    // The result is dropped, as the call is made for its effect. It comes after the size has been
    // set.
    Surface::Current();
}

Color32 TestScreen::Pixel(int x, int y) {
    return RenderTexture::OfScreen().Read({x, y, 1, 1}).front();
}

int TestScreen::CountPixels(Rect area, const std::function<bool(Color32)>& counts) {
    return static_cast<int>(
        std::ranges::count_if(RenderTexture::OfScreen().Read(PixelArea::Nearest(area)), counts));
}

Rect TestScreen::BoundsOf(Rect area, const std::function<bool(Color32)>& counts) {
    const PixelArea pixels = PixelArea::Nearest(area);
    const std::vector<Color32> read = RenderTexture::OfScreen().Read(pixels);
    // The bounds start inside out, so that the first pixel that counts sets all four. With none,
    // right stays at -1, which is the test for an empty result below.
    int left = pixels.width, bottom = pixels.height, right = -1, top = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // The rows lie one after another: in an area 10 pixels wide, x 3 of row 2 is at index
            // 23.
            if (!counts(read[y * pixels.width + x])) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    if (right < 0) return {static_cast<float>(pixels.x), static_cast<float>(pixels.y), 0, 0};
    // Both ends belong to the rectangle, hence the 1: columns 3 to 7 are 5 wide. The area's own
    // corner is added to get back to screen pixels.
    return {static_cast<float>(pixels.x + left), static_cast<float>(pixels.y + bottom),
            static_cast<float>(right - left + 1), static_cast<float>(top - bottom + 1)};
}

void TestScreen::Save(const std::string& path) {
    ReplaceFile(path, FrameRenderer::Capture()->EncodePng());
}

void TestScreen::Keep(std::string_view name) {
    if (const char* folder = std::getenv("VORN_PICTURES")) Save(fmt::format("{}/{}", folder, name));
}

bool IsNear(Color32 pixel, Color32 expected, int tolerance) {
    // The channels are bytes that widen to int when subtracted, so 10 - 12 gives -2 and does not
    // wrap round.
    return std::ranges::all_of(
        std::array{pixel.r - expected.r, pixel.g - expected.g, pixel.b - expected.b, pixel.a - expected.a},
        [&](int difference) { return std::abs(difference) <= tolerance; });
}

std::string SolidPng(int width, int height, Color32 color) {
    const Ref<Texture2D> texture = New<Texture2D>(width, height);
    texture->SetPixels(std::vector(width * height, color.ToColor()));
    return texture->EncodePng();
}

// GoogleTest finds this by its name and uses it to show a colour in a failed expectation.
void PrintTo(Color32 color, std::ostream* stream) {
    *stream << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace vorn
