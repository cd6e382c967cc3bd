/*
 * Runs a scene fade as a routine that moves one shader value, "_Radius", while OnRenderImage draws
 * through the same material, so the material itself carries the fade's state from frame to frame.
 * StartFadeScene keeps the callback and starts the routine, which shrinks the radius, calls back,
 * waits and grows the radius again. The iterative blur instead finishes its work within one call,
 * on borrowed targets that it hands back.
 */
#include "render/screen_effects.h"

#include "base/game_time.h"
#include "base/log.h"
#include "base/types/class.h"
#include "host/screen.h"

namespace vorn {
namespace {

const PropertyId kRadius("_Radius"), kResolution("_Resolution");
constexpr float kOpen = 1.5f;

}  // namespace

// The callback is stored before the routine starts, since Fade reads it from the field. Stopping
// the old routine keeps two of them from moving the radius at once; if it had not yet reached its
// callback, that callback is replaced and does not run.
void SceneFadeInOut::StartFadeScene(Action<> aciton) {
    act_CallBack = std::move(aciton);
    if (m_fading) m_fading->Stop();
    m_fading = StartRoutine(Fade());
}

void SceneFadeInOut::Awake() {
    SetOcclusionCulling(true);
}

// A material assigned beforehand is kept; the shader is looked up only without one.
void SceneFadeInOut::Start() {
    if (ma) return;
    if (const Ref<Shader> shader = Shader::Find("ImageEffect/SceenFade")) {
        ma = New<Material>(*shader);
    } else {
        Log::Error("The shader \"ImageEffect/SceenFade\" is missing; the fade passes the image through");
    }
}

void SceneFadeInOut::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    Graphics::Blit(source, destination, ma);
}

// Needs a material, which Fade checks before each call. At a ChangeSpeed of 3 and a frame of 1/60
// s the radius moves by 3 / 60 = 0.05.
void SceneFadeInOut::Step(float direction) {
    count = ma->GetFloat(kRadius) + direction * ChangeSpeed * Time::DeltaTime();
    ma->SetFloat(kRadius, count);
}

Routine SceneFadeInOut::Fade() {
    // A fade may be asked for before Start has made the material, so it gets one frame to appear.
    if (!ma) co_await NextFrame();
    // Without its shader there is nothing to fade, but whoever waits for the fade still hears of it.
    while (ma && ma->GetFloat(kRadius) >= 0) {
        // The test comes before the step, so the last step takes the radius just below 0. From 1.5
        // at a speed of 3 this takes about half a second.
        Step(-1);
        co_await NextFrame();
    }
    // A callback that fails is reported, and the screen still comes back.
    Guarded([&] { act_CallBack(); });
    // The radius stays below 0 during the wait, so the image remains faded out while the
    // callback's work settles.
    co_await WaitSeconds(waitTime);
    while (ma && ma->GetFloat(kRadius) <= kOpen) {
        Step(1);
        co_await NextFrame();
    }
    // Awake switched culling on; a fade that runs to its end leaves it off, while one that is
    // stopped does not get here.
    SetOcclusionCulling(false);
    co_await NextFrame();
}

void SceneFadeInOut::SetOcclusionCulling(bool on) {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->occlusionCulling = on;
}

void FadeTest::OnTestButton() {
    if (UiCamera) UiCamera->occlusionCulling = true;
    if (fadeInOut) fadeInOut->StartFadeScene({});
}

void FadeTest::OnGUI() {
    if (Gui::Button(kButton, "Test")) OnTestButton();
}

// Each pass reads one target and writes another of the same size, so a pass does not read what it
// is writing. With a downRes of 2, a 1920 x 1080 source is blurred at 480 x 270.
void CameraShader::BlurRender(const Ref<RenderTexture>& src, const Ref<RenderTexture>& dest) {
    // A shift by a negative count, or by the width of an int or more, is undefined, hence the
    // clamp; the sides are then held to at least 1.
    const int shift = Clamp(downRes, 0, 16);
    const int width = std::max(src->Width() >> shift, 1), height = std::max(src->Height() >> shift, 1);
    Ref<RenderTexture> image = RenderTexture::Borrow(width, height);
    Graphics::Blit(src, image);
    for (int step = 0; step < iteration; ++step) {
        const Ref<RenderTexture> next = RenderTexture::Borrow(width, height);
        Graphics::Blit(image, next, blurMaterial);
        // Given back only after the pass has read it, so no more than two targets are on loan at a
        // time.
        RenderTexture::GiveBack(image);
        image = next;
    }
    Graphics::Blit(image, dest);
    RenderTexture::GiveBack(image);
}

void CoolGaussianBlur::Start() {
    if (screenMat) {
        screenMat->SetVector(
            kResolution, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 0, 0});
    }
}

void SceneFadeInOut::Describe(Class<SceneFadeInOut, ImageEffect>& type) {
    type.Method("StartFadeScene", &SceneFadeInOut::StartFadeScene, Defaults(Action<>()))
        .Field("ma", &SceneFadeInOut::ma, Stored)
        .Field("ChangeSpeed", &SceneFadeInOut::ChangeSpeed, Stored)
        .Field("waitTime", &SceneFadeInOut::waitTime, Stored)
        .Field("count", &SceneFadeInOut::count)
        .Field("act_CallBack", &SceneFadeInOut::act_CallBack);
}

void FadeTest::Describe(Class<FadeTest, GuiBehaviour>& type) {
    type.Method("OnTestButton", &FadeTest::OnTestButton)
        .Field("UiCamera", &FadeTest::UiCamera, Stored)
        .Field("fadeInOut", &FadeTest::fadeInOut, Stored);
}

void CameraShader::Describe(Class<CameraShader, ImageEffect>& type) {
    type.Method("BlurRender", &CameraShader::BlurRender)
        .Field("blurMaterial", &CameraShader::blurMaterial, Stored)
        .Field("iteration", &CameraShader::iteration, Stored)
        .Field("downRes", &CameraShader::downRes, Stored);
}

void CoolGaussianBlur::Describe(Class<CoolGaussianBlur, ImageEffect>& type) {
    type.Property("ScreenMat", &CoolGaussianBlur::ScreenMat)
        .Field("screenMat", &CoolGaussianBlur::screenMat, Stored);
}

void ScreenPostProcess::Describe(Class<ScreenPostProcess, ImageEffect>& type) {
    type.Field("mat", &ScreenPostProcess::mat, Stored);
}

const Described<SceneFadeInOut> kSceneFadeInOut("SceneFadeInOut");
const Described<FadeTest> kFadeTest("FadeTest");
const Described<CameraShader> kCameraShader("CameraShader");
const Described<CoolGaussianBlur> kCoolGaussianBlur("CoolGaussianBlur");
const Described<ScreenPostProcess> kScreenPostProcess("ScreenPostProcess");

}  // namespace vorn
