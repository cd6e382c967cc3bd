#include "battle/particle_control.h"

#include <gmock/gmock.h>

#include "base/game_time.h"
#include "graphics/camera.h"
#include "particles/trail_renderer.h"
#include "support/log_capture.h"
#include "support/packed_source.h"
#include "support/script_world.h"

namespace vorn {
namespace {

using namespace testing;

class ParticleControl : public Test, public ScriptWorld {
protected:
    // A system that plays when its effect is made, with the main settings given.
    static Ref<ParticleSystem> AddSystem(const Ref<SceneObject>& object, float duration, float delay,
                                         bool loop) {
        const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
        system->main.duration = duration;
        system->main.startDelay = delay;
        system->main.loop = loop;
        system->main.startLifetime = 1;
        system->Play(false);
        return system;
    }

    static Ref<SceneObject> Effect(const std::string& name, const Ref<SceneObject>& parent = nullptr) {
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        object->SetActive(false);
        return object;
    }
};

TEST_F(ParticleControl, AnEffectDestroysItselfWhenItsLongestSystemEndsUnlessOneLoops) {
    for (const bool loops : {false, true}) {
        const Ref<SceneObject> effect = Effect("effect");
        AddSystem(effect, 2, 0.5f, false);
        AddSystem(Effect("child", effect), 1, 0, loops);
        effect->AddComponent<ParticleController>()->autoDestroy = true;
        effect->SetActive(true);
        effect->FindChild("child")->SetActive(true);
        StepSeconds(2.4f);
        EXPECT_TRUE(effect) << loops;
        StepSeconds(0.2f);
        EXPECT_EQ(!effect, !loops);
        if (effect) effect->Destroy();
    }
}

TEST_F(ParticleControl, UnscaledEffectsAgeInRealTimeAndEachSystemOnce) {
    const Ref<SceneObject> effect = Effect("effect");
    const Ref<ParticleSystem> root = AddSystem(effect, 10, 0, true);
    const Ref<SceneObject> child = Effect("child", effect);
    const Ref<ParticleSystem> leaf = AddSystem(child, 10, 0, true);
    const Ref<Animator> animator = child->AddComponent<Animator>();
    const Ref<ParticleController> controller = effect->AddComponent<ParticleController>();
    effect->SetActive(true);
    child->SetActive(true);
    EXPECT_EQ(controller->psList.size(), 3);
    EXPECT_EQ(controller->animList.size(), 1);

    controller->SetUnscaleTime(true);
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_THAT(root->Time(), FloatNear(1, 0.05f));
    EXPECT_THAT(leaf->Time(), FloatNear(1, 0.05f));
    EXPECT_TRUE(leaf->IsPaused());

    controller->SetUnscaleTime(false);
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::Normal);
    EXPECT_TRUE(root->IsPlaying() && leaf->IsPlaying());
    StepSeconds(1);
    EXPECT_THAT(leaf->Time(), FloatNear(1, 0.05f));
    controller->SetPlaySpeed(2);
    EXPECT_EQ(leaf->main.simulationSpeed, 2);
}

TEST_F(ParticleControl, OptionsCallTheScriptOnceAndEndWithTheEffect) {
    const auto length = [](float duration, float lifetime, float delay, float rate) {
        const Ref<SceneObject> effect = Effect("measured");
        const Ref<ParticleSystem> system = effect->AddComponent<ParticleSystem>();
        system->main = {.duration = duration, .loop = false, .startDelay = delay, .startLifetime = lifetime};
        system->emission.rateOverTime = rate;
        return ParticleOptions::LengthOf(*effect);
    };
    EXPECT_THAT(length(1, 3, 0.2f, 10), FloatNear(3.2f, 1e-5f));
    EXPECT_THAT(length(1, 3, 0.2f, 0), FloatNear(3.2f, 1e-5f));
    EXPECT_THAT(length(5, 3, 0.2f, 10), FloatNear(5.2f, 1e-5f));

    const Ref<SceneObject> effect = Effect("effect");
    AddSystem(effect, 1.5f, 0, false);
    const Ref<ParticleOptions> options = effect->AddComponent<ParticleOptions>();
    options->completedTime = 1;
    effect->SetActive(true);
    SetGlobal("options", Box(options));
    Eval("calls = 0; options:SetCompletedCallback(function() calls = calls + 1 end)");
    StepSeconds(0.95f);
    EXPECT_EQ(Eval("return calls"), Box(0));
    StepSeconds(0.4f);
    EXPECT_EQ(Eval("return calls"), Box(1));
    EXPECT_THAT(options->durationTime, FloatNear(1.5f, 1e-5f));
    StepSeconds(0.2f);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Eval("return calls"), Box(1));
}

