/*
 * Runs the graphics switches against a small live scene and reads back what they change: pipeline
 * settings, component flags, log lines and rendered pixels. The fixture builds the scene and gives
 * Lua the same helper object that the tests call directly, so both routes act on one state.
 * Quality levels, their pipeline settings and the frame rate are reached through static calls, so
 * a test must set what it relies on. Pixel checks need a world step between a switch and the read,
 * since the step draws the frame.
 */
#include <gmock/gmock.h>

#include "battle/battle_hero_view_config.h"
#include "graphics/pipeline/quality_settings.h"
#include "graphics/render_settings.h"
#include "graphics/renderer.h"
#include "host/application.h"
#include "render/battle_shader_manager.h"
#include "render/graphic_settings_helper.h"
#include "render/mobile_device_config.h"
#include "scene/scene_manager.h"
#include "support/script_world.h"
#include "support/test_input.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The shipped quality levels, a camera under a holder, a volume and a light, and the switches set up with
// them, reachable from Lua as `helper`.
class GraphicSettings : public testing::Test {
protected:
    // The settings object is made as a template, so the helper's fields can be filled before it
    // enters the scene. Enter comes after that, and the first test finds the helper ready with no
    // frame stepped in between. The Lua global is set last, once the helper is complete.
    GraphicSettings() {
        // The level is static state that tests here leave at other values, so each test starts by
        // choosing level 1, the level the set-up log line is expected to name.
        QualitySettings::SetQualityLevel(1);
        const Ref<SceneObject> holder = SceneObject::Create("Cameras");
        camera = SceneObject::Create("Main", holder)->AddComponent<Camera>();
        camera->GetSceneObject().SetTag("MainCamera");
        camera->postProcessing = true;
        const Ref<SceneObject> object = SceneObject::CreateTemplate("Settings");
        helper = object->AddComponent<GraphicSettingsHelper>();
        helper->cameraHolder = holder;
        helper->volume = SceneObject::Create("Volume")->AddComponent<Volume>();
        helper->mainLight = SceneObject::Create("Sun")->AddComponent<Light>();
        shadowTemplate = SceneObject::CreateTemplate("FakeShadow");
        // The uneven scale lets a test tell the axes apart: a hero's radius multiplies it, so
        // radius 0.7 gives 1.4 across and 0.7 in height.
        shadowTemplate->GetTransform().SetLocalScale({2, 1, 2});
        helper->fakeShadowPrefab = shadowTemplate;
        SceneObject::Enter(SceneManager::ActiveScene(), std::array{object});
        world.SetGlobal("helper", Box(helper));
    }

    // The "Entity" tag is how the fake shadow switch finds a hero. The configuration then places
    // the shadow: floatHeight is how far below the hero it lies, and radius multiplies the
    // template's scale.
    static Ref<SceneObject> Hero(float floatHeight, float radius) {
        const Ref<SceneObject> hero = SceneObject::Create("Hero");
        hero->SetTag("Entity");
        const Ref<BattleHeroViewConfig> config = hero->AddComponent<BattleHeroViewConfig>();
        config->floatHeight = floatHeight;
        config->radius = radius;
        return hero;
    }

    // The unit quad grows from its corner rather than its centre, so a position of -1, -1 with a
    // size of 2, 2 covers -1 to 1 both ways. Each quad gets its own material.
    static Ref<MeshRenderer> LitQuad(std::string name, Vector3 corner, Vector3 size) {
        const Ref<MeshRenderer> quad = SceneObject::Create(std::move(name))->AddComponent<MeshRenderer>();
        quad->mesh = Mesh::UnitQuad();
        quad->SetSharedMaterial(New<Material>(Shader::Require("Model/Lit")));
        quad->GetTransform().SetPosition(corner);
        quad->GetTransform().SetLocalScale(size);
        return quad;
    }

    // The camera without post-processing, seeing 2 units high about the origin from in front, and no light
    // but the sun's.
    void LookAtTheOrigin() const {
        camera->postProcessing = false;
        camera->orthographic = true;
        // The orthographic size is half the height seen: 1 shows y from -1 to 1. A screen 80
        // pixels high therefore has 40 pixels to the unit, and one 200 high has 100.
        camera->orthographicSize = 1;
        camera->GetTransform().SetPosition({0, 0, -2});
        RenderSettings::SetAmbientMode(AmbientMode::Flat);
        RenderSettings::SetAmbientSkyColor(kBlack);
    }

