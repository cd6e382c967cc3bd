/*
 * Opens the sample's graphics test scene and works its debug panel as a user would, checking that
 * each switch reaches the live settings, the saved preferences and the other switches tied to it.
 * The fixture installs the scene, sets quality level 1 and 30 frames a second, and Open loads the
 * scene and hands back the panel. Preferences outlive a load, so a second Open acts as a restart,
 * and values set before the first stand for choices saved earlier. The shadow helpers look at the
 * heroes' children by name and do not rely on the panel's own list.
 */
#include "qa/debug_ui_manager.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/game_time.h"
#include "battle/battle_hero_view_config.h"
#include "host/application.h"
#include "host/preferences.h"
#include "scene/scene_manager.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "uikit/controls/button.h"
#include "uikit/controls/dropdown.h"
#include "uikit/controls/toggle.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::StartsWith;

constexpr int kWidth = 320, kHeight = 240;

// The sample's graphics test scene and what it places, as shipped resources.
Files SampleScene() {
    Files source;
    const auto add = [&](const std::string& path) {
        std::string bytes = ReadFile(ProjectFile("sample/" + path));
        // The scene files refer to each other by path, so the paths inside them must move along
        // with the files; "Resources/" does not match again, which ends the loop.
        for (std::size_t at; (at = bytes.find("Assets/")) != std::string::npos;)
            bytes.replace(at, 6, "Resources");
        // Cuts off the leading "Assets", so that Assets/a.scene becomes Resources/a.scene; every
        // path in the list has to start with that folder.
        source["Resources" + path.substr(6)] = bytes;
    };
    for (const std::string& path : GraphicsDebugSceneFiles()) add(path);
    return source;
}

// Bright in all three channels, with a lower limit for blue: (160, 160, 130) passes, (160, 140,
// 130) does not.
bool FloorColoured(Color32 pixel) {
    return pixel.r > 150 && pixel.g > 150 && pixel.b > 120;
}

class GraphicsDebugPanel : public testing::Test {
protected:
    GraphicsDebugPanel() {
        Install(SampleScene());
        // The level and the frame rate are set before the panel starts, because a first start
        // saves what it finds live; the first test looks for this 1 and 30.
        QualitySettings::SetQualityLevel(1);
        Application::SetTargetFrameRate(30);
    }

    // Opens the scene afresh, as a new start of the application does, and lets the panel start.
    Ref<DebugUIManager> Open() const {
        world.Eval("Engine.SceneManagement.SceneLoader.Load('GraphicsDebugScene')");
        // The steps carry out the load and the panel's own start; before them its fields and
        // preferences are not ready to be checked.
        world.Step(2);
        const Ref<SceneObject> ui = SceneManager::Find("DebugUI");
        // Null when the scene has no such object, so callers assert the result before they use it.
        return ui ? ui->GetComponent<DebugUIManager>() : nullptr;
    }

    static std::vector<Ref<SceneObject>> Heroes() { return SceneManager::FindAllWithTag("Entity"); }

    // Finds shadows by a part of their name, so those that the panel did not make count too. Ones
    // already marked for destruction are left out, as they can still hang on the hero until the
    // frame ends.
    static std::vector<Ref<SceneObject>> ShadowsOf(const SceneObject& hero) {
        std::vector<Ref<SceneObject>> shadows;
        for (const Ref<SceneObject>& child : hero.Children().Snapshot()) {
            if (child->Name().find("FakeShadow") != std::string::npos && !child->IsBeingDestroyed())
                shadows.push_back(child);
        }
        return shadows;
    }

    // Each hero has one shadow, flat at its feet and scaled by its radius.
    static void ExpectOneShadowPerHero() {
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_EQ(Heroes().size(), 2u);
        for (const Ref<SceneObject>& hero : Heroes()) {
            const std::vector<Ref<SceneObject>> shadows = ShadowsOf(*hero);
            ASSERT_EQ(shadows.size(), 1u);
            const Transform& place = shadows[0]->GetTransform();
            const float radius = hero->GetComponent<BattleHeroViewConfig>()->radius;
            EXPECT_EQ(place.LocalPosition(), (Vector3{0, 0, 0}));
            // The width is the diameter and the height a thin slice: a radius of 0.5 gives 1 and
            // 0.005.
            EXPECT_NEAR(place.LocalScale().x, 2 * radius, 1e-5f);
            EXPECT_NEAR(place.LocalScale().y, 0.01f * radius, 1e-6f);
        }
    }

