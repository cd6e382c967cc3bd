/*
 * Runs the sample's reward effects in a scripted world and judges the picture by counting pixels.
 * The asset files become an in-memory resource set, Lua places a camera, a canvas and the effects,
 * and 0.8 seconds of stepping lets them play. The checks read the core's own texture first and
 * then the screen, where each effect has a region to itself. The colour tests are loose ranges, so
 * they tell that something is drawn, not exactly what.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "battle/card_animations.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/script_world.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

// The sample's reward stand-ins and its mascot, as shipped resources.
Files SampleRewards() {
    Files source;
    for (const std::string folder : {"Rewards", "Mascot"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(ProjectFile("sample/Assets/" + folder))) {
            const std::string name = folder + "/" + entry.path().filename().string();
            std::string bytes = ReadFile(entry.path().string());
            if (!name.ends_with(".png")) {
                // Text is rewritten but images are not, since a changed run of bytes would break a
                // PNG. Six characters go and the slash stays, so Assets/Mascot becomes
                // Resources/Mascot. The new text does not contain "Assets/", so the search ends.
                for (std::size_t at; (at = bytes.find("Assets/")) != std::string::npos;)
                    bytes.replace(at, 6, "Resources");
            }
            source["Resources/" + name] = bytes;
        }
    }
    return source;
}

constexpr Color32 kCoreBackground{0x24, 0x14, 0x36, 255};

bool Golden(Color32 pixel) {
    return pixel.r > 200 && pixel.g > 150 && pixel.b < 90;
}
bool Cyan(Color32 pixel) {
    return pixel.g > 180 && pixel.b > 200 && pixel.r < 160;
}
// Whatever differs from the core's background counts as the mascot, so this suits only regions
// that the background fills.
bool Figure(Color32 pixel) {
    return !IsNear(pixel, kCoreBackground, 12);
}

// A drop of gold and experience before the camera, a burst of stars and sparks, and the card core's mascot
// shown on the interface through its texture.
TEST(RewardSample, TheDropTheBurstAndTheCardCoreShowOnTheScreen) {
    ScriptWorld world;
    Install(SampleRewards());
    const TestScreen screen(200, 200);
    // core has to be a Lua global, since a local would be gone when the later Eval asks for it.
    // Offsets of 50 from the middle of the 200 by 200 screen put the burst around (50, 50) and the
    // face around (150, 50).
    world.Eval(R"(
        local eye = Engine.SceneObject.New('Eye'):AddComponent(typeof(Engine.Camera))
        eye.transform.position = Engine.Vector3(0, 2.5, -3)
        eye.transform.localEulerAngles = Engine.Vector3(0, 0, 0)
        eye.backgroundColor = Engine.Color(0.1, 0.1, 0.1, 1)
        eye.cullingMask = 1
        rewards = Engine.Object.Instantiate(Engine.Resources.Load('Rewards/Rewards')):GetComponent(typeof(GoldExpController))
        rewards:Spawn(Engine.Vector3(0, 0, 0), 4, 3, 0)

        local canvas = Engine.SceneObject.New('Canvas'):AddComponent(typeof(Engine.Canvas))
        burst = Engine.Object.Instantiate(Engine.Resources.Load('Rewards/Burst'), canvas.transform)
            :GetComponent(typeof(GameApp.Emitter.CustomEmitter))
        burst.transform.anchoredPosition = Engine.Vector2(-50, -50)
        burst:StartEmit()

        core = Engine.Object.Instantiate(Engine.Resources.Load('Rewards/CardCore')):GetComponent(typeof(CardCoreSkeleton))
        local face = Engine.SceneObject.New('Face'):AddComponent(typeof(Engine.UI.RawImage))
        face.transform:SetParent(canvas.transform, false)
        face.transform.anchoredPosition = Engine.Vector2(50, -50)
        face.transform.sizeDelta = Engine.Vector2(96, 96)
        face.texture = core.CoreRenderTexture
    )");
    world.StepSeconds(0.8f);
    TestScreen::Keep("reward-sample");

    const Ref<CardCoreSkeleton> core = world.Eval("return core").As<Ref<CardCoreSkeleton>>();
    const Ref<RenderTexture>& texture = core->CoreRenderTexture();
    // Another size ends the test here, because the read and the limits below count on 512 by 512.
    ASSERT_EQ(texture->Width(), 512);
    const std::vector<Color32> pixels = texture->Read({0, 0, 512, 512});
    EXPECT_TRUE(IsNear(pixels.front(), kCoreBackground, 2));
    const auto figure = std::ranges::count_if(pixels, Figure);
    // Of 262144 pixels, more than 13107 and fewer than 131072 must belong to the figure.
    EXPECT_GT(figure, 512 * 512 / 20) << "the mascot fills a good part of the card's core";
    EXPECT_LT(figure, 512 * 512 / 2);

    // The top half: the gems. The bottom left: the burst. The bottom right: the core, as the face shows it.
    EXPECT_GT(TestScreen::CountPixels({0, 100, 200, 100}, Golden), 10);
    EXPECT_GT(
        TestScreen::CountPixels({0, 0, 100, 100}, [](Color32 pixel) { return Golden(pixel) || Cyan(pixel); }),
        20);
    // The centre (150, 50) less half of 96 gives the corner (102, 2).
    const Rect face{102, 2, 96, 96};
    EXPECT_TRUE(IsNear(TestScreen::Pixel(104, 4), kCoreBackground, 4));
    const Rect drawn = TestScreen::BoundsOf(face, Figure);
    EXPECT_GT(drawn.height, 30);
    EXPECT_NEAR(drawn.x + drawn.width / 2, 150, 15);
    // front() is evaluated only when the check fails, so the list then has an entry.
    EXPECT_TRUE(world.log.Errors().empty()) << world.log.Errors().front();
    EXPECT_TRUE(world.log.Warnings().empty()) << world.log.Warnings().front();
}

}  // namespace
}  // namespace vorn