    // Matches any child with the word somewhere in its name, so it also finds shadows that the
    // switch did not make, such as "OldFakeShadow".
    static std::vector<Ref<SceneObject>> ShadowsOf(const SceneObject& hero) {
        std::vector<Ref<SceneObject>> shadows;
        for (const Ref<SceneObject>& child : hero.Children().Snapshot()) {
            if (child->Name().find("FakeShadow") != std::string::npos) shadows.push_back(child);
        }
        return shadows;
    }

    // Declared first, so the world is built before the references below and destroyed after them.
    ScriptWorld world;
    Ref<Camera> camera;
    Ref<GraphicSettingsHelper> helper;
    Ref<SceneObject> shadowTemplate;
};

TEST_F(GraphicSettings, SetUpCollectsTheCamerasAndTheLevelsSettings) {
    EXPECT_TRUE(helper->isReady);
    EXPECT_THAT(helper->cameras, ElementsAre(camera));
    EXPECT_EQ(helper->renderAssetList.size(), QualitySettings::Names().size());
    EXPECT_EQ(helper->currentAsset, QualitySettings::DefaultRenderPipeline());
    EXPECT_TRUE(helper->volume->Enabled());
    EXPECT_THAT(world.log.Lines(), Contains("@@QualityLevel: 1"));
    EXPECT_EQ(world.Eval("return helper.isReady").As<bool>(), true);
}

TEST_F(GraphicSettings, ALevelSwitchCarriesTheCurrentSettingsOnToTheLevel) {
    // The first three calls change the settings of level 1; fast bloom comes last because it is
    // the call that moves to level 2. The values checked there can only be right if the switch
    // copies them over. SetMSAA takes a power of two, so 3 means 8 samples.
    world.Eval("helper:SetMSAA(3) helper:SetHDR(false) helper:SetRenderScale(0.5) helper:SetFastBloom(true)");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    const Ref<PipelineSettings> bloom = QualitySettings::GetRenderPipelineAt(2);
    EXPECT_EQ(helper->currentAsset, bloom);
    EXPECT_EQ(bloom->MultisampleCount(), 8);
    EXPECT_FALSE(bloom->hdr);
    EXPECT_EQ(bloom->RenderScale(), 0.5f);
    EXPECT_THAT(world.log.Lines(), testing::IsSupersetOf({"!!SetMSAA 3", "!!SetHDR", "!!SetRenderScale: 0.50",
                                                          "!!SetFastBloom"}));

    // Fast bloom off carries the count on; the outline both ways leaves none.
    helper->SetFastBloom(false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::GetRenderPipelineAt(1)->MultisampleCount(), 8);
    helper->SetDepthOutline(true);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(QualitySettings::GetRenderPipelineAt(4)->MultisampleCount(), 0);
    helper->SetDepthOutline(false);
    EXPECT_EQ(QualitySettings::GetRenderPipelineAt(1)->MultisampleCount(), 0);

    // Out of range is a Lua error, and changes nothing.
    helper->SetQualityLevel(3);
    // The nearest values outside the range at each end: the last valid level is one less than the
    // size of the list.
    for (const int level : {-1, static_cast<int>(helper->renderAssetList.size())}) {
        EXPECT_THAT(world.ErrorOf(fmt::format("helper:SetQualityLevel({})", level)),
                    HasSubstr(fmt::format("there is no quality level {}", level)));
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
        EXPECT_EQ(helper->currentAsset, QualitySettings::GetRenderPipelineAt(3));
    }
    // The request is logged before the range check rejects it.
    EXPECT_THAT(world.log.Lines(), Contains("!!SetQualityLevel -1"));
}

