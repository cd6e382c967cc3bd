/*
 * Tests how a hero's view config draws its skill area, spawns its effects and exchanges records
 * with scripts and prefabs. The fixture builds an inactive hero, so that a test can fill in the
 * config before activating it. Shapes are checked on the mesh's vertices and once in rendered
 * pixels. Effects are checked through parents, child counts and positions, which follow from the
 * attach type: its hundreds pick how the effect is placed and the remainder picks a slot, so 302
 * is slot 2 in mode 3.
 */
#include <gmock/gmock.h>

#include "battle/battle_hero_view_config.h"
#include "battle/hero_show.h"
#include "content/resources.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using battle::AttachType;
using battle::BattleTargetType;
using battle::EffectData;
using testing::Contains;

// Degrees from +x toward +z.
float AngleOf(Vector3 point) {
    // Straight ahead, +z, is 90 here. Results run from -180 to 180, so a shape behind the hero has
    // negative angles.
    return std::atan2(point.z, point.x) / kRadiansPerDegree;
}

// Supplies one effect template and a hero with an anchor 1 unit above it.
class BattleView : public testing::Test, public ScriptWorld {
protected:
    // A hero under a parent, with its config, and an anchor for its standing effects.
    Ref<BattleHeroViewConfig> Hero(const std::string& name = "Hero") {
        // The parent matters: an effect that stays behind is put under it, beside the hero, and so
        // does not move with the hero.
        const Ref<SceneObject> parent = SceneObject::Create("Heroes");
        const Ref<SceneObject> hero = SceneObject::Create(name, parent);
        // Inactive before the component goes on, so that lists and records can be set before
        // activation acts on them.
        hero->SetActive(false);
        // Each call replaces the member, so after a second Hero() it belongs to the newer hero.
        anchor = SceneObject::Create("Anchor", hero);
        anchor->GetTransform().SetLocalPosition({0, 1, 0});
        return hero->AddComponent<BattleHeroViewConfig>();
    }

    // The place may be null: the standing effects use that as an entry to skip, and for target
    // slots the target handed to Spawn decides the place instead.
    Ref<EffectData> Record(int attachType, const Ref<Transform>& at) const {
        const Ref<EffectData> record = New<EffectData>();
        record->prefab = effect;
        record->transform = at;
        record->attachType = attachType;
        return record;
    }

    const Ref<SceneObject> effect = SceneObject::CreateTemplate("Spark");
    Ref<SceneObject> anchor;
};

