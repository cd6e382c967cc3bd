/*
 * Builds the battle camera rig for chosen screen shapes and checks its sizes, the moves of its
 * holder, bullet time and the close-up on a target. A test sets the screen first, because the rig
 * has taken its measurements by the time Rig() returns, then calls the rig's methods and lets
 * frames of 1/30 s pass. Bullet time is judged by drawn pixels as well as by transforms, the rest
 * by fields and log lines.
 */
#include <gmock/gmock.h>

#include "base/game_time.h"
#include "battle/battle_camera_controller.h"
#include "graphics/renderer.h"
#include "host/screen.h"
#include "support/battle_rig.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::Contains;

constexpr int kMaskLayer = 5;

class BattleCamera : public testing::Test, public TestWorld {
protected:
    static Ref<BattleCameraController> Rig() { return BattleRig(0, kMaskLayer); }
};

TEST_F(BattleCamera, TheScreensProportionsSizeTheCamerasAndTheSetUpHeight) {
    struct Case {
        int width, height;
        float size, setupHeight;
    };
    // The values follow height divided by width, clamped between 16:9 (1.778) and 20:9 (2.222) and
    // linear in between. A ratio of 2 lies halfway, so the size is 29 + 0.5 * 5 = 31.5 and the
    // height 23 + 0.5 * 7 = 26.5. The 1500 and 3000 screens fall outside the range and get its
    // ends, and 540 by 1080 shows that only the ratio counts.
    const Case kCases[] = {{1080, 1920, 29, 23}, {1080, 2400, 34, 30}, {1080, 2160, 31.5f, 26.5f},
                           {1080, 1500, 29, 23}, {1080, 3000, 34, 30}, {540, 1080, 31.5f, 26.5f}};
    for (const Case& screen : kCases) {
        Screen::SetSize(screen.width, screen.height);
        const Ref<BattleCameraController> rig = Rig();
        for (const Ref<Camera>& camera : {rig->baseCamera, rig->middleCamera, rig->frontCamera})
            EXPECT_FLOAT_EQ(camera->orthographicSize, screen.size) << screen.height;
        EXPECT_FLOAT_EQ(rig->setupPos.y, screen.setupHeight) << screen.height;
        EXPECT_EQ(rig->setupPos.x, -81.6f);
        EXPECT_EQ(rig->cameraTrans->LocalPosition(), (Vector3{0, 0, -10})) << "the holder is not moved";
        EXPECT_FALSE(rig->blackMask->ActiveFlag());
        rig->GetSceneObject().Destroy();
    }
    // The log gathers the lines of all the rigs built in the loop, so these checks look for single
    // lines and not for a full list.
    EXPECT_THAT(log.Lines(), Contains("@@Screen: 1080, 2160"));
    EXPECT_THAT(log.Lines(), Contains("@@Screen ratio: 2"));
    EXPECT_THAT(log.Lines(), Contains("@@Screen ratio: 1.7777778"));
    EXPECT_THAT(log.Lines(), Contains("@@cameraTrans: (0.0, 0.0, -10.0)"));
}

TEST_F(BattleCamera, TheHolderMovesBetweenTheViews) {
    Screen::SetSize(1080, 2160);
    const Ref<BattleCameraController> rig = Rig();
    Transform& holder = *rig->cameraTrans;
    rig->SetCameraView(1);
    EXPECT_EQ(holder.LocalPosition(), (Vector3{-81.6f, 26.5f, 0}));
    rig->SetCameraView(0);
    EXPECT_EQ(holder.LocalPosition(), (Vector3{0, 0, -10}));

    rig->SwitchBattleView();
    EXPECT_EQ(holder.LocalPosition(), (Vector3{0, 0, -10})) << "nothing moves before the frame ends";
    StepSeconds(0.25f);
    // Halfway between the heights is 31.25. The 0.8 leaves room for about one frame of travel: 9.5
    // units in half a second are 0.63 a frame at an even pace.
    EXPECT_NEAR(holder.LocalPosition().y, (26.5f + 36) / 2, 0.8f) << "from the set-up view, whatever it was";
    EXPECT_NEAR(holder.LocalPosition().x, -81.6f, 1e-3f);
    StepSeconds(0.3f);
    EXPECT_EQ(holder.LocalPosition(), rig->battlePos);

    rig->animTime = 0;
    // Moves the holder away first, as it already stands at battlePos and the check below would
    // otherwise pass without any move.
    rig->SetCameraView(0);
    rig->SwitchBattleView();
    Step();
    EXPECT_EQ(holder.LocalPosition(), rig->battlePos) << "at once";
}

