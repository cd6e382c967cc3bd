#include "render/screen_shot_blur.h"

#include "base/files.h"
#include "base/scope_exit.h"
#include "graphics/camera.h"
#include "host/application.h"
#include "host/screen.h"
#include "support/script_world.h"
#include "support/temporary_folder.h"
#include "support/test_input.h"
#include "support/test_quads.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/image.h"
#include "uikit/drawing/raw_image.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes "screenshot.png" into a folder of its own.
class ScreenShot : public testing::Test {
protected:
    ScreenShot() { std::filesystem::current_path(folder.Path()); }
    ~ScreenShot() override { std::filesystem::current_path(previous); }

    // A camera showing red above blue, and a canvas over it with a green square at the top left.
    void Stage(int width, int height) {
        const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = height / 2.0f;
        camera->GetTransform().SetPosition({width / 2.0f, height / 2.0f, -10});
        camera->backgroundColor = Color{0, 0, 1, 1};
        AddQuad({0, height / 2.0f, static_cast<float>(width), height / 2.0f}, Color{1, 0, 0, 1});
        const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
        AddWidget<Image>(*canvas, {0, height - height / 4.0f, width / 4.0f, height / 4.0f})
            ->SetColor(Color{0, 1, 0, 1});
        const Ref<RawImage> image = AddWidget<RawImage>(*canvas, {0, 0, 10, 10});
        image->GetSceneObject().SetActive(false);
        effect = image->GetSceneObject().AddComponent<ScreenShotBlurEffect>();
    }

    static Ref<Texture2D> Written() { return Texture2D::Decode(ReadFile(ScreenShotBlurEffect::kFileName)); }

    const std::filesystem::path previous = std::filesystem::current_path();
    TemporaryFolder folder;
    ScriptWorld world;
    Ref<ScreenShotBlurEffect> effect;
};

