#include "battle/battle_test_bench.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "base/files.h"
#include "base/game_time.h"
#include "battle/battle_hero_view_config.h"
#include "battle/hero_show.h"
#include "battle/projectile_move.h"
#include "content/resources.h"
#include "content/scene_loader.h"
#include "graphics/light.h"
#include "graphics/render_settings.h"
#include "graphics/renderer.h"
#include "scene/cloning.h"
#include "scene/scene_manager.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/test_input.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

// The sample's bench scene, its stand-ins and its figure, as shipped resources.
Files SampleBench() {
    Files source;
    const auto add = [&](const std::string& path) {
        std::string bytes = ReadFile(ProjectFile("sample/" + path));
        for (std::size_t at; (at = bytes.find("Assets/")) != std::string::npos;)
            bytes.replace(at, 6, "Resources");
        source["Resources" + path.substr(6)] = bytes;
    };
    add("Assets/Models/Figure.gltf");
    add("Assets/Scenes/BattleBench.scene");
    for (const auto& entry : std::filesystem::directory_iterator(ProjectFile("sample/Assets/Battle"))) {
        add("Assets/Battle/" + entry.path().filename().string());
    }
    return source;
}

bool Cyan(Color32 pixel) {
    return pixel.b > 180 && pixel.g > 160 && pixel.r < 90;
}
bool Magenta(Color32 pixel) {
    return pixel.r > 180 && pixel.b > 150 && pixel.g < 90;
}

std::vector<Ref<ProjectileMove>> Projectiles() {
    std::vector<Ref<ProjectileMove>> found;
    for (const Ref<Component>& move : SceneManager::FindComponents(TypeOf<ProjectileMove>())) {
        found.push_back(move.As<ProjectileMove>());
    }
    return found;
}

int ChildrenNamed(const SceneObject& object, std::string_view name) {
    int count = 0;
    for (int index = 0; index < object.GetTransform().ChildCount(); ++index) {
        if (object.GetTransform().GetChild(index).GetSceneObject().Name().starts_with(name)) ++count;
    }
    return count;
}

class BenchScene : public testing::Test, public TestWorld {
protected:
    BenchScene() {
        Install(SampleBench());
        SceneLoader::Load("BattleBench");
        Step(2);
        attacker = SceneManager::Find("Heroes/Attacker");
        target = SceneManager::Find("Heroes/Target");
        manager = SceneManager::Find("Manager")->GetComponent<TestHeroManager>();
    }

    const TestScreen screen{320, 240};
    Ref<SceneObject> attacker, target;
    Ref<TestHeroManager> manager;
};

