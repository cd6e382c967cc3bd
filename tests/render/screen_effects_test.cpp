#include "render/screen_effects.h"

#include "graphics/renderer.h"
#include "host/screen.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_input.h"
#include "support/test_quads.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A camera that shows white, with a black square in the middle of its 64 x 64 pixels.
class ScreenEffects : public testing::Test {
protected:
    ScreenEffects() {
        camera->orthographic = true;
        camera->orthographicSize = 32;
        camera->GetTransform().SetPosition({32, 32, -10});
        camera->backgroundColor = kWhite;
        world.SetGlobal("camera", camera);
    }

    ScriptWorld world;
    TestScreen screen{64, 64};
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
};

TEST_F(ScreenEffects, AFadeGoesOutCallsBackOnceWaitsAndComesBack) {
    const Ref<SceneFadeInOut> fade = camera->GetSceneObject().AddComponent<SceneFadeInOut>();
    EXPECT_TRUE(camera->occlusionCulling);
    world.SetGlobal("fade", fade);
    world.Eval("called = 0; fade:StartFadeScene(function() called = called + 1 end)");
    // 1.5 at 3 a second is half a second, 15 frames; the corners go first.
    world.Step(8);
    EXPECT_EQ(screen.Pixel(1, 1).r, 0);
    EXPECT_EQ(screen.Pixel(32, 32).r, 255);
    TestScreen::Keep("fading.png");
    world.Step(8);
    EXPECT_EQ(screen.Pixel(32, 32).r, 0);
    EXPECT_EQ(world.Eval("return called").As<int>(), 1);
    world.Step(14);
    EXPECT_EQ(screen.Pixel(32, 32).r, 0);
    world.Step(20);
    EXPECT_EQ(screen.Pixel(1, 1).r, 255);
    EXPECT_EQ(world.Eval("return called").As<int>(), 1);
    EXPECT_FALSE(camera->occlusionCulling);
}

TEST_F(ScreenEffects, ACallbackThatRaisesAnErrorIsReportedAndTheFadeComesBack) {
    std::vector<std::string> traces;
    const Log::Subscription listening = Log::Subscribe(
        [&](std::string_view, std::string_view trace, LogType) { traces.emplace_back(trace); });
    const Ref<SceneFadeInOut> fade = camera->GetSceneObject().AddComponent<SceneFadeInOut>();
    world.SetGlobal("fade", fade);
    world.Eval(R"(
        local function loadScene() error("no such scene") end
        fade:StartFadeScene(function() loadScene() end))");
    world.Step(60);
    EXPECT_THAT(world.log.Errors(), ElementsAre(HasSubstr("no such scene")));
    EXPECT_THAT(traces, ElementsAre(AllOf(HasSubstr("stack traceback"), HasSubstr("loadScene"))));
    EXPECT_EQ(screen.Pixel(1, 1).r, 255);
    EXPECT_FALSE(camera->occlusionCulling);
}

TEST_F(ScreenEffects, AFadeFromBelowNothingCallsBackAtOnceAndWaits) {
    const Ref<SceneFadeInOut> fade = camera->GetSceneObject().AddComponent<SceneFadeInOut>();
    world.Step();
    fade->ma->SetFloat("_Radius", -0.2f);
    world.SetGlobal("fade", fade);
    world.Eval("called = 0; fade:StartFadeScene(function() called = called + 1 end)");
    EXPECT_EQ(world.Eval("return called").As<int>(), 1);
    world.Step(14);
    EXPECT_EQ(screen.Pixel(1, 1).r, 0);
    world.Step(20);
    EXPECT_EQ(screen.Pixel(1, 1).r, 255);
    EXPECT_EQ(world.Eval("return called").As<int>(), 1);
}