// The fast bloom's level haloes what is brighter than white for the front camera.
TEST_F(GraphicSettings, TheFastBloomLevelShowsItsHalo) {
    const TestScreen screen{1280, 720};
    camera->GetSceneObject().SetName("FrontCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->hdr = true;
    const Ref<MeshRenderer> spark = SceneObject::Create("Spark")->AddComponent<MeshRenderer>();
    spark->mesh = Mesh::UnitQuad();
    spark->SetSharedMaterial(New<Material>(Shader::Require("Unlit/Texture")));
    // Four times white. A target without HDR would clamp this to 1 and leave nothing above white
    // to make a halo, so both the camera and the pipeline have HDR on.
    spark->GetMaterial()->SetColor(kMainColor, {4, 4, 4, 1});
    spark->GetTransform().SetPosition({-0.1f, -0.1f, 0});
    spark->GetTransform().SetLocalScale({0.2f, 0.2f, 1});
    world.Eval("helper:SetHDR(true) helper:SetMSAA(3) helper:SetFastBloom(true)");
    world.Step();
    TestScreen::Keep("fast_bloom_switch.png");
    // Ten pixels from the middle of the screen, just outside the spark itself: light here comes
    // from the halo, and the same pixel is dark again once fast bloom is off.
    EXPECT_GT(screen.Pixel(640, 370).r, 10);
    world.Eval("helper:SetFastBloom(false)");
    world.Step();
    EXPECT_LT(screen.Pixel(640, 370).r, 2);
}

TEST_F(GraphicSettings, ClampedValuesAreLoggedAsAsked) {
    // The exponent is held between 0 and 3: -5 becomes 0 and gives 1 sample, 2 gives 4, and 7
    // becomes 3 and gives 8.
    const std::pair<int, int> kSamples[] = {{-5, 1}, {0, 1}, {2, 4}, {7, 8}};
    for (const auto& [value, samples] : kSamples) {
        helper->SetMSAA(value);
        EXPECT_EQ(helper->currentAsset->MultisampleCount(), samples) << value;
    }
    // The scale is held between 0.1 and 2, while the log keeps the number that was asked for.
    helper->SetRenderScale(5);
    EXPECT_EQ(helper->currentAsset->RenderScale(), 2);
    helper->SetRenderScale(0);
    EXPECT_EQ(helper->currentAsset->RenderScale(), 0.1f);
    EXPECT_THAT(world.log.Lines(),
                testing::IsSupersetOf({"!!SetRenderScale: 5.00", "!!SetRenderScale: 0.00"}));
    helper->SetFrameRate(500);
    EXPECT_EQ(Application::TargetFrameRate(), 500);
    // The frame rate belongs to the application and outlasts this fixture, so the 500 is replaced
    // before other tests run.
    Application::SetTargetFrameRate(30);
}

TEST_F(GraphicSettings, PostProcessingAndRealShadowsFollowTheirSwitches) {
    const Ref<SceneObject> floor = SceneObject::Create("Floor");
    helper->shadowFloor = floor;
    helper->SetPostprocess(false);
    EXPECT_FALSE(camera->postProcessing);
    EXPECT_FALSE(helper->volume->Enabled());
    helper->SetRealShadow(true);
    EXPECT_EQ(helper->mainLight->shadows, LightShadows::Soft);
    EXPECT_TRUE(floor->ActiveFlag());
    helper->SetRealShadow(false);
    EXPECT_EQ(helper->mainLight->shadows, LightShadows::None);
    EXPECT_FALSE(floor->ActiveFlag());

    // Without a holder nothing is collected, and the switch leaves even the volume alone.
    const Ref<SceneObject> object = SceneObject::CreateTemplate("Bare");
    const Ref<GraphicSettingsHelper> bare = object->AddComponent<GraphicSettingsHelper>();
    bare->volume = helper->volume;
    SceneObject::Enter(SceneManager::ActiveScene(), std::array{object});
    // The earlier switch left the volume off. It has to be on here, or the check below could not
    // tell an untouched volume from one switched off.
    helper->volume->SetEnabled(true);
    bare->SetPostprocess(false);
    EXPECT_TRUE(helper->volume->Enabled());
}

// A caster half a unit in front of a floor, in the light of the sun turned 30 degrees from the camera's
// direction: its shadow falls from x -0.41 to -0.01, which the camera sees at pixels 24 to 39.
TEST_F(GraphicSettings, RealShadowsDarkenTheFloorUnderACaster) {
    const TestScreen screen{80, 80};
    LookAtTheOrigin();
    const Ref<MeshRenderer> floor = LitQuad("Floor", {-1, -1, 0}, {2, 2, 1});
    // The caster covers x from -0.7 to -0.3, pixels 12 to 28. Half a unit of depth at 30 degrees
    // moves its shadow right by 0.5 * tan 30 = 0.29. Pixel 34 is thus in the shadow but clear of
    // the caster, and pixel 60 is clear of both.
    LitQuad("Caster", {-0.7f, -0.2f, -0.5f}, {0.4f, 0.4f, 1});
    helper->mainLight->GetTransform().SetEulerAngles({0, 30, 0});
    // Steps a frame before reading, so each reading shows the switches made just before it.
    const auto red = [&](int x) {
        world.Step();
        return screen.Pixel(x, 40).r;
    };
    const int lit = red(60);
    // The later comparisons are relative to this value, so they mean something only if the floor
    // is clearly lit; otherwise the test stops here.
    ASSERT_GT(lit, 150);
    EXPECT_NEAR(red(34), lit, 3);

    world.Eval("helper:SetRealShadow(true)");
    EXPECT_LT(red(34), 10);
    TestScreen::Keep("real_shadow_on.png");
    EXPECT_NEAR(red(60), lit, 3);
    world.Eval("helper:SetRealShadow(false)");
    EXPECT_NEAR(red(34), lit, 3);

    // The floor that shows the shadows comes and goes with them.
    helper->shadowFloor = &floor->GetSceneObject();
    // Shadows are already off, but the floor was assigned only now, and it is the call that hides
    // it. Both pixels then show the background, which has no red.
    helper->SetRealShadow(false);
    EXPECT_EQ(red(34), 0);
    EXPECT_EQ(red(60), 0);
    helper->SetRealShadow(true);
    EXPECT_LT(red(34), 10);
    EXPECT_NEAR(red(60), lit, 3);
}

TEST_F(GraphicSettings, FakeShadowsLieUnderEachHeroOnceAndGoAgain) {
    const Ref<SceneObject> hero = Hero(0.5f, 0.7f), other = Hero(0, 1);
    // The second call must find the shadows of the first and add none, hence one for each hero.
    world.Eval("helper:SetFakeShadow(true) helper:SetFakeShadow(true)");
    ASSERT_EQ(ShadowsOf(*hero).size(), 1u);
    const Transform& place = ShadowsOf(*hero)[0]->GetTransform();
    // The hero floats at 0.5, so its shadow lies the same distance below it, at -0.5.
    EXPECT_EQ(place.LocalPosition(), (Vector3{0, -0.5f, 0}));
    EXPECT_NEAR(place.LocalScale().x, 1.4f, 1e-5f);
    EXPECT_NEAR(place.LocalScale().y, 0.7f, 1e-5f);
    EXPECT_EQ(ShadowsOf(*other).size(), 1u);
    EXPECT_EQ(helper->fakeShadowList.size(), 2u);

    // Off and on again in one frame: the doomed shadows do not count, and each hero gets a new one.
    helper->SetFakeShadow(false);
    helper->SetFakeShadow(true);
    // Removal takes effect with the step, so the count is taken only after the old shadows have
    // gone.
    world.Step();
    EXPECT_EQ(ShadowsOf(*hero).size(), 1u);
    EXPECT_EQ(ShadowsOf(*other).size(), 1u);

    // A shadow that the switch did not make goes too; an entity without a configuration is passed over.
    const Ref<SceneObject> stray = SceneObject::Create("OldFakeShadow", hero);
    const Ref<SceneObject> bare = SceneObject::Create("Bare");
    bare->SetTag("Entity");
    helper->SetFakeShadow(false);
    world.Step();
    EXPECT_THAT(ShadowsOf(*hero), IsEmpty());
    // The reference was not cleared here; it tests false because its object has been destroyed.
    EXPECT_FALSE(stray);
    helper->SetFakeShadow(true);
    EXPECT_THAT(world.log.Warnings(), Contains(HasSubstr("\"Bare\" has no BattleHeroViewConfig")));
    EXPECT_EQ(ShadowsOf(*hero).size(), 1u);
    // Unlike the switches for MSAA, HDR or render scale, this one writes no log line of its own.
    EXPECT_THAT(world.log.Lines(), testing::Not(Contains(HasSubstr("SetFakeShadow"))));
}

// Its three buttons, from the top left of a screen 400 x 200: once a pass, standing, and off. An unlit model
// is black in its own shader and white in the highlight's.
TEST_F(GraphicSettings, TheShaderPanelDrawsTheMainCameraWithTheHighlight) {
    const TestScreen screen{400, 200};
    LookAtTheOrigin();
    helper->mainLight->SetEnabled(false);
    // Blue tells a black model from an empty view: with the sun off and black ambient light the
    // model reads 0, 0, 0, where the bare background would read full blue.
    camera->backgroundColor = Color{0, 0, 1, 1};
    // At 100 pixels to the unit the view is 4 by 2 units, so the model fills the screen, and the
    // pixel sampled at x 360 lies well to the right of the taps.
    LitQuad("Model", {-2, -1, 0}, {4, 2, 1});
    const Ref<BattleShaderManager> panel = SceneObject::Create("Panel")->AddComponent<BattleShaderManager>();
    panel->shader = &Shader::Require("Hidden/Highlight");
    const auto shown = [] { return TestScreen::Pixel(360, 100); };
    const auto press = [&](int top) {
        // Tap heights count from the bottom of the screen, button tops from the top. For the
        // button at 10 the tap is at 200 - 10 - 22 = 168, which is 22 pixels below the button's
        // top edge.
        TestInput::Tap({160, 200.0f - top - 22});
        world.Step();
    };
    const auto count = [&](const std::vector<std::string>& lines, std::string_view part) {
        return std::ranges::count_if(lines,
                                     [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    const auto renders = [&] { return count(world.log.Lines(), "Render With Shader!"); };
    world.Step(2);
    EXPECT_EQ(shown(), (Color32{0, 0, 0, 255}));

    // The button comes after the render in the pass, so the render begins with the next.
    press(10);
    EXPECT_TRUE(panel->is_use);
    world.Step();
    TestScreen::Keep("shader_panel.png");
    EXPECT_GT(shown().r, 200);
    // The render in the pass uses the shader for that one draw and leaves the camera's own setting
    // empty.
    EXPECT_EQ(camera->ReplacementShader(), nullptr);
    const auto before = renders();
    world.Step(2);
    // One render for each stepped frame.
    EXPECT_EQ(renders() - before, 2);
    EXPECT_THAT(world.log.Lines(), Contains(">>>>>>>>>>>>> Render With Shader!"));

    // Standing: the camera's own frames draw with it, and the pass renders no more.
    press(60);
    EXPECT_FALSE(panel->is_use);
    EXPECT_THAT(world.log.Lines(), Contains(">>>>>>>>>>>>> Set Replacement Shader!"));
    EXPECT_EQ(camera->ReplacementShader(), panel->shader);
    const auto standing = renders();
    world.Step(2);
    EXPECT_EQ(renders(), standing);
    EXPECT_GT(shown().r, 200);
    press(110);
    EXPECT_EQ(camera->ReplacementShader(), nullptr);
    world.Step();
    EXPECT_EQ(shown(), (Color32{0, 0, 0, 255}));

    // Without a main camera each pass that needs one ends with the error, and the next pass draws again.
    camera->GetSceneObject().SetTag("Untagged");
    panel->is_use = true;
    world.Step(2);
    EXPECT_EQ(count(world.log.Errors(), "BattleShaderManager finds no main camera"), 2);
    panel->is_use = false;
    // With is_use off the pass no longer asks for the camera, so the third error comes from the
    // button, which needs the camera to clear its shader.
    press(110);
    EXPECT_EQ(count(world.log.Errors(), "BattleShaderManager finds no main camera"), 3);
}

TEST_F(GraphicSettings, TheDeviceReportWritesTheLinesOfItsLevel) {
    const Ref<MobileDeviceConfig> config = SceneObject::Create("Device")->AddComponent<MobileDeviceConfig>();
    const std::pair<MobileDeviceConfig::LogLevel, std::size_t> kLevels[] = {
        {MobileDeviceConfig::LogLevel::None, 0},
        {MobileDeviceConfig::LogLevel::Less, 3},
        {MobileDeviceConfig::LogLevel::More, 16},
        {MobileDeviceConfig::LogLevel::All, 54}};
    for (const auto& [level, count] : kLevels) {
        // The log already holds lines from the set-up and from earlier levels, so only the growth
        // since this point is counted.
        const std::size_t before = world.log.Lines().size();
        config->logLevel = level;
        config->LogSystemInfo();
        const std::vector<std::string> lines = world.log.Lines();
        // Stops the test on a wrong count, because the checks below index into the lines by
        // position.
        ASSERT_EQ(lines.size() - before, count);
        if (level != MobileDeviceConfig::LogLevel::All) continue;
        const std::vector<std::string> all(lines.begin() + before, lines.end());
        EXPECT_THAT(all.front(), testing::StartsWith("batteryLevel: "));
        EXPECT_THAT(all[5], testing::StartsWith("deviceType: "));
        EXPECT_EQ(all[9], "graphicsDeviceType: OpenGLES3");
        EXPECT_THAT(all[27], testing::StartsWith("supportsAsyncGPUReadback\t: "));
        EXPECT_THAT(all, Contains("unsupportedIdentifier: n/a"));
        EXPECT_THAT(all, Contains("supportsShadows: True"));
        EXPECT_EQ(all.back(), "usesReversedZBuffer: False");
    }
}

}  // namespace
}  // namespace vorn
