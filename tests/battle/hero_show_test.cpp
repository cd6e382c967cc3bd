#include "battle/hero_show.h"

#include <gmock/gmock.h>

#include "content/resources.h"
#include "host/screen.h"
#include "models/skinned_mesh_renderer.h"
#include "physics/collider.h"
#include "support/packed_source.h"
#include "support/test_input.h"
#include "support/test_world.h"

namespace vorn {
namespace {

// A state for every trigger of the showcase, which any state goes to on that trigger; the skill's state
// carries the behaviour that makes the hero whole again.
std::string Controller() {
    const std::vector<std::string> triggers = {"idle_02",  "move_once", "attack",    "skill_01",
                                               "skill_02", "victory",   "daze_once", "hit"};
    std::vector<std::string> parameters, states{R"({"name": "Idle"})"}, transitions;
    for (const std::string& trigger : triggers) {
        parameters.push_back(fmt::format(R"({{"name": "{}", "type": "Trigger"}})", trigger));
        states.push_back(
            fmt::format(R"({{"name": "{}"{}}})", trigger,
                        trigger == "skill_01" ? R"(, "behaviours": [{"$type": "TrevikSkillSMB"}])" : ""));
        transitions.push_back(fmt::format(
            R"({{"destinationState": "{0}", "duration": 0, "conditions": [{{"mode": "If", "parameter": "{0}"}}]}})",
            trigger));
    }
    return fmt::format(
        R"({{"parameters": [{}], "layers": [{{"name": "Base", "defaultState": "Idle", "states": [{}],
        "anyStateTransitions": [{}]}}]}})",
        fmt::join(parameters, ", "), fmt::join(states, ", "), fmt::join(transitions, ", "));
}

class HeroShow : public testing::Test, public TestWorld {
protected:
    HeroShow() { Install({{"Resources/Hero.controller", Controller()}}); }

    // A model whose animator says which triggers it was given, by leaving them set.
    Ref<HeroShowController> Model(std::string name) {
        const Ref<SceneObject> model = SceneObject::Create(std::move(name));
        animator = model->AddComponent<Animator>();
        animator->SetController(Resources::Load<AnimatorController>("Hero"));
        const Ref<HeroShowController> show = model->AddComponent<HeroShowController>();
        show->storyPositionOffset = {1, 2, 3};
        return show;
    }

    // The state that the last trigger led to.
    bool Set(std::string_view trigger) const {
        Step();
        return animator->CurrentState(0).HasName(trigger);
    }

    Ref<Animator> animator;
};

TEST_F(HeroShow, TheNamePlacesTheModel) {
    const Ref<HeroShowController> left = Model("Hero-Story-Left");
    Step();
    const Transform& placed = left->GetTransform();
    EXPECT_EQ(placed.LocalPosition(), (Vector3{2.5f, 2, 3}));
    EXPECT_NEAR(placed.LocalEulerAngles().y, 330, 0.01f);
    EXPECT_EQ(placed.LocalScale(), (Vector3{3, 3, 3}));

    const Ref<HeroShowController> obtained = Model("Hero-Obtain-Story");
    Step();
    EXPECT_TRUE(Set("victory"));
    EXPECT_EQ(obtained->GetTransform().LocalPosition(), (Vector3{-0.5f, 2, 3}));
    EXPECT_NEAR(obtained->GetTransform().LocalEulerAngles().y, 30, 0.01f);

    const Ref<HeroShowController> mirrored = Model("Hero");
    mirrored->GetTransform().SetLocalScale({-0.5f, 1, 1});
    Step();
    EXPECT_EQ(mirrored->GetTransform().LocalScale(), (Vector3{-3, 3, 3}));
}

TEST_F(HeroShow, TheIdleTriggerRepeatsExceptForTheNamedHeroesAndTheKeypadPicksTriggers) {
    const Ref<HeroShowController> show = Model("Hero");
    StepSeconds(1.9f);
    EXPECT_FALSE(Set("idle_02"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Set("idle_02")) << "2 s after start";
    animator->Play("Idle");
    StepSeconds(9.8f);
    EXPECT_FALSE(Set("idle_02"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Set("idle_02")) << "then every 10 s";

    TestInput::Key(KeyCode{static_cast<int>(KeyCode::Keypad0) + 2});
    EXPECT_TRUE(Set("attack"));
    TestInput::Key(KeyCode{'2'});
    TestInput::Key(KeyCode{static_cast<int>(KeyCode::Keypad0) + 9});
    EXPECT_FALSE(Set("hit")) << "the digit row and keypad 9 do nothing";

    Model("Brannoc the Bold");
    StepSeconds(2.5f);
    EXPECT_FALSE(Set("idle_02"));
}

TEST_F(HeroShow, ATapOnTheShownEntityCheers) {
    const Ref<SceneObject> camera = SceneObject::Create("camera");
    camera->SetTag(Camera::kMainTag);
    camera->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    Model("Hero");
    const Ref<SceneObject> entity = SceneObject::Create("entity");
    entity->AddComponent<BoxCollider>();
    entity->SetTag("EntityShow");
    entity->GetTransform().SetPosition({0, 0, 0.2f});
    Step(2);

    TestInput::Tap(Screen::Size() / 2);
    EXPECT_TRUE(Set("victory") || Set("attack"));
}

TEST_F(HeroShow, TheClipEventsSwitchTheLookUntilTheSkillStateIsLeft) {
    const Ref<HeroShowController> show = Model("Hero");
    const Ref<SceneObject> body = SceneObject::Create("body", &show->GetSceneObject());
    const Ref<MeshRenderer> renderer = body->AddComponent<MeshRenderer>();
    const Ref<Material> material = New<Material>();
    material->SetColor("_BaseColor", {0.2f, 0.4f, 0.6f, 1});
    renderer->SetSharedMaterial(material);
    const Ref<TrevikShowHide> look = show->GetSceneObject().AddComponent<TrevikShowHide>();
    ASSERT_EQ(look->materialList.size(), 1U);
    const Ref<Material> own = look->materialList[0];
    EXPECT_NE(own, material) << "each renderer's own instance";

    animator->SetTrigger("skill_01");
    ASSERT_TRUE(Set("skill_01"));
    show->GetSceneObject().SendMessage("TrevikTransparent");
    show->GetSceneObject().SendMessage("TrevikHide");
    EXPECT_FLOAT_EQ(own->GetColor("_BaseColor").a, 134.0f / 255);
    EXPECT_FLOAT_EQ(own->GetColor("_BaseColor").b, 0.6f);
    EXPECT_EQ(own->RenderQueue(), 3000);
    EXPECT_EQ(own->GetTag("RenderType"), "Transparent");
    EXPECT_TRUE(own->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_FALSE(renderer->Enabled());

    animator->SetTrigger("hit");
    ASSERT_TRUE(Set("hit"));
    EXPECT_FLOAT_EQ(own->GetColor("_BaseColor").a, 1);
    EXPECT_EQ(own->GetTag("RenderType"), "Opaque");
    EXPECT_FLOAT_EQ(own->GetFloat("_DstBlend"), 0);
    EXPECT_TRUE(own->IsKeywordEnabled("_CLIPPING"));
    EXPECT_TRUE(renderer->Enabled());
}

}  // namespace
}  // namespace vorn