TEST(ScreenFadeAlone, WithoutItsShaderAFadePassesTheImageAndStillCallsBack) {
    ScriptWorld world;
    // The package replaces the shader with something that is no shader.
    InstallUnchecked({{"Resources/Shaders/ImageEffect/SceenFade.shader", "no shader at all"}});
    TestScreen screen(64, 64);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->backgroundColor = kWhite;
    const Ref<SceneFadeInOut> fade = camera->GetSceneObject().AddComponent<SceneFadeInOut>();
    world.SetGlobal("fade", fade);
    world.Eval("called = 0; fade:StartFadeScene(function() called = called + 1 end)");
    world.Step();
    EXPECT_THAT(world.log.Errors(), Contains(HasSubstr("\"ImageEffect/SceenFade\" is missing")));
    EXPECT_EQ(screen.Pixel(32, 32), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(world.Eval("return called").As<int>(), 1);
    world.Step(30);
    EXPECT_EQ(world.Eval("return called").As<int>(), 1);
    EXPECT_FALSE(camera->occlusionCulling);
}

TEST_F(ScreenEffects, AFadeStartedAgainMidwayGoesOnFromWhereItIs) {
    const Ref<SceneFadeInOut> fade = camera->GetSceneObject().AddComponent<SceneFadeInOut>();
    world.SetGlobal("fade", fade);
    world.Eval("first, second = 0, 0; fade:StartFadeScene(function() first = first + 1 end)");
    world.Step(20);
    // Coming back in: it turns round at once.
    world.Step(16);
    const float radius = fade->count;
    EXPECT_GT(radius, 0);
    world.Eval("fade:StartFadeScene(function() second = second + 1 end)");
    world.Step();
    EXPECT_LT(fade->count, radius);
    world.Step(60);
    EXPECT_EQ(world.Eval("return first").As<int>(), 1);
    EXPECT_EQ(world.Eval("return second").As<int>(), 1);
    EXPECT_EQ(screen.Pixel(1, 1).r, 255);
    EXPECT_GT(fade->count, 1.5f);
}

TEST_F(ScreenEffects, TheTestButtonSwitchesOcclusionOnAndStartsItsFade) {
    const Ref<FadeTest> test = SceneObject::Create("Test")->AddComponent<FadeTest>();
    test->UiCamera = camera;
    camera->occlusionCulling = false;
    test->OnTestButton();
    EXPECT_TRUE(camera->occlusionCulling);

    test->fadeInOut = camera->GetSceneObject().AddComponent<SceneFadeInOut>();
    test->OnTestButton();
    world.Step(16);
    // Below the button, which the GUI draws over the picture.
    EXPECT_EQ(screen.Pixel(32, 5).r, 0);
}

TEST_F(ScreenEffects, TheTestButtonIsDrawnInTheDebugGuiAndATapStartsTheFade) {
    const Ref<FadeTest> test = SceneObject::Create("Test")->AddComponent<FadeTest>();
    test->UiCamera = camera;
    test->fadeInOut = camera->GetSceneObject().AddComponent<SceneFadeInOut>();
    camera->occlusionCulling = false;
    world.Step(2);
    // The GUI counts from the top left, the screen from the bottom left.
    EXPECT_NE(screen.Pixel(30, 64 - 30), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(screen.Pixel(5, 64 - 30), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(test->fadeInOut->count, 0);

    TestInput::Tap({30, 64 - 30});
    world.Step();
    EXPECT_TRUE(camera->occlusionCulling);
    EXPECT_LT(test->fadeInOut->count, 1.5f);
    EXPECT_GT(test->fadeInOut->count, 0);
}

TEST_F(ScreenEffects, TheCameraBlurWorksAtAReducedSize) {
    AddQuad({24, 24, 16, 16}, kBlack);
    const Ref<CameraShader> blur = camera->GetSceneObject().AddComponent<CameraShader>();
    blur->downRes = 2;
    world.Step();
    // Only downscaled and back: the middle stays black, the far corners white.
    EXPECT_EQ(screen.Pixel(32, 32).r, 0);
    EXPECT_EQ(screen.Pixel(2, 2).r, 255);
    const int edge = screen.Pixel(22, 32).r;

    blur->blurMaterial = New<Material>(Shader::Require("ImageEffect/CameraBlur"));
    blur->iteration = 3;
    world.Step();
    TestScreen::Keep("camera_blur.png");
    EXPECT_LT(screen.Pixel(22, 32).r, edge);
    EXPECT_GT(screen.Pixel(32, 32).r, 0);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);

    // Shifted past its size, the image is one pixel, stretched over the screen.
    blur->downRes = 40;
    world.Step();
    EXPECT_EQ(screen.Pixel(2, 2), screen.Pixel(32, 32));
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

TEST_F(ScreenEffects, ScreenShadersRunTheirMaterialsAndKnowTheScreenSize) {
    const Ref<ScreenPostProcess> grade = camera->GetSceneObject().AddComponent<ScreenPostProcess>();
    grade->mat = New<Material>(Shader::Require("ImageEffect/ScreenPostProcess"));
    grade->mat->SetColor(kMainColor, Color{1, 0.5f, 0, 1});
    world.Step();
    EXPECT_TRUE(IsNear(screen.Pixel(5, 5), Color32::From(Color{1, 0.5f, 0, 1})));

    grade->SetEnabled(false);
    AddQuad({24, 24, 16, 16}, kBlack);
    const Ref<CoolGaussianBlur> blur = camera->GetSceneObject().AddComponent<CoolGaussianBlur>();
    blur->screenMat = New<Material>(Shader::Require("ImageEffect/CoolGaussianBlur"));
    world.Step();
    EXPECT_EQ(blur->ScreenMat()->GetVector("_Resolution"), (Vector4{64, 64, 0, 0}));
    EXPECT_GT(screen.Pixel(24, 32).r, 20);
    EXPECT_LT(screen.Pixel(23, 32).r, 235);
    Screen::SetSize(32, 32);
    world.Step();
    EXPECT_EQ(blur->ScreenMat()->GetVector("_Resolution"), (Vector4{64, 64, 0, 0}));
}

}  // namespace
}  // namespace vorn