TEST_F(BattleView, ASectorFansFromItsOpeningAndARectangleFacesAwayUnlessItsAngleIsNegative) {
    const Ref<BattleHeroViewConfig> config = Hero();
    config->GetSceneObject().SetActive(true);
    const Ref<SceneObject> area = config->CreateSkillArea("area");
    EXPECT_EQ(area->Name(), "area");
    // Looked up at each call because an update puts a new mesh on the renderer; a stored pointer
    // would go on showing the earlier shape.
    const auto mesh = [&] { return area->GetComponent<MeshRenderer>()->mesh; };

    config->UpdateSkillArea(area, BattleTargetType::sector, 3, 60, 0, 0, false);
    // Vertices come in pairs, the outer one at the even index and the inner one at the odd. 61
    // pairs bound 60 quads, so 61 * 2 = 122 vertices and 60 * 6 = 360 indices. The ASSERT stops
    // the test before the indexing below can run past a shorter list.
    ASSERT_EQ(mesh()->Vertices().size(), 122U);
    EXPECT_EQ(mesh()->Indices().size(), 360U);
    // The opening is centred on +z, at 90, so it runs from 90 + 30 = 120 at the first pair down to
    // 90 - 30 = 60 at the last. Vertex 60 belongs to the middle pair.
    EXPECT_NEAR(AngleOf(mesh()->Vertices()[0].position), 120, 1e-3f);
    EXPECT_NEAR(AngleOf(mesh()->Vertices()[120].position), 60, 1e-3f);
    EXPECT_NEAR(Magnitude(mesh()->Vertices()[60].position), 3, 1e-4f);
    EXPECT_EQ(mesh()->Vertices()[1].position, Vector3{}) << "the inner radius is 0";
    const Ref<Mesh> first = mesh();

    // A negative opening is centred on -90, behind the hero, so it runs from -60 to -120.
    config->UpdateSkillArea(area, BattleTargetType::sector, 3, -60, 0, 0, false);
    EXPECT_NE(mesh(), first) << "a new mesh";
    EXPECT_NEAR(AngleOf(mesh()->Vertices()[0].position), -60, 1e-3f);
    EXPECT_NEAR(AngleOf(mesh()->Vertices()[120].position), -120, 1e-3f);

    // A positive yaw turns +z toward +x, which lowers these angles: 120 - 30 - 10 = 80. The yaw
    // stays set for the rest of the test, but the later calls pass false as the last argument and
    // their shapes come out unturned.
    config->GetTransform().SetLocalEulerAngles({0, 30, 0});
    config->UpdateSkillArea(area, BattleTargetType::sector, 3, 60, 0, 10, true);
    EXPECT_NEAR(AngleOf(mesh()->Vertices()[0].position), 80, 1e-3f)
        << "turned by the offset and the hero's yaw";

    // Measures along z alone, the way the rectangle points. The starting values lie far outside
    // the shape, so the first vertex replaces both.
    const auto extent = [&] {
        float nearest = 1e9f, farthest = -1e9f;
        for (const Vertex& vertex : mesh()->Vertices()) {
            nearest = std::min(nearest, vertex.position.z);
            farthest = std::max(farthest, vertex.position.z);
        }
        return std::pair{nearest, farthest};
    };
    // Here the angle is a direction, not an opening: 0 covers z from 0 to 3, and -1 covers -3 to
    // 0. The 2 is the width.
    config->UpdateSkillArea(area, BattleTargetType::rectangle, 3, 0, 2, 0, false);
    EXPECT_NEAR(extent().first, 0, 1e-5f);
    EXPECT_NEAR(extent().second, 3, 1e-5f);
    config->UpdateSkillArea(area, BattleTargetType::rectangle, 3, -1, 2, 0, false);
    EXPECT_NEAR(extent().first, -3, 1e-5f);
    EXPECT_NEAR(extent().second, 0, 1e-5f);

    // The scale divides x: half the width of 2 is 1, and 1 / 2 = 0.5.
    config->testScaleX = 2;
    config->UpdateSkillArea(area, BattleTargetType::rectangle, 3, -1, 2, 0, false);
    EXPECT_EQ(mesh()->Vertices()[1].position.x, 0.5f);
    // An opening of 180 ends at 90 - 90 = 0 degrees, so the last outer vertex lies along +x at 3 /
    // 2 = 1.5. Its texture coordinate follows the narrowed position: 0.5 + 1.5 / 6 = 0.75, with 6
    // the diameter.
    config->UpdateSkillArea(area, BattleTargetType::sector, 3, 180, 0, 0, false);
    const Vertex& side = mesh()->Vertices()[120];  // at 0 degrees
    EXPECT_NEAR(side.position.x, 1.5f, 1e-4f);
    EXPECT_NEAR(side.uv0.x, 0.75f, 1e-4f);
}

// Seen from above, with +z up the frame: the fan of 60 to 120 degrees is a wedge above the hero.
TEST_F(BattleView, TheSectorIsDrawnOnTheGroundWhereItPoints) {
    const TestScreen screen(100, 100);
    const Ref<BattleHeroViewConfig> config = Hero();
    config->GetSceneObject().SetActive(true);
    const Ref<SceneObject> area = config->CreateSkillArea("area");
    config->UpdateSkillArea(area, BattleTargetType::sector, 3, 60, 0, 0, false);
    // Unlit, so the colour on screen does not depend on any light and a plain threshold can pick
    // out the wedge.
    const Ref<Material> material = New<Material>(Shader::Require("Unlit/Texture"));
    material->SetColor("_Color", {1, 0.5f, 0, 1});
    area->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    const Ref<Camera> camera = SceneObject::Create("eye")->AddComponent<Camera>();
    // Without perspective the camera's height of 10 does not affect the scale. The size is half
    // the view, so 8 units fill the 100 pixels.
    camera->orthographic = true;
    camera->orthographicSize = 4;
    camera->GetTransform().SetPosition({0, 10, 0});
    camera->GetTransform().SetEulerAngles({90, 0, 0});
    Step();
    TestScreen::Keep("skill-area");
    const auto orange = [](Color32 pixel) { return pixel.r > 200 && pixel.g > 100 && pixel.b < 50; };
    const Rect bounds = TestScreen::BoundsOf({0, 0, 100, 100}, orange);
    // 12.5 pixels to a unit: from the hero at the centre up to 3 units, and 1.5 across at most.
    EXPECT_NEAR(bounds.y, 50, 1.5f);
    EXPECT_NEAR(bounds.y + bounds.height, 50 + 37.5f, 1.5f);
    // The wedge is widest between its outer corners: 2 * 3 * cos 60 = 3 units, which is 37.5
    // pixels.
    EXPECT_NEAR(bounds.width, 37.5f, 1.5f);
    // This pixel is 2 units ahead of the hero. The next one is 1.6 to the left and 0.4 ahead, at
    // about 166 degrees, well past the edge at 120.
    EXPECT_TRUE(orange(TestScreen::Pixel(50, 75)));
    EXPECT_FALSE(orange(TestScreen::Pixel(30, 55))) << "outside the wedge";
    EXPECT_FALSE(orange(TestScreen::Pixel(50, 25))) << "nothing behind the hero";
}