    // The world comes before the screen and both before the constructor's body, which already
    // needs the world.
    ScriptWorld world;
    const TestScreen screen{kWidth, kHeight};
};

TEST_F(GraphicsDebugPanel, AFirstStartSavesTheLiveSettingsAndShowsThem) {
    const Ref<DebugUIManager> panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_THAT(world.log.Lines(), Contains("@@QualityLevel: 1"));
    EXPECT_EQ(panel->cameraHolder->Name(), "CameraShaker");
    EXPECT_EQ(panel->cameras.size(), 1u);
    EXPECT_EQ(panel->renderAssetList.size(), QualitySettings::Names().size());
    // With no saved choices the panel keeps the pipeline in use and writes down its values, so the
    // preferences are compared with the asset and not with fixed numbers.
    EXPECT_EQ(panel->currentAsset, QualitySettings::DefaultRenderPipeline());
    EXPECT_EQ(Preferences::GetInt("HDR"), panel->currentAsset->hdr ? 1 : 0);
    EXPECT_EQ(Preferences::GetInt("RealShadow"), 1);
    EXPECT_EQ(Preferences::GetInt("CheapBloom"), 0);
    EXPECT_EQ(Preferences::GetInt("Postprocess"), 1);
    EXPECT_EQ(Preferences::GetInt("MSAA"), panel->currentAsset->MultisampleCount());
    EXPECT_EQ(Preferences::GetInt("FrameRate"), 30);
    EXPECT_EQ(panel->hdrToggle->IsOn(), panel->currentAsset->hdr);
    EXPECT_TRUE(panel->shadowToggle->IsOn());
    EXPECT_FALSE(panel->cheapBloomToggle->IsOn());
    EXPECT_TRUE(panel->postprocessToggle->IsOn());
    EXPECT_TRUE(panel->volume->Enabled());
    EXPECT_EQ(panel->msaaDropdown->Options().Count(), 5);
    EXPECT_EQ(panel->frameRateDropdown->Options()[4]->text, "60");
    // Entry 1 stands for the 30 frames a second that the fixture has set.
    EXPECT_EQ(panel->frameRateDropdown->GetValue(), 1);
    EXPECT_FALSE(panel->settingsPanel->ActiveFlag());
    EXPECT_TRUE(panel->shadowFloor->ActiveFlag());

    // The settings button opens the panel's controls over the scene.
    SceneManager::Find("DebugUI/Open")->GetComponent<Button>()->onClick->Invoke();
    world.Step(2);
    EXPECT_TRUE(panel->settingsPanel->ActiveFlag());
    TestScreen::Keep("graphics-debug-panel");
    EXPECT_THAT(panel->fpsText->GetText(), StartsWith("FPS: "));
}

// Real shadows off: no floor, one fake shadow per hero; a restart brings the same back, and on again takes
// the shadows away.
TEST_F(GraphicsDebugPanel, ShadowsOffLeaveOneFakeShadowPerHeroAcrossARestart) {
    Ref<DebugUIManager> panel = Open();
    ASSERT_TRUE(panel);
    world.Step();
    TestScreen::Keep("graphics-debug-real-shadows");
    // The foot of the frame shows only the floor.
    EXPECT_GT(TestScreen::CountPixels({0, 0, kWidth, 50}, FloorColoured), 10000);
    // Flipping the switch acts at once; the light, the floor, the shadows and the preference are
    // checked without a step.
    panel->shadowToggle->SetIsOn(false);
    EXPECT_EQ(panel->mainLight->shadows, LightShadows::None);
    EXPECT_FALSE(panel->shadowFloor->ActiveFlag());
    ExpectOneShadowPerHero();
    EXPECT_EQ(Preferences::GetInt("RealShadow"), 0);

    // Loading again makes a new panel, and the old reference must not be used any more. What it
    // shows now can only come from the saved RealShadow of 0.
    panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->shadowToggle->IsOn());
    EXPECT_EQ(panel->mainLight->shadows, LightShadows::None);
    EXPECT_FALSE(panel->shadowFloor->ActiveFlag());
    ExpectOneShadowPerHero();
    world.Step();
    TestScreen::Keep("graphics-debug-fake-shadows");
    // The same band as before, now without a single pixel of floor.
    EXPECT_EQ(TestScreen::CountPixels({0, 0, kWidth, 50}, FloorColoured), 0);

    panel->shadowToggle->SetIsOn(true);
    world.Step();
    for (const Ref<SceneObject>& hero : Heroes()) EXPECT_TRUE(ShadowsOf(*hero).empty());
    EXPECT_EQ(panel->mainLight->shadows, LightShadows::Soft);
    EXPECT_TRUE(panel->shadowFloor->ActiveFlag());
}

