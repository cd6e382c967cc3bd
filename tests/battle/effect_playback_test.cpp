#include "battle/effect_playback.h"

#include <gmock/gmock.h>

#include "animation/animator.h"
#include "base/game_time.h"
#include "battle/effect_manager.h"
#include "content/resources.h"
#include "support/packed_source.h"
#include "support/script_world.h"

namespace vorn {
namespace {

using battle::EffectData;

class EffectPlayback : public testing::Test, public ScriptWorld {};

TEST(Bezier, TheCurveGoesThroughItsEndsAndOnBeyondThem) {
    Bezier2 curve;
    EXPECT_EQ(curve.GetPointAtTime(0.3f), Vector3{});
    curve.UpdatePoints({1, 0, 0}, {0, 4, 0}, {0, 0, 8});
    const std::pair<float, Vector3> kCases[] = {
        {0, {1, 0, 0}}, {1, {0, 0, 8}}, {0.5f, {0.25f, 2, 2}}, {2, {1, -16, 32}}};
    for (const auto& [t, point] : kCases) {
        EXPECT_NEAR(Distance(curve.GetPointAtTime(t), point), 0, 1e-5f) << t;
    }
}

TEST_F(EffectPlayback, AFlightBowsUpAndHandsTheObjectToTheScriptOnce) {
    Eval(R"(arrow = Engine.SceneObject('arrow')
            fly = arrow:AddComponent(typeof(EffectFly))
            landed = {}
            fly:StartMove(Engine.Vector3(0, 0, 0), Engine.Vector3(10, 0, 0), 1,
                          function(object) landed[#landed + 1] = object end))");
    StepSeconds(0.5f);
    const Ref<SceneObject> arrow = Eval("return arrow").As<Ref<SceneObject>>();
    EXPECT_NEAR(Distance(arrow->GetTransform().Position(), Vector3{5, 1, 0}), 0, 1e-3f);
    EXPECT_GT(arrow->GetTransform().Forward().x, 0.9f) << "it looks where it goes";
    StepSeconds(0.6f);
    StepSeconds(1);
    EXPECT_EQ(Eval("return #landed"), Box(1));
    EXPECT_EQ(Eval("return landed[1] == arrow"), Box(true));
    EXPECT_TRUE(arrow) << "the script has it back";
    EXPECT_NEAR(arrow->GetTransform().Position().x, 10, 0.7f) << "the last step may pass the end";

    Eval(R"(fly.CenterPercent = 1.5
            fly:StartMove(Engine.Vector3(0, 0, 0), Engine.Vector3(10, 0, 0), 0, EffectFly.FinishCallback(function(o) landed[#landed + 1] = o end)))");
    const Ref<EffectFly> fly = arrow->GetComponent<EffectFly>();
    EXPECT_EQ(fly->centerPoint, (Vector3{10, 2, 0})) << "a share past 1 counts as 1";
    Step();
    EXPECT_EQ(Eval("return #landed"), Box(2));
    EXPECT_EQ(arrow->GetTransform().Position(), Vector3{}) << "a flight of no time does not move";

    fly->StartMove({}, {1, 0, 0}, 0.2f, {});
    StepSeconds(0.3f);
    EXPECT_FALSE(arrow) << "without a callback the object goes";
}

TEST_F(EffectPlayback, APlayerPlaysItsRecordsOnTheirAnchorsAfterTheirDelays) {
    const Ref<SceneObject> effect = SceneObject::CreateTemplate("Burst");
    const Ref<SceneObject> host = SceneObject::Create("host");
    host->SetActive(false);
    const Ref<SceneObject> anchor = SceneObject::Create("anchor", host);
    const auto record = [&](float delay, int attachType, const Ref<SceneObject>& at, float last) {
        const Ref<EffectData> made = New<EffectData>();
        made->prefab = effect;
        made->transform = at ? &at->GetTransform() : nullptr;
        made->delay = delay;
        made->attachType = attachType;
        made->last = last;
        return made;
    };
    const Ref<VFXPlayer> player = host->AddComponent<VFXPlayer>();
    player->effectDataList = {{record(0.5f, 101, anchor, 0), record(0, 0, nullptr, 0),
                               record(0.5f, 300, anchor, 4), record(1, 0, anchor, 0)}};
    host->SetActive(true);
    StepSeconds(0.4f);
    EXPECT_EQ(anchor->GetTransform().ChildCount(), 0);
    StepSeconds(0.2f);
    ASSERT_EQ(anchor->GetTransform().ChildCount(), 1)
        << "the mode is not applied, and a target slot plays nothing";
    EXPECT_EQ(anchor->GetTransform().GetChild(0).LocalPosition(), Vector3{});
    StepSeconds(0.5f);
    EXPECT_EQ(anchor->GetTransform().ChildCount(), 2);
    StepSeconds(3);
    EXPECT_EQ(anchor->GetTransform().ChildCount(), 1) << "at least 3 s, or its own last";
    StepSeconds(1);
    EXPECT_EQ(anchor->GetTransform().ChildCount(), 0);
}

// The state effect's instances, with two animators that share the effect's template.
TEST_F(EffectPlayback, AStateShowsAPooledInstanceThatNoOtherStateShares) {
    Install(
        {{"Resources/Fx.prefab", R"({"components": {"Transform": {"localPosition": [1, 2, 3]}}})"},
         {"Resources/Caster.controller", R"({"layers": [{"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Idle"},
                {"name": "Cast", "behaviours": [{"$type": "PlayEffectOnEnter", "root": "Resources/Fx"}]},
                {"name": "Stay", "behaviours": [{"$type": "PlayEffectOnEnter", "root": "Resources/Fx", "NotReturn": true}]}]}]})"}});
    const auto caster = [](const char* name) {
        const Ref<Animator> animator = SceneObject::Create(name)->AddComponent<Animator>();
        animator->SetController(Resources::Load<AnimatorController>("Caster"));
        return animator;
    };
    const Ref<Animator> first = caster("first"), second = caster("second");
    const auto& idle =
        PlayEffectOnEnter::IdleInstances()[Resources::Load<SceneObject>("Fx")->GetTransform().InstanceId()];
    const auto play = [this](const Ref<Animator>& animator, const char* state) {
        animator->Play(state);
        Step();
    };

    play(first, "Cast");
    play(first, "Idle");
    ASSERT_EQ(idle.size(), 1U);
    const Ref<Transform> instance = idle.front();
    EXPECT_FALSE(instance->GetSceneObject().ActiveFlag());
    play(first, "Cast");
    EXPECT_TRUE(idle.empty());
    EXPECT_TRUE(instance->GetSceneObject().ActiveFlag()) << "the same one again";
    EXPECT_EQ(instance->Position(), (Vector3{1, 2, 3}));

    play(second, "Cast");
    play(first, "Idle");
    play(second, "Idle");
    ASSERT_EQ(idle.size(), 2U);
    EXPECT_NE(idle[0], idle[1]) << "each state had its own";

    play(first, "Stay");
    play(first, "Idle");
    EXPECT_EQ(idle.size(), 1U) << "NotReturn keeps it";

    idle.front()->GetSceneObject().DestroyNow();
    play(second, "Cast");
    play(second, "Idle");
    EXPECT_EQ(idle.size(), 1U) << "one that was destroyed is replaced";
    EXPECT_TRUE(idle.front());
}

TEST_F(EffectPlayback, TheEffectManagerReplaysACachedEffectForItsTimeInRealSeconds) {
    EffectManager& manager = EffectManager::Instance();
    const Ref<SceneObject> boom = SceneObject::Create("boom");
    boom->GetTransform().SetPosition({4, 4, 4});
    boom->GetTransform().SetLocalScale({3, 3, 3});
    manager.Store("Fx/Boom", *boom);
    EXPECT_FALSE(boom->ActiveFlag());
    EXPECT_TRUE(manager.PreLoadEffect("Fx/Boom"));
    EXPECT_FALSE(manager.PreLoadEffect("Fx/Other"));

    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({1, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 45, 0});
    std::vector<Ref<SceneObject>> handed;
    const Action<Ref<SceneObject>> callback([&](Ref<SceneObject> effect) { handed.push_back(effect); });
    manager.PlayEffect("Fx/Other", 1, callback, &parent->GetTransform());
    manager.PlayEffect("Fx/Boom", 1, callback, &parent->GetTransform());
    EXPECT_TRUE(boom->ActiveFlag());
    EXPECT_EQ(boom->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_NEAR(Magnitude(boom->GetTransform().Position()), 0, 1e-5f);
    EXPECT_EQ(boom->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_NEAR(Quaternion::Angle(boom->GetTransform().Rotation(), {}), 0, 0.1f);

    Time::SetTimeScale(0.25f);
    StepSeconds(0.9f);
    EXPECT_TRUE(handed.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(handed, std::vector<Ref<SceneObject>>{boom});
    EXPECT_FALSE(boom->ActiveFlag()) << "back in the cache";
    EXPECT_TRUE(manager.PreLoadEffect("Fx/Boom"));

    manager.PlayEffect("Fx/Boom", 1, callback, nullptr);
    boom->Destroy();
    StepSeconds(1.2f);
    EXPECT_EQ(handed.size(), 1U) << "an effect that went with its scene is no longer played or cached";
    EXPECT_FALSE(manager.PreLoadEffect("Fx/Boom"));
    manager.PlayEffect("Fx/Boom", 1, callback, nullptr);
}

// They wait together: each goes back in its own frame, a callback may play another, and one that fails keeps
// its effect out without holding the others back.
TEST_F(EffectPlayback, ReplaysEndEachInItsOwnTimeWhateverTheirCallbacksDo) {
    EffectManager& manager = EffectManager::Instance();
    const auto cached = [&](const std::string& path) {
        const Ref<SceneObject> effect = SceneObject::Create(path);
        manager.Store(path, *effect);
        return effect;
    };
    const Ref<SceneObject> slow = cached("Fx/Slow"), failing = cached("Fx/Failing"),
                           quick = cached("Fx/Quick"), next = cached("Fx/Next");
    std::vector<std::string> order;
    const Action<Ref<SceneObject>> note([&](Ref<SceneObject> effect) { order.push_back(effect->Name()); });
    const Action<Ref<SceneObject>> fail([](Ref<SceneObject>) { throw Error("the callback fails"); });
    const Action<Ref<SceneObject>> chain([&](Ref<SceneObject> effect) {
        order.push_back(effect->Name());
        manager.PlayEffect("Fx/Next", 0, note, nullptr);
    });
    manager.PlayEffect("Fx/Slow", 0.5f, note, nullptr);
    manager.PlayEffect("Fx/Failing", 0.2f, fail, nullptr);
    manager.PlayEffect("Fx/Quick", 0.2f, chain, nullptr);
    // Not even a wait of nothing ends in the frame it began.
    manager.PlayEffect("Fx/Next", 0, note, nullptr);
    EXPECT_TRUE(next->ActiveFlag());
    Step();
    EXPECT_EQ(order, std::vector<std::string>{"Fx/Next"});
    EXPECT_FALSE(next->ActiveFlag());
    // The quick one's callback plays the next again, which is back a frame later.
    StepSeconds(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"Fx/Next", "Fx/Quick", "Fx/Next"}));
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("the callback fails")));
    EXPECT_TRUE(failing->ActiveFlag()) << "its callback failed, so it is not handed back";
    EXPECT_FALSE(quick->ActiveFlag());
    EXPECT_FALSE(next->ActiveFlag());
    EXPECT_TRUE(slow->ActiveFlag());
    StepSeconds(0.4f);
    EXPECT_EQ(order.back(), "Fx/Slow");
    EXPECT_FALSE(slow->ActiveFlag());

    // Once all are back, a new one is still handed back.
    manager.PlayEffect("Fx/Quick", 0.1f, note, nullptr);
    StepSeconds(0.2f);
    EXPECT_EQ(order.back(), "Fx/Quick");
    EXPECT_FALSE(quick->ActiveFlag());
}

}  // namespace
}  // namespace vorn