TEST_F(BattleView, StandingEffectsSpawnOnTheirAnchorsAndAThreeHundredStaysBehind) {
    const Ref<BattleHeroViewConfig> config = Hero();
    const Ref<SceneObject> second = SceneObject::Create("Second", &config->GetSceneObject());
    const Ref<SceneObject> full = SceneObject::Create("Full", &config->GetSceneObject());
    SceneObject::Create("held", full);
    const Ref<EffectData> staying = Record(300, &anchor->GetTransform());
    const Ref<EffectData> target = Record(101, &second->GetTransform());
    const Ref<EffectData> noAnchor = Record(0, nullptr);
    const Ref<EffectData> noTemplate = Record(0, &second->GetTransform());
    noTemplate->prefab = nullptr;
    const Ref<EffectData> following = Record(0, &second->GetTransform());
    // Of these six entries just the 300 and the plain 0 on Second spawn. The one on Second comes
    // after three that are skipped, so a skipped entry must not end the loop.
    config->heroVFXDataList = {
        {staying, target, noAnchor, noTemplate, following, Record(0, &full->GetTransform())}};
    config->GetSceneObject().SetActive(true);
    Step();

    // The long lifetime is written into the record itself, so whoever else holds that record sees
    // the change.
    EXPECT_EQ(staying->last, 10000);
    const Ref<Transform> heroes = config->GetTransform().Parent();
    // The two are the hero and the effect left behind. An entry without an anchor that spawned
    // loose here would make a third.
    ASSERT_EQ(heroes->ChildCount(), 2);
    const Ref<SceneObject> left = heroes->GetChild(1).GetSceneObject();
    EXPECT_EQ(left->Name(), "Spark(Clone)");
    EXPECT_EQ(left->GetTransform().Position(), (Vector3{0, 1, 0}));
    ASSERT_EQ(second->GetTransform().ChildCount(), 1) << "the target slot spawns nothing";
    EXPECT_EQ(full->GetTransform().ChildCount(), 1) << "an anchor that holds one already spawns none";
    EXPECT_THAT(log.Warnings(), Contains("attachType != 0"));
    EXPECT_THAT(log.Lines(), Contains("@@prefab Spark"));

    config->GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(left->GetTransform().Position(), (Vector3{0, 1, 0})) << "it stays where it was spawned";
    EXPECT_EQ(second->GetTransform().GetChild(0).Position(), (Vector3{5, 0, 0}))
        << "slot 0 goes with the hero";
    StepSeconds(10);
    EXPECT_TRUE(left) << "it lasts 10000 s";

    // A HeroShowController on the same object turns standing effects off: the record is a valid
    // one and its anchor is free, yet nothing spawns.
    const Ref<BattleHeroViewConfig> shown = Hero("Osmerith");
    shown->GetSceneObject().AddComponent<HeroShowController>();
    shown->heroVFXDataList = {{Record(0, &anchor->GetTransform())}};
    shown->GetSceneObject().SetActive(true);
    Step();
    EXPECT_EQ(anchor->GetTransform().ChildCount(), 0);
}

