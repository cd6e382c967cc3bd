/*
 * Plays a timeline of three tracks on a skinned figure, and checks it in the transforms and in the
 * drawn pixels. The model and the timeline are installed as resources, and the tracks are bound to
 * a figure, to its body and to a second copy of the figure that serves as the banner. The red
 * measured in the first frame is the scale by which the later ones are judged.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "content/resources.h"
#include "graphics/camera.h"
#include "graphics/render_settings.h"
#include "models/skinned_mesh_renderer.h"
#include "playables/director.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

// The figure walks, its body's base colour fades from white to blue over 2 s, and a banner shows from 0.5 s.
constexpr auto kCinematic = R"({"tracks": [
    {"$type": "Engine.Timeline.AnimationTrack", "name": "Figure", "clips": [{"start": 0, "duration": 4,
        "asset": {"$type": "Engine.Timeline.AnimationClipAsset", "clip": "Resources/Figure.gltf#Walk"}}]},
    {"$type": "GameApp.Timeline.ShaderPlayableTrack", "name": "Body", "clips": [{"start": 0, "duration": 2,
        "asset": {"$type": "GameApp.Timeline.ShaderPlayableAsset", "template": {"tweenCommands": [
            {"paramName": "_BaseColor", "type": "SetColor", "useStartValue": true,
             "valueColor0": [1, 1, 1, 1], "valueColor1": [0, 0, 1, 1]}]}}}]},
    {"$type": "Engine.Timeline.ActivationTrack", "name": "Banner", "clips": [{"start": 0.5, "duration": 3}]}]})";

// The figure stands in the left half of the frame, the banner in the right.
int Brightest(Rect half, std::uint8_t Color32::*channel) {
    int most = 0;
    // Used only to visit the pixels: the predicate keeps the highest value and counts nothing, so
    // the result is dropped.
    TestScreen::CountPixels(half, [&](Color32 pixel) {
        most = std::max<int>(most, pixel.*channel);
        return false;
    });
    return most;
}

TEST(Cinematic, ATimelineWalksTheFigureFadesItsBodyAndShowsTheBanner) {
    TestWorld world;
    Install({{"Resources/Figure.gltf", ReadFile(ProjectFile("sample/Assets/Models/Figure.gltf"))},
             {"Resources/Cinematic.timeline", kCinematic}});
    const Ref<SceneObject> figure = Instantiate(*Resources::Load<SceneObject>("Figure"));
    const Ref<SkinnedMeshRenderer> body = figure->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    const Ref<SceneObject> banner = Instantiate(*Resources::Load<SceneObject>("Figure"));
    banner->GetTransform().SetPosition({1.5f, 0, 1});
    // Starts switched off, so that only the activation track can bring it into the picture.
    banner->SetActive(false);

    const Ref<SceneObject> eye = SceneObject::Create("eye");
    eye->GetTransform().SetPosition({0.5f, 1.1f, -4});
    eye->AddComponent<Camera>();
    const Ref<SceneObject> sun = SceneObject::Create("sun");
    sun->GetTransform().SetEulerAngles({40, 30, 0});
    RenderSettings::SetSun(sun->AddComponent<Light>());

    const Ref<Director> director = SceneObject::Create("director")->AddComponent<Director>();
    director->SetTimeline(Resources::Load<Timeline>("Cinematic"));
    const auto& tracks = director->GetTimeline()->Tracks();
    // The tracks come in the order of the JSON above. The second is bound to the object that
    // carries the renderer, not to the figure's root, since it changes a material.
    director->SetBinding(*tracks[0], figure);
    director->SetBinding(*tracks[1], &body->GetSceneObject());
    director->SetBinding(*tracks[2], banner);

    // It has to exist before the first step, as frames are not drawn without it.
    const TestScreen screen(160, 160);
    world.Step();
    const Rect left{0, 0, 80, 160}, right{80, 0, 80, 160};
    // Red is the channel to watch, because the fade from white to blue takes it from 1 to 0 while
    // blue stays at 1. This first frame gives its value before the fade has taken hold.
    const int red = Brightest(left, &Color32::r);
    // The banner's clip starts at 0.5 s, so its half holds only the background, which must have no
    // red for the later measurement to mean anything.
    EXPECT_EQ(Brightest(right, &Color32::r), 0);
    // Eight frames in all, about 0.27 s: far enough into the walk for the leg to have swung, and
    // still before the banner shows.
    world.Step(7);
    EXPECT_GT(std::abs(figure->GetTransform().Find("Hips/LegL")->LocalEulerAngles().x), 5) << "it walks";
    EXPECT_EQ(banner->GetTransform().Find("Hips/LegL")->LocalEulerAngles().x, 0) << "the banner does not";
    // With the 8 frames before, this makes 31 of 1/30 s each, about half of the 2 s fade and well
    // past the banner's start.
    world.Step(23);  // at 1 s
    TestScreen::Keep("cinematic");
    EXPECT_TRUE(banner->ActiveFlag());
    const int halfRed = Brightest(left, &Color32::r);
    // The margin is a quarter of the expected value: a first red of 200 allows 75 to 125, which
    // neither an unfaded nor a fully faded body would meet.
    EXPECT_NEAR(halfRed, red / 2, red / 8) << "the body's base colour is halfway to blue";
    // The banner comes from the same resource as the figure. Had the fade been written into the
    // shared material, its red would have halved as well.
    EXPECT_NEAR(Brightest(right, &Color32::r), red, 4)
        << "the banner shares the material, which is untouched";
}

}  // namespace
}  // namespace vorn