// Key 1 casts the attack of the sample's hero: a start-up of 0.5 s and periods of 0.3 and 0.2 s, so three
// bolts fly, at 0.5, 0.8 and 1.0 s, and each lands once on the target, where the frames show it.
TEST_F(BenchScene, KeyOneLaunchesAWaveAtTheStartAndAfterEachPeriod) {
    ASSERT_TRUE(attacker && target && manager);
    EXPECT_EQ(attacker->GetComponent<TestHeroController>()->target, target) << "from the manager";
    TestInput::Key(KeyCode{'1'});
    const float pressed = Time::Now();

    std::vector<float> launches;
    std::set<ProjectileMove*> seen;
    bool boltShown = false, hitShown = false;
    while (Time::Now() - pressed < 2) {
        for (const Ref<ProjectileMove>& bolt : Projectiles()) {
            if (seen.insert(bolt.Get()).second) launches.push_back(Time::Now() - pressed);
        }
        const Rect all{0, 0, 320, 240};
        if (!boltShown && TestScreen::CountPixels(all, Cyan) > 3) {
            boltShown = true;
            TestScreen::Keep("bench-bolt");
        }
        if (!hitShown && TestScreen::CountPixels(all, Magenta) > 10) {
            hitShown = true;
            TestScreen::Keep("bench-hit");
        }
        Step();
    }
    ASSERT_EQ(launches.size(), 3u);
    // A wait ends in the first frame at or after its time.
    const float frame = Time::kFixedStep + 1e-3f;
    EXPECT_NEAR(launches[0], 0.5f, frame);
    EXPECT_NEAR(launches[1], 0.8f, frame);
    EXPECT_NEAR(launches[2], 1.0f, frame);
    EXPECT_EQ(ChildrenNamed(*target, "Hit"), 3) << "one hit each; they last their 3 s";
    EXPECT_TRUE(boltShown);
    EXPECT_TRUE(hitShown);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The manager gives the toon materials its own shader, puts matcap textures on them in turn, freezes the
// animators, and keeps the time scale within 0.1 and 2.
TEST_F(BenchScene, TheManagerRetexturesFreezesAndSetsTheClock) {
    EXPECT_THAT(log.Warnings(), testing::Contains("TestHeroManager"));
    EXPECT_EQ(manager->heroList.size(), 3u);
    EXPECT_EQ(manager->animList.size(), 3u);
    ASSERT_EQ(manager->matList.size(), 3u) << "each hero's body";
    for (const Ref<Material>& material : manager->matList)
        EXPECT_EQ(material->GetShader()->Name(), "Model/Lit");

    // Around the attacker's chest.
    const Vector3 chest =
        Camera::Main()->WorldToScreenPoint(attacker->GetTransform().Position() + Vector3{0, 1.4f, 0});
    const auto bodyColour = [&] {
        int r = 0, g = 0, b = 0, n = 0;
        TestScreen::CountPixels({chest.x - 3, chest.y - 3, 6, 6}, [&](Color32 pixel) {
            r += pixel.r;
            g += pixel.g;
            b += pixel.b;
            return ++n > 0;
        });
        const auto mean = [&](int sum) { return static_cast<std::uint8_t>(sum / std::max(n, 1)); };
        return Color32{mean(r), mean(g), mean(b), 255};
    };
    const Color32 plain = bodyColour();
    TestInput::Key(KeyCode::Space);
    TestScreen::Keep("bench-matcap-gold");
    const Color32 gold = bodyColour();
    EXPECT_EQ(manager->matList[0]->GetFloat("_UseMatCap"), 1);
    EXPECT_EQ(manager->currTexId, 1);
    TestInput::Key(KeyCode::Space);
    TestScreen::Keep("bench-matcap-jade");
    const Color32 jade = bodyColour();
    EXPECT_EQ(manager->currTexId, 0);
    EXPECT_GT(gold.r - gold.g, jade.r - jade.g + 30) << testing::PrintToString(std::array{plain, gold, jade});
    EXPECT_FALSE(IsNear(plain, gold, 20));

    TestInput::Key(KeyCode{'0'});
    EXPECT_TRUE(manager->isHeroFreeze);
    for (const Ref<Animator>& animator : manager->animList) EXPECT_EQ(animator->Speed(), 0);
    TestInput::Key(KeyCode{'0'});
    EXPECT_EQ(manager->matList[0]->GetFloat("_UseMatCap"), 0);
    for (const Ref<Animator>& animator : manager->animList) EXPECT_EQ(animator->Speed(), 1);
    Step();
    EXPECT_TRUE(IsNear(bodyColour(), plain, 3));

    for (int press = 0; press < 12; ++press) TestInput::Key(KeyCode{'='});
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2);
    for (int press = 0; press < 15; ++press) TestInput::Key(KeyCode{'-'});
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
    TestInput::Key(KeyCode{'='});
    EXPECT_NEAR(Time::TimeScale(), 0.3f, 1e-5f);
}