TEST_F(BattleView, ATargetSlotPlacesTheEffectByItsModeAtTheTargetsHeight) {
    const Ref<Camera> camera = SceneObject::Create("eye")->AddComponent<Camera>();
    // Spawn is handed no camera, so the tag is what lets the placements toward and away from the
    // camera find this one.
    camera->GetSceneObject().SetTag(Camera::kMainTag);
    // The height of 1.8 equals the effect's height in the world, 0.9 * 2, so the way to the camera
    // runs straight along -z.
    camera->GetTransform().SetPosition({0, 1.8f, -10});
    const Ref<BattleHeroViewConfig> target = Hero("Target");
    target->GetTransform().SetPosition({0, 0, 0});
    target->GetTransform().SetLocalScale({2, 2, 2});
    target->GetSceneObject().SetActive(true);
    const Ref<SceneObject> caster = SceneObject::Create("Caster");
    caster->GetTransform().SetEulerAngles({0, 90, 0});
    const Ref<Transform> at = &target->GetTransform();

    // Heights are in the target's own units: slot 2 gives 0.9 although the target is scaled by 2.
    EXPECT_EQ(AttachType::Height(at, 1), 0);
    EXPECT_FLOAT_EQ(AttachType::Height(at, 2), 0.9f);
    EXPECT_EQ(AttachType::Height(at, 3), 0);
    EXPECT_EQ(AttachType::Height(at, 0), 2) << "the list's first entry, which slot 0 never reads";

    // Mode 1 makes the effect a child of the target at the bare height. Its local y stays 0.9, and
    // the parent's scale makes that 1.8 in the world.
    const Ref<SceneObject> onTop = AttachType::Spawn(*Record(102, nullptr), &caster->GetTransform(), at);
    EXPECT_EQ(onTop->GetTransform().Parent(), at);
    EXPECT_NEAR(onTop->GetTransform().LocalPosition().y, 0.9f, 1e-5f);

    // 0.9 up a target of scale 2, then its radius of 0.7 times 2 toward the camera, which is level with it.
    const Ref<SceneObject> loose = AttachType::Spawn(*Record(302, nullptr), &caster->GetTransform(), at);
    // Mode 3 leaves the effect outside the target's hierarchy. The caster's yaw of 90 turns
    // forward from +z to +x, which the effect takes over.
    EXPECT_FALSE(loose->GetTransform().Parent());
    EXPECT_NEAR(Distance(loose->GetTransform().Position(), Vector3{0, 1.8f, -1.4f}), 0, 0.02f);
    EXPECT_NEAR(Distance(loose->GetTransform().Forward(), kRight), 0, 1e-4f) << "facing the caster's way";

    // Mode 0 shifts the effect toward the camera and mode 2 away from it. The bound of 1.3 lies
    // just under the scaled radius of 1.4.
    const Ref<SceneObject> near = AttachType::Spawn(*Record(2, nullptr), &caster->GetTransform(), at);
    const Ref<SceneObject> far = AttachType::Spawn(*Record(202, nullptr), &caster->GetTransform(), at);
    EXPECT_LT(near->GetTransform().Position().z, -1.3f);
    EXPECT_GT(far->GetTransform().Position().z, 1.3f);
    EXPECT_EQ(near->GetTransform().Parent(), at);
    // Mode 4 places nothing and yields null, so a caller has to check the result.
    EXPECT_FALSE(AttachType::Spawn(*Record(402, nullptr), &caster->GetTransform(), at));
    // A Ref to a destroyed object tests as false, which is how the end of the lifetime shows.
    StepSeconds(3.1f);
    EXPECT_FALSE(onTop) << "gone after 3 s";
}