TEST_F(ScreenShot, AFullScreenGivesAnUprightBlurredEighthWithTheInterface) {
    TestScreen screen(1080, 1920);
    Stage(1080, 1920);
    world.Step();
    effect->GetSceneObject().SetActive(true);
    const Ref<RawImage> image = effect->rawImage;
    EXPECT_FALSE(image->Enabled());
    world.Step();
    EXPECT_TRUE(image->Enabled());
    ASSERT_TRUE(effect->screenShot);
    EXPECT_EQ(image->GetTexture(), effect->screenShot);
    const Ref<Texture2D> file = Written();
    ASSERT_EQ(file->Width(), 135);
    ASSERT_EQ(file->Height(), 240);
    // Rows from the bottom: blue below, red above, the green square at the top left, softened at its edge.
    EXPECT_EQ(file->GetPixel32(100, 10), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(file->GetPixel32(100, 230), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(file->GetPixel32(10, 230), (Color32{0, 255, 0, 255}));
    const Color32 edge = file->GetPixel32(33, 230);
    EXPECT_GT(edge.g, 20);
    EXPECT_GT(edge.r, 20);
    EXPECT_THAT(world.log.Lines(), Contains("@@ScreenShotWithUI"));
    TestScreen::Keep("screenshot-taken.png");
}

TEST_F(ScreenShot, KeysRepeatTheStepsAndTwoBeforeAnyPictureOnlyLogs) {
    TestScreen screen(64, 64);
    Stage(64, 64);
    effect->downSampleSize = 1;
    effect->blurPass = 0;
    // The capture that enabling starts comes at the end of the frame, after the key.
    effect->GetSceneObject().SetActive(true);
    const std::size_t lines = world.log.Lines().size();
    TestInput::Key(static_cast<KeyCode>('2'));
    EXPECT_EQ(world.log.Lines().at(lines), "@@Alpha");
    EXPECT_FALSE(std::filesystem::exists(ScreenShotBlurEffect::kFileName) && Written()->Width() != 64);
    world.Step();
    ASSERT_TRUE(effect->screenShot);
    EXPECT_EQ(effect->screenShot->Width(), 64);
    // A sharp picture; 3 blurs it once; 2 takes every fourth pixel, again and again down to one.
    EXPECT_EQ(effect->screenShot->GetPixel32(20, 33), (Color32{255, 0, 0, 255}));
    TestInput::Key(static_cast<KeyCode>('3'));
    EXPECT_LT(effect->screenShot->GetPixel32(20, 33).r, 255);
    EXPECT_GT(effect->screenShot->GetPixel32(20, 33).b, 0);
    for (int press = 0; press < 4; ++press) TestInput::Key(static_cast<KeyCode>('2'));
    EXPECT_EQ(effect->screenShot->Width(), 1);
    EXPECT_EQ(Written()->Width(), 1);
    TestInput::Key(static_cast<KeyCode>('1'));
    world.Step();
    EXPECT_EQ(effect->screenShot->Width(), 64);
}

TEST_F(ScreenShot, AnUnwritableFolderIsLoggedAndTheImageStillShows) {
    TestScreen screen(32, 32);
    Stage(32, 32);
    std::filesystem::create_directory(ScreenShotBlurEffect::kFileName);
    effect->GetSceneObject().SetActive(true);
    world.Step(2);
    EXPECT_THAT(world.log.Errors(), Contains(HasSubstr("screenshot.png was not written")));
    EXPECT_TRUE(effect->rawImage->Enabled());
    EXPECT_EQ(effect->rawImage->GetTexture(), effect->screenShot);
}

// A window that reports no size, as a minimised one may, leaves a screen of one pixel, whose capture is one
// pixel in a file that loads.
TEST_F(ScreenShot, AScreenOfNoSizeGivesAPictureOfOnePixel) {
    TestScreen screen(0, 0);
    ASSERT_EQ(Screen::Size(), (Vector2{1, 1}));
    Stage(1, 1);
    effect->GetSceneObject().SetActive(true);
    world.Step(2);
    EXPECT_THAT(world.log.Errors(), IsEmpty());
    ASSERT_TRUE(effect->screenShot);
    EXPECT_EQ(effect->screenShot->Size(), (Vector2{1, 1}));
    EXPECT_EQ(Written()->Size(), (Vector2{1, 1}));
    EXPECT_TRUE(effect->rawImage->Enabled());
}

// The project folder is the one above the data folder.
TEST(SceneShotSaving, TheSaveButtonWritesTheTargetIntoTheProjectsShots) {
    ScriptWorld world;
    TestScreen screen(200, 100);
    const Ref<RenderTexture> target = New<RenderTexture>(4, 2);
    target->Clear({0, 0, 4, 2}, Color{1, 0, 0, 1});
    target->Clear({0, 1, 4, 1}, Color{0, 0, 1, 1});
    const Ref<SceneShot> shot = SceneObject::Create("Shot")->AddComponent<SceneShot>();
    shot->fileName = "stage";
    shot->rt = target;
    world.Step(2);
    TestInput::Tap({100, 100 - 40});
    world.Step();
    const std::string path =
        (std::filesystem::path(Application::DataPath()).parent_path() / "Assets/Art/SceneShots/stage.png")
            .string();
    EXPECT_THAT(world.log.Lines(), Contains("Save Path: " + path));
    EXPECT_THAT(world.log.Lines(), Contains("Texture 'stage' Saved!"));
    const Ref<Texture2D> saved = Texture2D::Decode(ReadFile(path));
    EXPECT_EQ(saved->Width(), 4);
    EXPECT_EQ(saved->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(saved->GetPixel32(0, 1), (Color32{0, 0, 255, 255}));

    // Without a target the press ends with the error, which the frame logs.
    EXPECT_THAT(world.log.Errors(), IsEmpty());
    shot->rt = nullptr;
    TestInput::Tap({100, 100 - 40});
    world.Step();
    EXPECT_THAT(world.log.Errors(), Contains(HasSubstr("SceneShot has no render target to save")));
}

TEST(ScreenShotSteps, ReductionSamplesTheMiddleOfEachBlock) {
    ScriptWorld world;
    Texture2D wide(1080, 3);
    for (int x = 0; x < 1080; ++x) wide.SetPixel32(x, 2, {static_cast<std::uint8_t>(x % 256), 0, 0, 255});
    const Ref<Texture2D> reduced = ScreenShotBlurEffect::DownSampling(wide, 7);
    EXPECT_EQ(reduced->Width(), 154);
    EXPECT_EQ(reduced->Height(), 1);
    // Column 3 + 7 x 153 = 1074; the row, 3, lies past the last and takes row 2.
    EXPECT_EQ(reduced->GetPixel32(153, 0).r, 1074 % 256);
    EXPECT_EQ(reduced->GetPixel32(0, 0).r, 3);
    for (const int size : {0, -3}) EXPECT_EQ(ScreenShotBlurEffect::DownSampling(wide, size)->Width(), 1080);
    EXPECT_EQ(ScreenShotBlurEffect::DownSampling(wide, 5000)->Width(), 1);
}

TEST(ScreenShotSteps, TheBlurWeighsBy273AndRepeatsTheBorder) {
    ScriptWorld world;
    Texture2D one(1, 1);
    one.SetPixel32(0, 0, {200, 100, 50, 255});
    ScreenShotBlurEffect::ApplyGaussianBlur(one);
    EXPECT_EQ(one.GetPixel32(0, 0), (Color32{200, 100, 50, 255}));

    // One white pixel in black, far from the border: its neighbours take the table's weights.
    Texture2D dot(9, 9);
    dot.SetPixel32(4, 4, {255, 255, 255, 255});
    ScreenShotBlurEffect::ApplyGaussianBlur(dot);
    EXPECT_EQ(dot.GetPixel32(4, 4).r, 41 * 255 / 273);
    EXPECT_EQ(dot.GetPixel32(5, 4).r, 26 * 255 / 273);
    EXPECT_EQ(dot.GetPixel32(6, 6).r, 1 * 255 / 273);
    EXPECT_EQ(dot.GetPixel32(7, 4).r, 0);

    Texture2D tall(1, 3);
    tall.SetPixel32(0, 2, {9, 9, 9, 9});
    ScreenShotBlurEffect::FlipTextureVertically(tall);
    EXPECT_EQ(tall.GetPixel32(0, 0), (Color32{9, 9, 9, 9}));
    EXPECT_EQ(tall.GetPixel32(0, 2), (Color32{0, 0, 0, 0}));
}

}  // namespace
}  // namespace vorn