TEST_F(GraphicsDebugPanel, FakeShadowsOnWithRealShadowsOnGiveOneShadowEach) {
    const Ref<DebugUIManager> panel = Open();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->shadowToggle->IsOn());
    // Called directly, not through a switch. It turns the real shadows off, which by itself gives
    // each hero a fake one, so the two ways together must not leave a hero with two.
    panel->OnToggleFakeShadow(true);
    EXPECT_FALSE(panel->shadowToggle->IsOn());
    EXPECT_EQ(panel->mainLight->shadows, LightShadows::None);
    ExpectOneShadowPerHero();
    EXPECT_EQ(panel->fakeShadowList.size(), 2u);

    // Off takes a shadow that the panel did not make too.
    const Ref<SceneObject> stray = SceneObject::Create("OldFakeShadow", Heroes()[0]);
    panel->OnToggleFakeShadow(false);
    world.Step();
    // The reference turns false once the object is destroyed, which the step above allows for.
    EXPECT_FALSE(stray);
    for (const Ref<SceneObject>& hero : Heroes()) EXPECT_TRUE(ShadowsOf(*hero).empty());
}

TEST_F(GraphicsDebugPanel, TheFifthEntriesMeanWhatTheFourthDo) {
    const Ref<DebugUIManager> panel = Open();
    ASSERT_TRUE(panel);
    for (const int entry : {3, 4}) {
        // Back to the first entry on each round; otherwise entry 4 would start from the values
        // that entry 3 left, and the checks would pass even if it did nothing.
        panel->msaaDropdown->SetValue(0);
        panel->frameRateDropdown->SetValue(0);
        ASSERT_EQ(Application::TargetFrameRate(), 15);
        panel->msaaDropdown->SetValue(entry);
        panel->frameRateDropdown->SetValue(entry);
        // Entries 3 and 4 both give 8 samples and 60 frames a second.
        EXPECT_EQ(panel->currentAsset->MultisampleCount(), 8) << entry;
        EXPECT_EQ(Preferences::GetInt("MSAA"), 8) << entry;
        EXPECT_EQ(Application::TargetFrameRate(), 60) << entry;
        EXPECT_EQ(Preferences::GetInt("FrameRate"), 60) << entry;
    }
    panel->msaaDropdown->SetValue(2);
    EXPECT_EQ(panel->currentAsset->MultisampleCount(), 4);
}

// Cheap bloom moves to level 2 and works on its settings from then on; it and post-processing turn HDR on.
TEST_F(GraphicsDebugPanel, CheapBloomAndPostProcessingCarryHDRAlong) {
    const Ref<DebugUIManager> panel = Open();
    ASSERT_TRUE(panel);
    // HDR off and 4 samples are chosen on level 1 first, so that it shows what the move to level 2
    // carries over and what it changes.
    panel->hdrToggle->SetIsOn(false);
    panel->msaaDropdown->SetValue(2);
    panel->cheapBloomToggle->SetIsOn(true);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    const Ref<PipelineSettings> bloom = QualitySettings::GetRenderPipelineAt(2);
    EXPECT_EQ(panel->currentAsset, bloom);
    // The sample count follows to the new level, while HDR is switched on whatever it was before.
    EXPECT_EQ(bloom->MultisampleCount(), 4);
    EXPECT_TRUE(panel->hdrToggle->IsOn());
    EXPECT_TRUE(bloom->hdr);
    panel->hdrToggle->SetIsOn(false);
    EXPECT_FALSE(bloom->hdr) << "the HDR switch works on the level that is in use";
    // Entry 1 means 2 samples, and it lands on the level 2 settings.
    panel->msaaDropdown->SetValue(1);
    EXPECT_EQ(bloom->MultisampleCount(), 2);
    EXPECT_EQ(Preferences::GetInt("CheapBloom"), 1);

    panel->postprocessToggle->SetIsOn(false);
    EXPECT_FALSE(panel->cameras[0]->postProcessing);
    EXPECT_FALSE(panel->volume->Enabled());
    panel->postprocessToggle->SetIsOn(true);
    EXPECT_TRUE(panel->cameras[0]->postProcessing);
    EXPECT_TRUE(panel->volume->Enabled());
    // HDR was switched off by hand above, so it is post-processing that has brought it back.
    EXPECT_TRUE(panel->hdrToggle->IsOn());
    EXPECT_EQ(Preferences::GetInt("Postprocess"), 1);
    EXPECT_EQ(Preferences::GetInt("HDR"), 1);
    EXPECT_THAT(world.log.Lines(),
                testing::IsSupersetOf({"!!OnToggleHDR", "!!OnToggleCheapBloom", "!!OnTogglePostprocess"}));
}

