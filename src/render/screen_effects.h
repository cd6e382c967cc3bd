// Small effects that scenes put on cameras: a radius fade out and back in around a scene change, with its
// test, a downscaled iterative blur, and two full-screen shaders of one material.
#pragma once

#include "base/delegate.h"
#include "graphics/camera.h"
#include "graphics/pipeline/render_pipeline.h"
#include "imgui/gui.h"

namespace vorn {

class SceneFadeInOut final : public ImageEffect {
public:
    // Stops a fade that runs, and fades from the present radius; the callback, which may be none, runs once
    // the image is faded out.
    void StartFadeScene(Action<> aciton);

    static void Describe(Class<SceneFadeInOut, ImageEffect>& type);

    Ref<Material> ma;
    float ChangeSpeed = 3;
    float waitTime = 0.5f;
    float count = 0;
    Action<> act_CallBack;

private:
    void Awake() override;
    void Start() override;
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;
    Routine Fade();
    void SetOcclusionCulling(bool on);
    // Lowers or raises "_Radius" by one frame's change.
    void Step(float direction);

    Ref<RunningRoutine> m_fading;
};

// A "Test" button in the debug GUI, at (10, 10) and 100 x 40 pixels, that starts a fade.
class FadeTest final : public GuiBehaviour {
public:
    static constexpr Rect kButton{10, 10, 100, 40};

    // What a click on the button does.
    void OnTestButton();

    static void Describe(Class<FadeTest, GuiBehaviour>& type);

    Ref<Camera> UiCamera;
    Ref<SceneFadeInOut> fadeInOut;

private:
    void OnGUI() override;
};

class CameraShader final : public ImageEffect {
public:
    void BlurRender(const Ref<RenderTexture>& src, const Ref<RenderTexture>& dest);

    static void Describe(Class<CameraShader, ImageEffect>& type);

    Ref<Material> blurMaterial;
    int iteration = 0;
    int downRes = 0;

private:
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        BlurRender(source, destination);
    }
};

// Knows the screen's size as "_Resolution", set once before its first frame.
class CoolGaussianBlur final : public ImageEffect {
public:
    const Ref<Material>& ScreenMat() const { return screenMat; }

    static void Describe(Class<CoolGaussianBlur, ImageEffect>& type);

    Ref<Material> screenMat;

private:
    void Start() override;
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        Graphics::Blit(source, destination, screenMat);
    }
};

class ScreenPostProcess final : public ImageEffect {
public:
    static void Describe(Class<ScreenPostProcess, ImageEffect>& type);

    Ref<Material> mat;

private:
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        Graphics::Blit(source, destination, mat);
    }
};

}  // namespace vorn
