// Screen captures on the main processor. ScreenShotBlurEffect takes the finished frame with its interface at
// the end of a frame, reduces it by point samples, blurs it with a 5 x 5 Gaussian table, shows it in a raw
// image and writes it to "screenshot.png" in the working folder; the digit keys 0 to 3 repeat its steps.
// SceneShot saves a render target as a PNG file in the project's art content from a "Save" button of the
// debug GUI.
#pragma once

#include "graphics/render_texture.h"
#include "graphics/texture_2d.h"
#include "imgui/gui.h"

namespace vorn {

class RawImage;

class ScreenShotBlurEffect final : public Behaviour {
public:
    static constexpr const char* kFileName = "screenshot.png";

    Routine ScreenShotWithUI(bool process);
    // One sample from the middle of each block of size x size; a size below 1 counts as 1, and each side of
    // the result is at least 1.
    static Ref<Texture2D> DownSampling(const Texture2D& picture, int size);
    // Once, in place; the border pixels repeat outwards.
    static void ApplyGaussianBlur(Texture2D& picture);
    static void FlipTextureVertically(Texture2D& picture);

    static void Describe(Class<ScreenShotBlurEffect, Behaviour>& type);

    int downSampleSize = 8;
    int blurPass = 2;
    Ref<RawImage> rawImage;
    Ref<Texture2D> screenShot;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Show(const Ref<Texture2D>& picture);
    // Logs a failure to write and shows the image all the same.
    void WriteAndShow();
    void SetShown(bool shown) const;
};

class SceneShot final : public GuiBehaviour {
public:
    static constexpr Rect kButton{25, 25, 150, 30};
    // Under the project folder.
    static constexpr const char* kShotsFolder = "Assets/Art/SceneShots";

    static Ref<Texture2D> CreateFrom(const Ref<RenderTexture>& target);
    static void Save(const std::string& path, const Texture2D& picture);
    // What the button does.
    void OnSaveButton();

    static void Describe(Class<SceneShot, GuiBehaviour>& type);

    std::string fileName = "newshot";
    Ref<RenderTexture> rt;

private:
    void OnGUI() override;
};

}  // namespace vorn
