/*
 * Turns a frame or a render target into pixels that the processor can work on, and back into
 * textures and PNG files. In the blur effect a routine captures at the end of a frame, and the
 * result stays in screenShot, which the keys then reduce or blur further, step upon step. Each
 * change passes through WriteAndShow, so the image and the file follow the same picture. SceneShot
 * shares the read-back helpers, but neither flips nor filters what it saves.
 */
#include "render/screen_shot_blur.h"

#include "base/files.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "graphics/frame_renderer.h"
#include "host/application.h"
#include "host/input.h"
#include "host/screen.h"
#include "uikit/drawing/raw_image.h"

namespace vorn {
namespace {

// The weights add up to 273, the divisor below, so an even area keeps its colour: 273 * 200 / 273
// = 200. A change to the table needs a new sum.
constexpr int kKernel[5][5] = {
    {1, 4, 7, 4, 1}, {4, 16, 26, 16, 4}, {7, 26, 41, 26, 7}, {4, 16, 26, 16, 4}, {1, 4, 7, 4, 1}};
constexpr int kKernelSum = 273;
constexpr int kKeyDownSize = 4;

// Relies on the key codes of the digits being equal to their character codes.
KeyCode Digit(char digit) {
    return static_cast<KeyCode>(digit);
}

// The active target is put back however the reading ends.
std::vector<Color32> ReadWhole(const Ref<RenderTexture>& target) {
    const Ref<RenderTexture> active = RenderTexture::Active();
    // Set up before the target is switched, so that an exception from the reading also restores
    // the old one.
    const ScopeExit restored([&] { RenderTexture::SetActive(active); });
    RenderTexture::SetActive(target);
    return target->Read({0, 0, target->Width(), target->Height()});
}

// Expects at least width * height pixels, stored row by row: in a picture 4 wide, the pixel (1, 2)
// is at 2 * 4 + 1 = 9.
Ref<Texture2D> PictureOf(int width, int height, const std::vector<Color32>& pixels) {
    const Ref<Texture2D> picture = New<Texture2D>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture->SetPixel32(x, y, pixels[y * width + x]);
    }
    picture->Apply();
    return picture;
}

}  // namespace

// The object's own image comes first, then one in its children, switched off or not. If neither is
// found, an image assigned beforehand stays.
void ScreenShotBlurEffect::Awake() {
    Ref<RawImage> found = GetSceneObject().GetComponent<RawImage>();
    if (!found) found = GetSceneObject().GetComponentInChildren<RawImage>(Include::Inactive);
    if (found) rawImage = found;
    SetShown(false);
}

void ScreenShotBlurEffect::OnEnable() {
    // Hidden before the capture, or the previous picture would be part of the new one.
    SetShown(false);
    StartRoutine(ScreenShotWithUI(true));
}

void ScreenShotBlurEffect::SetShown(bool shown) const {
    if (rawImage) rawImage->SetEnabled(shown);
}

Routine ScreenShotBlurEffect::ScreenShotWithUI(bool process) {
    Log::Info("@@ScreenShotWithUI");
    co_await EndOfFrame();
    // The screen is never less than a pixel each way, even for a window that reports no size.
    const int w = Screen::Width(), h = Screen::Height();
    const Ref<RenderTexture> capture =
        RenderTexture::Borrow({.width = w, .height = h, .depthBits = 24, .sRGB = true});
    // The guard lives as long as the routine's frame, so the target goes back on an exception too.
    // The pixels have been copied out by then.
    const ScopeExit released([&] { RenderTexture::GiveBack(capture); });
    FrameRenderer::CaptureInto(*capture);
    screenShot = PictureOf(w, h, ReadWhole(capture));
    // Done outside the condition below, so that an unprocessed capture is turned over as well.
    FlipTextureVertically(*screenShot);
    if (process) {
        // Reducing first makes the blur both cheaper and wider: by 8, a 1920 x 1080 frame becomes
        // 240 x 135, and the table's reach of 2 pixels then spans 16 of the screen's.
        screenShot = DownSampling(*screenShot, downSampleSize);
        for (int pass = 0; pass < blurPass; ++pass) ApplyGaussianBlur(*screenShot);
    }
    WriteAndShow();
}

void ScreenShotBlurEffect::Show(const Ref<Texture2D>& picture) {
    if (rawImage) rawImage->SetTexture(picture);
}

// The texture is set first and the image switched on last, after the write has either succeeded or
// been logged. Encoding is inside the try as well, so its exceptions do not stop the picture from
// appearing.
void ScreenShotBlurEffect::WriteAndShow() {
    Show(screenShot);
    try {
        ReplaceFile(kFileName, screenShot->EncodePng());
    } catch (const std::exception& error) {
        Log::Error("@@ScreenShotWithUI: {} was not written: {}", kFileName, error.what());
    }
    SetShown(true);
}

Ref<Texture2D> ScreenShotBlurEffect::DownSampling(const Texture2D& picture, int size) {
    size = std::max(size, 1);
    const int W = picture.Width(), H = picture.Height();
    const int w = std::max(W / size, 1), h = std::max(H / size, 1);
    const Ref<Texture2D> reduced = New<Texture2D>(w, h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // With a size of 8 the samples fall on columns 4, 12, 20 and so on. The limit matters
            // when the picture is smaller than a block: 3 pixels wide, it gives column 2 instead
            // of 4.
            const int column = std::min(size / 2 + size * i, W - 1);
            const int row = std::min(size / 2 + size * j, H - 1);
            reduced->SetPixel32(i, j, picture.GetPixel32(column, row));
        }
    }
    reduced->Apply();
    return reduced;
}