// Held arrows walk the hero along (v, 0, -h) at its speed, and letting go gives the animator its state back.
TEST_F(BenchScene, TheAxesWalkTheHero) {
    const Ref<Animator> animator = attacker->GetComponent<Animator>();
    const Vector3 start = attacker->GetTransform().Position();
    Input::Send(KeyInput{KeyCode::UpArrow, true});
    Input::Send(KeyInput{KeyCode::RightArrow, true});
    Step(30);
    EXPECT_EQ(animator->GetInteger("State"), 1);
    const Vector3 walked = attacker->GetTransform().Position() - start;
    EXPECT_NEAR(walked.x, 5 / std::sqrt(2.0f), 0.05f);
    EXPECT_NEAR(walked.z, -5 / std::sqrt(2.0f), 0.05f);
    EXPECT_NEAR(Dot(attacker->GetTransform().Forward(), Normalized(Vector3{1, 0, -1})), 1, 1e-4f);
    Input::Send(KeyInput{KeyCode::UpArrow, false});
    Input::Send(KeyInput{KeyCode::RightArrow, false});
    Step();
    EXPECT_EQ(animator->GetInteger("State"), 0);
}

// Every key of the bench, in a scrambled order and all at once, leaves nothing broken.
TEST_F(BenchScene, KeysInAnyOrderAreHarmless) {
    const std::vector<KeyCode> keys = {
        KeyCode{'3'},   KeyCode{'0'},     KeyCode{'2'},        KeyCode::Space,     KeyCode{'4'},
        KeyCode{'j'},   KeyCode{'-'},     KeyCode::LeftArrow,  KeyCode{'1'},       KeyCode{'='},
        KeyCode::Space, KeyCode::Keypad0, KeyCode::RightArrow, KeyCode::Keypad9,   KeyCode{'0'},
        KeyCode{'2'},   KeyCode::UpArrow, KeyCode{'1'},        KeyCode::DownArrow, KeyCode{'3'}};
    for (int round = 0; round < 3; ++round) {
        for (std::size_t index = 0; index < keys.size(); ++index) {
            const KeyCode key = keys[(index * 7 + round) % keys.size()];
            Input::Send(KeyInput{key, true});
            if (round == 2) continue;  // the last round presses them all in one frame
            TestInput::Key(key);
        }
        Input::Send(PointerInput{PointerInput::kMouse, PointerPhase::Down, {160, 120}});
        StepSeconds(0.5f);
    }
    StepSeconds(3);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_TRUE(attacker && target);
}

// A small bench built by hand: a hero with control and a target.
class Bench : public testing::Test, public TestWorld {
protected:
    Bench() {
        const Ref<SceneObject> camera = SceneObject::Create("Camera");
        camera->SetTag(Camera::kMainTag);
        camera->AddComponent<Camera>();
        camera->GetTransform().SetPosition({0, 0, -10});
        effect = SceneObject::CreateTemplate("Effect");
        hero = SceneObject::Create("Hero")->AddComponent<TestHeroController>();
        hero->control = true;
        goal = SceneObject::Create("Goal");
        goal->GetTransform().SetPosition({0, 0, 6});
    }

    // One skill of one stage, in slot 0 of the hero's skills.
    Ref<battle::SkillBehaviorViewData> Skill() const {
        const Ref<battle::SkillViewData> skill = New<battle::SkillViewData>();
        const Ref<battle::SkillBehaviorViewData> stage = New<battle::SkillBehaviorViewData>();
        skill->behaviorViewDataList.Add(stage);
        hero->skillViewDataList = List<Ref<battle::SkillViewData>>();
        hero->skillViewDataList.Add(skill);
        return stage;
    }

    Ref<battle::EffectData> Record(int attachType, float delay = 0) const {
        const Ref<battle::EffectData> record = New<battle::EffectData>();
        record->prefab = effect;
        record->attachType = attachType;
        record->delay = delay;
        return record;
    }

    Ref<SceneObject> effect;
    Ref<TestHeroController> hero;
    Ref<SceneObject> goal;
};