TEST_F(ParticleControl, AScalerScalesAndScalesBackButTakesNoScaleOfZero) {
    const Ref<SceneObject> effect = Effect("effect");
    const Ref<ParticleSystem> system = AddSystem(effect, 5, 0, true);
    system->velocityOverLifetime.x = 1;
    system->forceOverLifetime.y = -2;
    const Ref<TrailRenderer> trail = effect->AddComponent<TrailRenderer>();
    const Ref<ParticleSizeScaler> scaler = effect->AddComponent<ParticleSizeScaler>();
    effect->SetActive(true);

    const auto looks = [&] {
        return fmt::format("{} {} {} {} {} {} {}", system->main.StartSizeMultiplier(),
                           system->main.StartSpeedMultiplier(), system->velocityOverLifetime.x.Constant(),
                           system->forceOverLifetime.y.Constant(), system->shape.scale.z, trail->startWidth,
                           trail->endWidth);
    };
    scaler->ChangeScaleImmediate(2);
    EXPECT_EQ(looks(), "2 10 2 -4 2 2 0");
    EXPECT_EQ(system->main.scalingMode, ScalingMode::Shape);
    EXPECT_TRUE(system->IsPlaying());
    scaler->ChangeScaleImmediate(0);
    EXPECT_EQ(scaler->PreScale, 2);
    scaler->ChangeScaleImmediate(1);
    EXPECT_EQ(looks(), "1 5 1 -2 1 1 0");
    // So small that its reverse is infinite: it could never be undone.
    scaler->ChangeScaleImmediate(1e-39f);
    EXPECT_EQ(looks(), "1 5 1 -2 1 1 0");

    // A message from a script passes no check of its own: no scale without a finite ratio is taken.
    const LogCapture log;
    SetGlobal("effect", Box(effect));
    Eval(R"(
        effect:SendMessage("ChangeScaleImmediate", 0/0)
        effect:SendMessage("ChangeScaleImmediate", 1e39)
        effect:SendMessage("ChangeScaleImmediate", 1e-30)
        effect:SendMessage("ChangeScaleImmediate", 1e30)
    )");
    EXPECT_EQ(scaler->PreScale, 1e-30f);
    EXPECT_THAT(log.Warnings(), Contains("effect: the scale 1e+30 from 1e-30 is not taken"));
    scaler->ChangeScaleImmediate(1);
    EXPECT_EQ(looks(), "1 5 1 -2 1 1 0");
}

TEST_F(ParticleControl, ATemplateOfAScaleThatCannotBeUndoneOrANumberPastAFloatIsRefused) {
    const std::pair<std::string, std::string> kCases[] = {
        {R"("ParticleSystem": {"main": {"startSize": {"constant": 1e39}}})",
         "components.ParticleSystem.main.startSize.constant: 1e+39 is not a finite float"},
        {R"("ParticleSystem": {"shape": {"scale": [1, -4e38, 1]}})",
         "components.ParticleSystem.shape.scale.y: -4e+38 is not a finite float"},
        {R"("ParticleSizeScaler": {"NeedScale": 1e-39})",
         "components.ParticleSizeScaler.NeedScale: 1e-39 is not a scale that can be undone"},
        {R"("ParticleSizeScaler": {"PreScale": -1e-40})",
         "components.ParticleSizeScaler.PreScale: -1e-40 is not a scale that can be undone"},
    };
    for (const auto& [components, message] : kCases) {
        const Files source{{"Assets/Fx.prefab", fmt::format(R"({{"components": {{{}}}}})", components)}};
        EXPECT_THAT([&] { PackWithScript(source); },
                    ThrowsMessage<Error>(AllOf(StartsWith("Assets/Fx.prefab: "), HasSubstr(message))));
    }
    EXPECT_NO_THROW(PackWithScript({{"Assets/Fx.prefab", R"({"components": {"ParticleSizeScaler": {
                                         "NeedScale": 1e-30, "PreScale": 0}}})"}}));
}

TEST_F(ParticleControl, AnEffectFacesTheCameraFromTheFarSideOfItsParent) {
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->GetSceneObject().SetTag(Camera::kMainTag);
    camera->GetTransform().SetPosition({0, 5, -10});
    const Ref<SceneObject> hero = SceneObject::Create("hero");
    hero->GetTransform().SetPosition({2, 0, 0});
    const Ref<SceneObject> effect = SceneObject::Create("effect", hero);
    const Ref<ParticleController> controller = effect->AddComponent<ParticleController>();
    controller->SetUpdateRotation(180, 3, 1.5f);
    Step();

    const Vector3 away = Normalized(Vector3{2, 0, 10});
    EXPECT_LT(Distance(effect->GetTransform().Position(), Vector3{2, 1.5f, 0} + away * 3), 1e-4f);
    const Vector3 toCamera = Normalized(Vector3{-2 - away.x * 3, 0, -10 - away.z * 3});
    EXPECT_LT(Distance(effect->GetTransform().Forward(), toCamera), 0.02f);
}

TEST_F(ParticleControl, ADeathBurstLastsLongerAndADissolveFeedsTheSharedMaterial) {
    const Ref<SceneObject> effect = Effect("death");
    const Ref<ParticleSystem> system = AddSystem(effect, 2, 0, false);
    system->emission.rateOverTime = 3;
    effect->AddComponent<DeathParticleController>()->ps = system;
    const Ref<SceneObject> body = SceneObject::Create("body", Effect("model", effect));
    const Ref<Material> shared = New<Material>(Shader::Require("Unlit/Texture"));
    body->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
    const Ref<DistDissolveVFX> dissolve = effect->AddComponent<DistDissolveVFX>();
    dissolve->distanceSqrt = 3;
    effect->SetActive(true);
    Step();
    EXPECT_EQ(system->main.duration, 10);
    EXPECT_EQ(system->emission.rateOverTime.Constant(), 30);
    EXPECT_EQ(dissolve->material, shared);
    EXPECT_EQ(shared->GetFloat("_Distance"), 9);
    EXPECT_EQ(shared->GetFloat("_NoiseScale"), 30);
}

}  // namespace
}  // namespace vorn