TEST_F(GraphicsDebugPanel, SavedChoicesTakeEffectAtTheNextStart) {
    // Written before the panel exists, so that Open finds them as saved choices.
    Preferences::SetInt("HDR", 0);
    Preferences::SetInt("RealShadow", 1);
    Preferences::SetInt("CheapBloom", 1);
    Preferences::SetInt("Postprocess", 0);
    Preferences::SetInt("MSAA", 4);
    Preferences::SetInt("FrameRate", 45);
    // Set against the saved 0, so that the false below can only come from applying the choice.
    QualitySettings::GetRenderPipelineAt(2)->hdr = true;
    const Ref<DebugUIManager> panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(panel->currentAsset, QualitySettings::GetRenderPipelineAt(2));
    // Cheap bloom turns HDR on when a user picks it, but at start-up the saved HDR choice has the
    // last word.
    EXPECT_FALSE(panel->currentAsset->hdr);
    EXPECT_EQ(panel->currentAsset->MultisampleCount(), 4);
    EXPECT_FALSE(panel->cameras[0]->postProcessing);
    EXPECT_FALSE(panel->volume->Enabled());
    EXPECT_EQ(Application::TargetFrameRate(), 45);
    // The lists show the saved values too: 45 frames a second and 4 samples are both entry 2.
    EXPECT_EQ(panel->frameRateDropdown->GetValue(), 2);
    EXPECT_EQ(panel->msaaDropdown->GetValue(), 2);
    EXPECT_FALSE(panel->hdrToggle->IsOn());
    EXPECT_EQ(Preferences::GetInt("HDR"), 0) << "nothing that start-up applies overwrites a saved choice";
    // The saved real shadows are on, so start-up makes no fake ones.
    for (const Ref<SceneObject>& hero : Heroes()) EXPECT_TRUE(ShadowsOf(*hero).empty());
}

// The smoothed frame time starts at 0, so the first rates are far too high; they settle, "Avg FPS" covers
// the last 60, and a change of setting starts "Acc FPS" again.
TEST_F(GraphicsDebugPanel, TheRatesSettleAndStartAgainOnAChange) {
    const Ref<DebugUIManager> panel = Open();
    ASSERT_TRUE(panel);
    // The front of the queue is the oldest rate, from the first frames, and far above the 30 that
    // was asked for.
    EXPECT_GT(panel->fpsQueue.front(), 100.0f);
    const int counted = panel->fpsCount;
    // More steps than the queue holds, so the first, much too high rates have dropped out of it.
    world.Step(100);
    EXPECT_EQ(panel->fpsQueue.size(), DebugUIManager::kAveragedRates);
    EXPECT_NEAR(panel->fpsQueue.back(), 1 / Time::DeltaTime(), 0.5f);
    EXPECT_THAT(panel->fpsText->GetText(), StartsWith("FPS: "));
    EXPECT_THAT(panel->avgFPSText->GetText(), StartsWith("Avg FPS: "));
    // This count has no such limit; it grows by one with each frame until a setting changes.
    EXPECT_EQ(panel->fpsCount, counted + 100);
    panel->hdrToggle->SetIsOn(!panel->hdrToggle->IsOn());
    EXPECT_EQ(panel->fpsCount, 0);
    world.Step();
    // One frame after the restart the average is made of a single rate, so it must equal the
    // newest in the queue.
    EXPECT_EQ(panel->accFPSText->GetText(), fmt::format("Acc FPS: {:.1f}", panel->fpsQueue.back()));
}

}  // namespace
}  // namespace vorn