// 302 stands at the target's height for slot 2 times its scale, and then moves toward the camera by its
// radius times its scale; 102 stays on the target at the height of slot 2; 402 spawns nothing.
TEST_F(Bench, EffectsStandOnTheTargetByTheirAttachType) {
    const Ref<TestHeroController> aim = goal->AddComponent<TestHeroController>();
    goal->GetTransform().SetLocalScale({2, 2, 2});
    aim->heightList = List<float>(std::vector<float>{1, 0, 0.9f});
    aim->radius = 0.5f;
    aim->scale = 2;
    hero->target = goal;
    Step();
    const Ref<battle::SkillBehaviorViewData> stage = Skill();
    stage->hitVFXList.Add(Record(302));
    stage->hitVFXList.Add(Record(102));
    stage->hitVFXList.Add(Record(402));
    TestInput::Key(KeyCode{'1'});
    Step();

    const auto effects = SceneManager::FindComponents(TypeOf<Transform>());
    std::vector<Ref<SceneObject>> spawned;
    for (const Ref<Component>& part : effects) {
        if (part->GetSceneObject().Name().starts_with("Effect")) spawned.push_back(&part->GetSceneObject());
    }
    ASSERT_EQ(spawned.size(), 2u);
    if (spawned[0]->Parent()) std::swap(spawned[0], spawned[1]);
    const Vector3 standing = spawned[0]->GetTransform().Position();
    // From (0, 1.8, 6) one unit toward the camera at (0, 0, -10).
    const Vector3 expected = Vector3{0, 1.8f, 6} + Normalized(Vector3{0, -1.8f, -16});
    EXPECT_NEAR(Distance(standing, expected), 0, 1e-4f);
    EXPECT_EQ(spawned[1]->Parent(), goal);
    EXPECT_EQ(spawned[1]->GetTransform().LocalPosition(), (Vector3{0, 0.9f, 0}));
}

