/*
 * Loads the sample project's battle files as if they were shipped resources, sets up a hero in the
 * middle of a skill by script, and checks the picture by counting colours and measuring outlines.
 * SampleBattle supplies the files, which must be installed before the script loads the rig and the
 * hero by name. The same scene is then drawn again under bullet time, and the two frames are
 * compared at a corner where only ground shows.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "battle/battle_camera_controller.h"
#include "battle/battle_hero_view_config.h"
#include "graphics/light.h"
#include "graphics/render_settings.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/script_world.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

// The sample's battle stand-ins and its figure, as shipped resources.
Files SampleBattle() {
    Files source;
    const auto add = [&](const std::string& path) {
        std::string bytes = ReadFile(ProjectFile("sample/" + path));
        // References inside the files are rewritten as well as their names, so that they still
        // find each other. The loop ends because the replacement text does not contain "Assets/".
        for (std::size_t at; (at = bytes.find("Assets/")) != std::string::npos;)
            bytes.replace(at, 6, "Resources");
        // Dropping the six letters of "Assets" keeps the slash, so "Assets/Battle/X" becomes
        // "Resources/Battle/X".
        source["Resources" + path.substr(6)] = bytes;
    };
    add("Assets/Models/Figure.gltf");
    for (const auto& entry : std::filesystem::directory_iterator(ProjectFile("sample/Assets/Battle"))) {
        add("Assets/Battle/" + entry.path().filename().string());
    }
    return source;
}

// Each of these tests wants one strong channel and limits others, so white and grey pixels pass
// none of them. Bluish leaves green free and accepts cyan too.
bool Reddish(Color32 pixel) {
    return pixel.r > 200 && pixel.g < 110 && pixel.b < 80;
}
bool Bluish(Color32 pixel) {
    return pixel.b > 200 && pixel.r < 90;
}
bool Greenish(Color32 pixel) {
    return pixel.g > 200 && pixel.r < 110 && pixel.b < 110;
}

// The rig and a hero of the sample mid-skill: three kinds of buff ringing above it, its sword glowing, its
// aura on the ground and its skill's area before it, and then bullet time.
TEST(BattleSample, TheRigShowsAHeroMidSkillAndDarkensForBulletTime) {
    ScriptWorld world;
    Install(SampleBattle());
    const TestScreen screen(108, 216);
    const Ref<SceneObject> sun = SceneObject::Create("sun");
    sun->GetTransform().SetEulerAngles({40, 60, 0});
    RenderSettings::SetSun(sun->AddComponent<Light>());
    world.Eval(R"(
        rig = Engine.Object.Instantiate(Engine.Resources.Load('Battle/BattleCamera')):GetComponent(typeof(BattleCameraController))
        hero = Engine.Object.Instantiate(Engine.Resources.Load('Battle/Hero'))
        hero.transform.localEulerAngles = Engine.Vector3(0, -90, 0)
        local buffs = hero.transform:Find('Buffs'):GetComponent(typeof(Tamsel.Battle.OverlayBuffController))
        buffs:AddBuff(0)
        buffs:SetBuffNum(1, 2)
        buffs:AddBuff(2)
        hero:GetComponent(typeof(Tamsel.Battle.HeroViewController)):BeginWeaponGlow1()
        local config = hero:GetComponent(typeof(Tamsel.Battle.BattleHeroViewConfig))
        local area = config:CreateSkillArea('area')
        area:GetComponent(typeof(Engine.MeshRenderer)).sharedMaterial = Engine.Resources.Load('Battle/Area', typeof(Engine.Material))
        config:UpdateSkillArea(area, Tamsel.Battle.BattleTargetType.sector, 2, 90, 0, 0, true)
        rig:SetCameraView(1)
    )");
    const Ref<BattleCameraController> rig = world.Eval("return rig").As<Ref<BattleCameraController>>();
    // The screen's ratio of 2 gives 31.5 and 26.5 on the full-sized rig; the sample's rig is built
    // at a tenth of that.
    EXPECT_FLOAT_EQ(rig->baseCamera->orthographicSize, 3.15f);
    EXPECT_FLOAT_EQ(rig->cameraTrans->LocalPosition().y, 2.65f);
    world.StepSeconds(1);
    TestScreen::Keep("battle-sample");

    const Rect all{0, 0, 108, 216};
    EXPECT_GT(TestScreen::CountPixels(all, Reddish), 4);
    EXPECT_GT(TestScreen::CountPixels(all, Bluish), 4);
    EXPECT_GT(TestScreen::CountPixels(all, Greenish), 4);
    const Color32 ground = TestScreen::Pixel(5, 5);
    // Whatever differs from the corner's ground colour counts, so the box takes in the rings, the
    // aura and the skill's area along with the figure.
    const Rect hero = TestScreen::BoundsOf(all, [&](Color32 pixel) { return !IsNear(pixel, ground, 20); });
    EXPECT_GT(hero.height, 40) << "the figure and its rings stand in the middle";
    EXPECT_NEAR(hero.x + hero.width / 2, 54, 12);

    world.Eval("Engine.Time.timeScale = 0.1; rig:BeginBulletTime(hero, 1.5)");
    world.Step(15);
    TestScreen::Keep("battle-bullet-time");
    // The black mask ends at an alpha of 225/255, which leaves 30/255 of the ground's colour.
    EXPECT_NEAR(TestScreen::Pixel(5, 5).r, ground.r * 30 / 255.0f, 2);
    EXPECT_NEAR(TestScreen::Pixel(5, 5).b, ground.b * 30 / 255.0f, 2);
    // The 15 frames are half a second of real time but only 0.05 s of game time, so reaching the
    // full 1.5 shows that the growth ignores the time scale.
    EXPECT_EQ(world.Eval("return hero.transform.localScale.y"), Box(1.5f));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(world.log.Errors().empty()) << world.log.Errors().front();
}

}  // namespace
}  // namespace vorn