TEST_F(BattleCamera, BulletTimeDarkensTheFrameAndPulsesTheTargetInRealTime) {
    const TestScreen screen(108, 216);
    const Ref<BattleCameraController> rig = Rig();
    // The pixel widths below rest on this size. It is half the view's height, so at a ratio of 2
    // the full width of 108 pixels also spans 31.5 units, and the square of 8 units covers about
    // 27 pixels.
    ASSERT_FLOAT_EQ(rig->baseCamera->orthographicSize, 31.5f);
    const Ref<SceneObject> hero = UnlitSquare("hero", nullptr, 8, kWhite);
    // Over the grey ground, and under the mask, which darkens both.
    const auto heroWidth = [](int threshold) {
        return TestScreen::BoundsOf({0, 0, 108, 216}, [&](Color32 pixel) { return pixel.r > threshold; })
            .width;
    };
    Step();
    const int grey = TestScreen::Pixel(5, 5).r;
    EXPECT_NEAR(grey, 128, 2);
    // 200 separates the white square (255) from the grey ground (128).
    const float before = heroWidth(200);
    EXPECT_NEAR(before, 8 * 108 / 31.5f, 1.5f);

    // Slowing the game clock tells the two clocks apart: an effect running on game time would have
    // made only a tenth of its progress after the steps below.
    Time::SetTimeScale(0.1f);
    rig->BeginBulletTime(hero, 2);
    EXPECT_TRUE(rig->blackMask->ActiveFlag());
    Step(15);  // half a second of real time, a twentieth of game time
    TestScreen::Keep("bullet-time");
    EXPECT_NEAR(TestScreen::Pixel(5, 5).r, grey * (1 - 225.0f / 255), 2) << "the mask darkens the frame";
    EXPECT_NEAR(TestScreen::Pixel(54, 108).r, 255 * (1 - 225.0f / 255), 2) << "and the hero too";
    // Under the mask the ground falls to about 128 * 30 / 255 = 15 and the square to 30, so the
    // threshold between them is now 22. Doubled, the square is about 55 pixels wide and still fits
    // the frame.
    EXPECT_NEAR(heroWidth(22), 2 * before, 2);
    EXPECT_EQ(hero->GetTransform().LocalScale(), (Vector3{2, 2, 2}));

    rig->EndBulletTime();
    Step(8);
    EXPECT_NEAR(TestScreen::Pixel(5, 5).r, grey, 2) << "the mask is clear at once";
    EXPECT_TRUE(rig->blackMask->ActiveFlag()) << "and stays active";
    EXPECT_GT(hero->GetTransform().LocalScale().x, 1.4f);
    // The time scale is still 0.1, so the shrinking runs in real time too: it is under way after 8
    // frames and over after 16.
    Step(8);
    EXPECT_EQ(hero->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(BattleCamera, ANewTargetGetsItsScaleBackAndAFadeOfNoTimeSkipsThePhase) {
    Screen::SetSize(100, 200);
    const Ref<BattleCameraController> rig = Rig();
    const Ref<SceneObject> first = SceneObject::Create("first"), second = SceneObject::Create("second");
    rig->BeginBulletTime(nullptr, 2);
    EXPECT_THAT(log.Warnings(), Contains("@@target == null"));
    EXPECT_FALSE(rig->blackMask->ActiveFlag());

    rig->BeginBulletTime(first, 3);
    Step(5);
    EXPECT_GT(first->GetTransform().LocalScale().x, 1.5f);
    rig->BeginBulletTime(second, 3);
    // No frame has passed since the switch, so the old target is reset within the call and not
    // shrunk gradually.
    EXPECT_EQ(first->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    Step(20);
    EXPECT_EQ(second->GetTransform().LocalScale(), (Vector3{3, 3, 3}));

    rig->EndBulletTime();
    Step(5);
    rig->BeginFocusTarget({1, 1, 1});
    // With the 5 frames before the focus this makes 15, by which time an unbroken shrinking would
    // be nearly back at 1.
    Step(10);
    EXPECT_GT(second->GetTransform().LocalScale().x, 1.5f) << "the focus restarted the shrinking";

    // A time of zero does not jump to the end of the phase: the mask's alpha stays 0 and the
    // target keeps its scale.
    rig->fadeInTime = 0;
    rig->BeginBulletTime(first, 2);
    EXPECT_FLOAT_EQ(rig->blackMaskMaterial->GetColor("_Color").a, 0) << "no darkening";
    EXPECT_TRUE(rig->blackMask->ActiveFlag());
    Step(5);
    EXPECT_EQ(first->GetTransform().LocalScale(), (Vector3{1, 1, 1})) << "and no growing";
}

// Where the rig's root must stand for the point to lie on the holder's line of sight: on the ground, back
// along that line from the point.
Vector3 OnTheLineOfSight(Vector3 holder, Vector3 point) {
    const Vector3 sight = Normalized(-holder);
    // Dividing by sight.y needs a holder that is not level with the root. For the holder (0, 20,
    // -20) and the point (2, 1.5, -3), sight is (0, -0.707, 0.707) and the factor -2.121, which
    // gives (2, 0, -1.5).
    return point - sight * (point.y / sight.y);
}

TEST_F(BattleCamera, TheFocusPointPutsTheTargetOnTheLineOfSight) {
    Screen::SetSize(100, 200);
    const Ref<BattleCameraController> rig = Rig();
    const Vector3 holders[] = {{-81.6f, 36, 0}, {0, 20, -20}, {3, 10, 4}};
    const Vector3 points[] = {{2, 1.5f, -3}, {-5, 2, 7}};
    for (const Vector3 holder : holders) {
        rig->cameraTrans->SetLocalPosition(holder);
        for (const Vector3 point : points) {
            rig->BeginFocusTarget(point);
            const Vector3 expected = OnTheLineOfSight(holder, point);
            EXPECT_NEAR(Distance(rig->targetPos, expected), 0, 1e-3f) << holder.x << " " << point.x;
        }
    }
    // Straight down, and the two cases that have no point behind: one on the ground, and a level view.
    const std::pair<Vector3, Vector3> kPlain[] = {
        {{0, 30, 0}, {2, 1.5f, -3}}, {{-81.6f, 36, 0}, {2, 0, -3}}, {{-81.6f, 0, 0}, {2, 1.5f, -3}}};
    // All three expect the point with its height set to 0. The level view has to be handled apart,
    // since a horizontal line of sight never comes down to the ground.
    for (const auto& [holder, point] : kPlain) {
        rig->cameraTrans->SetLocalPosition(holder);
        rig->BeginFocusTarget(point);
        EXPECT_NEAR(Distance(rig->targetPos, Vector3{2, 0, -3}), 0, 1e-4f) << holder.y << " " << point.y;
    }

    log.Clear();
    rig->GetTransform().SetLocalPosition({1, 2, 3});
    rig->baseCamera->fieldOfView = 20;
    // The holder is still level from the last case above, so the target position is simply the
    // point on the ground. The log rounds to one decimal, hence 2.3 for 2.26. Equal fov and pos
    // lines at the beginning and the end show that neither call moves the camera by itself.
    rig->BeginFocusTarget({2.26f, 1.5f, -3});
    EXPECT_TRUE(rig->beginFocus);
    rig->EndFocusTarget();
    EXPECT_FALSE(rig->beginFocus);
    EXPECT_EQ(rig->timer, 0);
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre("@@BeginFocusTarget() (2.3, 1.5, -3.0)", "@@targetPos (2.3, 0.0, -3.0)",
                                     "@@fov 20@@pos (1.0, 2.0, 3.0)", "@@EndFocusTarget()",
                                     "@@fov 20@@pos (1.0, 2.0, 3.0)"));
    EXPECT_FLOAT_EQ(rig->startFov, 14);

    // The close-up's steps, for a script or a timeline to drive.
    rig->BeginFocusTarget({2, 1.5f, -3});
    rig->ZoomIn(0.25f);
    EXPECT_FLOAT_EQ(rig->baseCamera->fieldOfView, 16);
    rig->ZoomIn(0.5f);
    EXPECT_FLOAT_EQ(rig->baseCamera->fieldOfView, 12);
    EXPECT_EQ(rig->GetTransform().LocalPosition(), rig->targetPos);
    rig->EndFocusTarget();
    // Zooming out ends at 14 and at the origin, not at the 20 and (1, 2, 3) that the camera and
    // the rig had before the close-up.
    rig->ZoomOut(0.5f);
    EXPECT_FLOAT_EQ(rig->baseCamera->fieldOfView, 14);
    EXPECT_EQ(rig->GetTransform().LocalPosition(), Vector3{});
}

}  // namespace
}  // namespace vorn