// A target that is no test hero, and a hero whose bench has no manager, stand in with the defaults.
TEST_F(Bench, AHeroWithoutManagerOrTestTargetUsesTheDefaults) {
    Step();
    EXPECT_FALSE(hero->target) << "there is no Manager";
    hero->target = goal;
    const Ref<battle::SkillBehaviorViewData> stage = Skill();
    stage->hitVFXList.Add(Record(103, 0.1f));
    stage->castVFXList.Add(Record(0));  // no anchor: nothing
    stage->periodTimeList.Add(0.2f);
    TestInput::Key(KeyCode{'1'});
    StepSeconds(0.5f);
    EXPECT_EQ(ChildrenNamed(*goal, "Effect"), 2);
    for (int index = 0; index < goal->GetTransform().ChildCount(); ++index) {
        const Transform& spawned = goal->GetTransform().GetChild(index);
        EXPECT_NEAR(spawned.LocalPosition().y, 1.8f, 0.01f) << "slot 3 of the default heights";
    }
    EXPECT_EQ(hero->GetAttachHeight(103), 1.8f);
    EXPECT_EQ(hero->GetAttachHeight(7), 0);
    EXPECT_EQ(hero->GetStartTime(0), 0);
    EXPECT_EQ(hero->GetStartTime(5), 0);
    TestInput::Key(KeyCode{'2'});  // beyond the skills
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// A hero's view configuration gives the bench its skills, heights and radius, and finds the hero controller.
TEST_F(Bench, TheViewConfigurationFillsTheHero) {
    const Ref<SceneObject> model = SceneObject::CreateTemplate("Model");
    const Ref<BattleHeroViewConfig> config = model->AddComponent<BattleHeroViewConfig>();
    config->radius = 0.4f;
    for (float start : {0.25f, 0.75f}) {
        const Ref<battle::SkillViewData> skill = New<battle::SkillViewData>();
        const Ref<battle::SkillBehaviorViewData> stage = New<battle::SkillBehaviorViewData>();
        stage->startUpTime = start;
        skill->behaviorViewDataList.Add(stage);
        config->skillViewDataList.Add(skill);
    }
    model->AddComponent<TestHeroController>();
    model->GetTransform().SetLocalScale({-1.5f, 1.5f, 1.5f});
    const Ref<SceneObject> live = Instantiate(*model);
    const Ref<TestHeroController> controller = live->GetComponent<TestHeroController>();
    EXPECT_EQ(controller->scale, 1.5f);
    EXPECT_EQ(controller->radius, 0.4f);
    EXPECT_EQ(controller->skillStartTime, 0.75f);
    EXPECT_EQ(controller->GetStartTime(0), 0.25f);
    EXPECT_EQ(controller->heightList.ToVector(), (std::vector<float>{2, 0, 0.9f}));
    EXPECT_EQ(live->GetComponent<BattleHeroViewConfig>()->TestHero(), controller);
}

// Skill 2 with flashing stands on the target, raised by its third height times its scale, and comes back.
TEST_F(Bench, TheSecondSkillFlashesToTheTargetAndBack) {
    const Ref<TestHeroController> aim = goal->AddComponent<TestHeroController>();
    goal->GetTransform().SetLocalScale({2, 2, 2});
    hero->target = goal;
    hero->flashToTarget = true;
    hero->skillStartTime = 0.3f;
    hero->skillLastTime = 0.5f;
    Step();
    TestInput::Key(KeyCode{'2'});
    StepSeconds(0.35f);
    EXPECT_NEAR(Distance(hero->GetTransform().Position(), Vector3{0, 1.8f, 6}), 0, 1e-4f);
    StepSeconds(0.5f);
    EXPECT_EQ(hero->GetTransform().Position(), Vector3{});
}

// Flights by kind, one projectile at a time.
class Flight : public Bench {
protected:
    Ref<ProjectileMove> Launch(int kind, float speed, Vector3 from = {}) const {
        const Ref<SceneObject> bolt = SceneObject::Create("Bolt");
        bolt->GetTransform().SetPosition(from);
        const Ref<ProjectileMove> move = bolt->AddComponent<ProjectileMove>();
        move->target = goal;
        move->moveType = kind;
        move->speed = speed;
        move->hitPrefab = effect;
        move->StartFly();
        return move;
    }
};

// A parabola of 2 s rises while its clock is under 1 s and sinks after; it lands once.
TEST_F(Flight, AParabolaRisesAndSinks) {
    goal->AddComponent<TestHeroController>()->heightList = List<float>(std::vector<float>{0});
    const Ref<ProjectileMove> move = Launch(ProjectileMove::kParabola, 3);
    EXPECT_FLOAT_EQ(move->totalTime, 2);
    Transform& bolt = move->GetTransform();
    float height = 0, highest = 0, highestAt = 0;
    while (move && move->flying) {
        Step();
        if (!move || !move->flying) break;
        const float now = bolt.Position().y;
        if (now > highest) {
            highest = now;
            highestAt = move->lapsedTime;
        }
        height = now;
    }
    EXPECT_NEAR(highestAt, 1, 0.05f);
    EXPECT_GT(highest, 1.0f);
    EXPECT_LT(height, highest);
    EXPECT_EQ(ChildrenNamed(*goal, "Effect"), 1);
}

// A homing projectile too fast to come within reach hits in the first frame that its distance grows.
TEST_F(Flight, AnOvershootingHomingProjectileHitsWhenItsDistanceGrows) {
    goal->GetTransform().SetPosition({0, 0, 1.1f});
    const Ref<ProjectileMove> move = Launch(ProjectileMove::kHoming, 60, {0, 0, -1});
    move->hitDistance = 0.1f;
    // Two units a frame: from 2.1 away to 0.12 short of it, then past it.
    Step(2);
    EXPECT_TRUE(move->flying);
    EXPECT_GT(move->GetTransform().Position().z, 2.5f);
    EXPECT_EQ(ChildrenNamed(*goal, "Effect"), 0);
    Step();
    EXPECT_FALSE(move) << "hit, and gone";
    EXPECT_EQ(ChildrenNamed(*goal, "Effect"), 1);
}

// A timed projectile close to its target hits by distance at once, and its timer finds it has hit already;
// its muzzle effect, without a particle system, lives 3 s.
TEST_F(Flight, ATimedProjectileHitsOnce) {
    const Ref<SceneObject> muzzle = SceneObject::CreateTemplate("Muzzle");
    const Ref<SceneObject> bolt = SceneObject::Create("Bolt");
    bolt->GetTransform().SetPosition({0, 0, 5.5f});
    const Ref<ProjectileMove> move = bolt->AddComponent<ProjectileMove>();
    move->muzzlePrefab = muzzle;
    move->target = goal;
    move->moveType = ProjectileMove::kTimed;
    move->speed = 2;
    move->hitPrefab = effect;
    move->delayTime = 5;
    move->lifeTime = 10;
    move->StartFly();
    EXPECT_FLOAT_EQ(move->totalTime, 0.25f);
    StepSeconds(1);
    EXPECT_EQ(ChildrenNamed(*goal, "Effect"), 1);
    EXPECT_TRUE(SceneManager::Find("Muzzle(Clone)"));
    StepSeconds(2.1f);
    EXPECT_FALSE(SceneManager::Find("Muzzle(Clone)"));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The boss walks 0.015 x its speed a frame, whatever the frame's length, and cheers when it arrives.
TEST_F(Bench, TheBossWalksInAndStops) {
    const Ref<SceneObject> start = SceneObject::Create("Start"), stop = SceneObject::Create("Stop");
    start->GetTransform().SetPosition({0, 0, 0});
    stop->GetTransform().SetPosition({3, 0, 0});
    const Ref<TestBossController> boss = SceneObject::Create("Boss")->AddComponent<TestBossController>();
    boss->startPos = &start->GetTransform();
    boss->targetPos = &stop->GetTransform();
    boss->height = 0.5f;
    Step();
    EXPECT_EQ(boss->currentState, AnimState::Walk);
    EXPECT_NEAR(Distance(boss->GetTransform().Position(), Vector3{0.075f, 0.5f, 0}), 0, 1e-5f);
    Time::SetTimeScale(0.25f);
    Step(10);
    EXPECT_NEAR(boss->GetTransform().Position().x, 0.825f, 1e-4f);
    Step(30);
    EXPECT_EQ(boss->currentState, AnimState::Idle);
    EXPECT_NEAR(boss->GetTransform().Position().x, 2.025f, 1e-4f) << "the first step within 1 of the mark";

    // Its own effects: slot 0 on the anchor, others on the boss at that height.
    const Ref<battle::EffectData> onBoss = Record(1);
    boss->SpawnEffect(onBoss);
    Step();
    EXPECT_EQ(ChildrenNamed(boss->GetSceneObject(), "Effect"), 1);
}

// The placeholder shows one showcase model at a time, and side changes no longer push it further away.
TEST_F(Bench, ThePlaceholderStepsThroughModelsWithoutDrift) {
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    const Ref<SceneObject> left = SceneObject::Create("Left"), right = SceneObject::Create("Right");
    SceneObject::Create("Backdrop", holder);
    for (const char* name : {"A", "B", "C"}) {
        const Ref<HeroShowController> show =
            SceneObject::Create(name, holder)->AddComponent<HeroShowController>();
        show->storyPositionOffset = {0, 0, 4};
    }
    SceneObject::Create("Plain", holder);
    Step();  // the models start as they would on any screen
    const Ref<TestHeroPlaceholder> placeholder = holder->AddComponent<TestHeroPlaceholder>();
    placeholder->leftHeroImg = left;
    placeholder->rightHeroImg = right;
    Step(2);
    ASSERT_EQ(placeholder->childList.size(), 3u);
    EXPECT_EQ(placeholder->childList[0]->Name(), "A-Story");
    EXPECT_TRUE(placeholder->childList[0]->ActiveFlag());
    EXPECT_FALSE(placeholder->childList[1]->ActiveFlag());
    EXPECT_TRUE(left->ActiveFlag());
    EXPECT_FALSE(right->ActiveFlag());
    const Transform& a = placeholder->childList[0]->GetTransform();
    EXPECT_EQ(a.LocalPosition(), (Vector3{1.5f, 0, 4}));

    for (int flips = 0; flips < 4; ++flips) TestInput::Key(KeyCode::Space);
    EXPECT_EQ(a.LocalPosition(), (Vector3{1.5f, 0, 4}));
    TestInput::Key(KeyCode::Space);
    EXPECT_EQ(a.LocalPosition(), (Vector3{-1.5f, 0, 4}));
    EXPECT_TRUE(right->ActiveFlag());

    TestInput::Key(KeyCode::LeftArrow);
    EXPECT_EQ(placeholder->curHeroId, 2) << "wraps around";
    EXPECT_FALSE(placeholder->childList[0]->ActiveFlag());
    EXPECT_TRUE(placeholder->childList[2]->ActiveFlag());
    TestInput::Key(KeyCode::DownArrow);
    TestInput::Key(KeyCode::DownArrow);
    EXPECT_EQ(placeholder->curHeroId, 1);
    EXPECT_EQ(placeholder->childList[1]->GetTransform().LocalPosition(), (Vector3{-1.5f, 0, 4}));
}

// The heroes' toon material in two flat bands: the face turned to the sun takes its colour, the one turned
// away takes the shade colour, each with the sky's ambient colour, and the threshold moves the edge.
TEST(ToonShader, ShadesInTwoBands) {
    TestWorld world;
    Install(SampleBench());
    const TestScreen screen(64, 64);
    const Ref<SceneObject> camera = SceneObject::Create("Camera");
    camera->AddComponent<Camera>()->backgroundColor = kBlack;
    camera->GetTransform().SetPosition({0, 0, -4});
    const Ref<SceneObject> sun = SceneObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({0, -60, 0});  // shining along +x, a little into the view
    RenderSettings::SetSun(sun->AddComponent<Light>());
    const Ref<SceneObject> cube = Instantiate(*Resources::Load<SceneObject>("Battle/Hit"));
    cube->GetTransform().SetEulerAngles({0, 45, 0});
    cube->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
    const Ref<MeshRenderer> renderer = cube->GetComponent<MeshRenderer>();
    const Ref<Material> toon = Resources::Load<Material>("Battle/Toon")->Copy();
    toon->SetColor("_Color", kWhite);
    toon->SetColor("_ShadeColor", Color{0.2f, 0.1f, 0.3f, 1});
    toon->SetColor("_AmbientSky", Color{0.1f, 0.1f, 0.1f, 1});
    renderer->SetSharedMaterial(toon);
    ASSERT_TRUE(renderer->mesh);
    TestWorld::Step();
    TestScreen::Keep("bench-toon");
    EXPECT_TRUE(world.log.Errors().empty()) << world.log.Errors().front();
    // The left face looks toward -x, away from the sun; the right face toward -z, which the sun reaches.
    const Color32 away = TestScreen::Pixel(26, 32), toward = TestScreen::Pixel(38, 32);
    EXPECT_TRUE(IsNear(away, Color32::From({0.3f, 0.2f, 0.4f, 1}), 2)) << testing::PrintToString(away);
    EXPECT_TRUE(IsNear(toward, Color32::From({1, 1, 1, 1}), 2)) << testing::PrintToString(toward);
    EXPECT_EQ(TestScreen::Pixel(36, 30), toward) << "flat within a band";
    toon->SetFloat("_ShadeThreshold", 0.98f);
    TestWorld::Step();
    EXPECT_TRUE(IsNear(TestScreen::Pixel(38, 32), away, 2)) << "the sun meets it at a cosine of 0.97";
}

// The pointer's ray, 10 units out, is where the object turns.
TEST_F(Bench, RotateToMouseFacesThePointAlongThePointersRay) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<RotateToMouse> turner = SceneObject::Create("Turner")->AddComponent<RotateToMouse>();
    turner->cam = camera;
    turner->maxLength = 10;
    turner->GetTransform().SetPosition({0, -3, 0});
    Input::Send(PointerInput{PointerInput::kMouse, PointerPhase::Move, {10, 20}});
    Step();
    const Ray ray = camera->RayFromScreenPoint({10, 20});
    const Vector3 aim = Normalized(ray.GetPoint(10) - Vector3{0, -3, 0});
    EXPECT_NEAR(Dot(turner->GetTransform().Forward(), aim), 1, 1e-5f);
    EXPECT_EQ(turner->GetRotation(), turner->GetTransform().Rotation());
}

}  // namespace
}  // namespace vorn