TEST_F(BattleView, ScriptsShareTheRecordsAndCopyTheSimplerOnes) {
    const Ref<BattleHeroViewConfig> config = Hero();
    config->GetSceneObject().SetActive(true);
    SetGlobal("config", Box(config));
    // The Tamsel.Battle records go in by reference: flyType is set after the stage is in its list
    // and still arrives. The plain EffectData goes in by value, so its entry keeps a delay of 2
    // when the original changes to 3. The entity is a global because a later Eval cannot reach
    // this chunk's locals.
    Eval(R"(local skill = Tamsel.Battle.SkillViewData.New()
            local stage = Tamsel.Battle.SkillBehaviorViewData.New()
            stage.startUpTime = 0.5
            stage.periodTimeList:Add(0.3)
            skill.behaviorViewDataList:Add(stage)
            config.skillViewDataList:Add(skill)
            stage.projectileData.flyType = 4
            config.testTargetType = Tamsel.Battle.BattleTargetType.rectangle
            local simple = EffectData.New()
            simple.vfxDelay = 2
            local copy = simple
            entity = Engine.SceneObject('e'):AddComponent(typeof(Entity))
            entity.attackVfxList:Add(simple)
            simple.vfxDelay = 3)");
    ASSERT_EQ(config->skillViewDataList.Count(), 1);
    const Ref<battle::SkillBehaviorViewData> stage = config->skillViewDataList[0]->behaviorViewDataList[0];
    EXPECT_EQ(stage->startUpTime, 0.5f);
    EXPECT_EQ(stage->periodTimeList[0], 0.3f);
    EXPECT_EQ(stage->projectileData->flyType, 4) << "changed after it was added";
    EXPECT_EQ(config->testTargetType, BattleTargetType::rectangle);
    EXPECT_EQ(Eval("return entity.attackVfxList[0].vfxDelay"), Box(2.0f)) << "a copy went in";
    EXPECT_EQ(Eval("return Tamsel.Battle.BattleTargetType.rectangle:ToInt()"), Box(212));
    EXPECT_EQ(Eval("return GameEvents.SoloHitPointEvent"), Box(std::string("SoloHitPointEvent")));
    EXPECT_EQ(Eval("return tostring(SoloEvent.IntToEnum(4))"), Box(std::string("EndAttack")));
    // Scripts index these lists from 0, unlike Lua tables by custom, so 2 is the same entry that
    // slot 2 reads.
    EXPECT_EQ(Eval("return config.heightList[2]"), Box(0.9f));
}

// A hero model as a designer writes it, with its standing effect on an anchor and a preview of its skill's
// area.
TEST_F(BattleView, ATemplateCarriesTheRecordsAndItsPreview) {
    // The path "./Aura" is relative to the hero and has to resolve to the copy's own child, which
    // the last check confirms by counting there.
    Install(
        {{"Resources/Spark.prefab", R"({"components": {"Transform": {}}})"}, {"Resources/Hero.prefab", R"({
                "components": {"Tamsel.Battle.BattleHeroViewConfig": {
                    "radius": 0.5, "heightList": [2.5, 0, 1.2], "testTargetType": "sector", "testTargetRadius": 2,
                    "testTargetAngle": 90,
                    "heroVFXDataList": [{"prefab": "Resources/Spark", "transform": "./Aura", "attachType": 0}],
                    "skillViewDataList": [{"behaviorViewDataList": [{"startUpTime": 0.5, "periodTimeList": [0.3, 0.2],
                        "hitVFXList": [{"prefab": "Resources/Spark", "attachType": 2}]}]}]}},
                "children": [{"name": "Aura"}]})"}});
    const Ref<SceneObject> hero = Instantiate(*Resources::Load<SceneObject>("Hero"));
    ASSERT_TRUE(hero);
    const Ref<BattleHeroViewConfig> config = hero->GetComponent<BattleHeroViewConfig>();
    // Comparing the whole list shows that the file's values replace the default heights instead of
    // being added to them.
    EXPECT_EQ(config->heightList.ToVector(), (std::vector<float>{2.5f, 0, 1.2f}));
    const Ref<battle::SkillBehaviorViewData> stage = config->skillViewDataList[0]->behaviorViewDataList[0];
    EXPECT_EQ(stage->periodTimeList.ToVector(), (std::vector<float>{0.3f, 0.2f}));
    EXPECT_EQ(stage->hitVFXList[0]->attachType, 2);
    // The preview exists right after Instantiate, before any Step. Its 90 degree sector has as
    // many vertices as the 60 degree one, so the number of segments does not follow the angle.
    const Ref<SceneObject> preview = hero->FindChild("testObject");
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetComponent<MeshRenderer>()->mesh->Vertices().size(), 122U);
    Step();
    EXPECT_EQ(hero->FindChild("Aura")->GetTransform().ChildCount(), 1);
}

}  // namespace
}  // namespace vorn