// Results gather in a buffer of their own and are written back at the end, because each pixel
// needs its neighbours' values from before the pass. The work is 25 reads a pixel.
void ScreenShotBlurEffect::ApplyGaussianBlur(Texture2D& picture) {
    const int W = picture.Width(), H = picture.Height();
    std::vector<Color32> blurred(static_cast<std::size_t>(W) * H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const Color32 pixel =
                        picture.GetPixel32(std::clamp(x + dx, 0, W - 1), std::clamp(y + dy, 0, H - 1));
                    const int weight = kKernel[dy + 2][dx + 2];
                    sum[0] += weight * pixel.r;
                    sum[1] += weight * pixel.g;
                    sum[2] += weight * pixel.b;
                    sum[3] += weight * pixel.a;
                }
            }
            // The largest sum is 273 * 255 = 69615, so the quotient fits in a byte. The division
            // rounds down, which can cost a channel part of a level in each pass.
            const auto channel = [&](int index) {
                return static_cast<std::uint8_t>(sum[index] / kKernelSum);
            };
            blurred[y * W + x] = {channel(0), channel(1), channel(2), channel(3)};
        }
    }
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) picture.SetPixel32(x, y, blurred[y * W + x]);
    }
    picture.Apply();
}

// Swaps rows from the outside inwards and stops at half the height, as going on would swap them
// back. With 5 rows, 0 and 4 change places, then 1 and 3, and row 2 stays.
void ScreenShotBlurEffect::FlipTextureVertically(Texture2D& picture) {
    const int W = picture.Width(), H = picture.Height();
    for (int y = 0; y < H / 2; ++y) {
        for (int x = 0; x < W; ++x) {
            const Color32 below = picture.GetPixel32(x, y);
            picture.SetPixel32(x, y, picture.GetPixel32(x, H - 1 - y));
            picture.SetPixel32(x, H - 1 - y, below);
        }
    }
    picture.Apply();
}

// Keys 0 and 1 take a new capture, with and without the processing. Keys 2 and 3 work on the
// picture at hand and add up: two presses of 2 take a width of 240 to 60 and then 15.
void ScreenShotBlurEffect::Update() {
    const auto pressed = [](char digit) {
        if (!Input::GetKeyDown(Digit(digit))) return false;
        Log::Info("@@Alpha");
        return true;
    };
    if (pressed('0')) {
        SetShown(false);
        StartRoutine(ScreenShotWithUI(true));
    }
    if (pressed('1')) {
        SetShown(false);
        StartRoutine(ScreenShotWithUI(false));
    }
    // Before the first capture has finished there is no picture, and the key does nothing.
    if (pressed('2') && screenShot) {
        screenShot = DownSampling(*screenShot, kKeyDownSize);
        WriteAndShow();
    }
    if (pressed('3') && screenShot) {
        ApplyGaussianBlur(*screenShot);
        WriteAndShow();
    }
}

Ref<Texture2D> SceneShot::CreateFrom(const Ref<RenderTexture>& target) {
    if (!target) throw Error("SceneShot has no render target to save");
    return PictureOf(target->Width(), target->Height(), ReadWhole(target));
}

// The folders are made first, so that the file has a place to go. Exceptions pass on to the
// caller, unlike in WriteAndShow.
void SceneShot::Save(const std::string& path, const Texture2D& picture) {
    CreateFoldersFor(path);
    ReplaceFile(path, picture.EncodePng());
}

void SceneShot::OnSaveButton() {
    // The shots folder is relative to the parent of the data path: for a data path of
    // /game/Assets, the default name gives /game/Assets/Art/SceneShots/newshot.png.
    const std::filesystem::path project = std::filesystem::path(Application::DataPath()).parent_path();
    const std::string path = (project / kShotsFolder / (fileName + ".png")).string();
    Log::Info("Save Path: " + path);
    // Without a render target CreateFrom throws here, so the message below appears only after a
    // finished save.
    Save(path, *CreateFrom(rt));
    Log::Info("Texture '" + fileName + "' Saved!");
}

void SceneShot::OnGUI() {
    if (Gui::Button(kButton, "Save")) OnSaveButton();
}

void ScreenShotBlurEffect::Describe(Class<ScreenShotBlurEffect, Behaviour>& type) {
    type.Function("DownSampling", &DownSampling, Names("picture", "size"))
        .Function("ApplyGaussianBlur", &ApplyGaussianBlur, Names("picture"))
        .Function("FlipTextureVertically", &FlipTextureVertically, Names("picture"))
        .Field("downSampleSize", &ScreenShotBlurEffect::downSampleSize, Stored)
        .Field("blurPass", &ScreenShotBlurEffect::blurPass, Stored)
        .Field("rawImage", &ScreenShotBlurEffect::rawImage, Stored)
        .Field("screenShot", &ScreenShotBlurEffect::screenShot);
}

void SceneShot::Describe(Class<SceneShot, GuiBehaviour>& type) {
    type.Function("CreateFrom", &CreateFrom, Names("target"))
        .Function("Save", &Save, Names("path", "picture"))
        .Field("fileName", &SceneShot::fileName, Stored)
        .Field("rt", &SceneShot::rt, Stored);
}

const Described<ScreenShotBlurEffect> kScreenShotBlurEffect("ScreenShotBlurEffect");
const Described<SceneShot> kSceneShot("SceneShot");

}  // namespace vorn
