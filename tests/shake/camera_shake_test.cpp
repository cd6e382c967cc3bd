#include <gmock/gmock.h>

#include <algorithm>

#include "base/types/class.h"
#include "graphics/camera.h"
#include "graphics/pipeline/render_pipeline.h"
#include "shake/camera_shaker.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/touch_panel.h"
#include "uikit/canvas/canvas.h"
#include "uikit/controls/button.h"

namespace vorn {
namespace {

using shake::CameraShaker;
using shake::ShakeInstance;

// Notes where its camera stood when it last drew.
class PoseWatch final : public ImageEffect {
public:
    void OnPreRender() override {
        position = GetTransform().Position();
        rotation = GetTransform().Rotation();
    }
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        Graphics::Blit(source, destination);
    }

    Vector3 position;
    Quaternion rotation;
};

const Described<PoseWatch> kPoseWatch("Test.PoseWatch");

class CameraShake : public testing::Test, public ScriptWorld {
protected:
    CameraShake() {
        rig->GetTransform().SetLocalPosition(kRest);
        camera->GetTransform().SetParent(rig->GetTransform(), false);
        SetGlobal("shaker", shaker);
        SetGlobal("rig", rig);
    }

    // As it was drawn.
    Vector3 CameraPosition() const { return watch->position; }
    Quaternion CameraRotation() const { return watch->rotation; }

    static constexpr Vector3 kRest{1, 2, -10};

    const TestScreen screen{32, 32};
    const Ref<SceneObject> rig = SceneObject::Create(CameraShaker::kRigName);
    const Ref<CameraShaker> shaker = rig->AddComponent<CameraShaker>();
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<PoseWatch> watch = camera->GetSceneObject().AddComponent<PoseWatch>();
};

TEST_F(CameraShake, AShakeMovesTheCameraSmoothlyAndLeavesItWhereItWas) {
    Eval("shaker:ShakeOnce(4, 2, 0.5, 2)");
    float farthest = 0, biggestStep = 0, biggestTurn = 0;
    Vector3 last = kRest;
    for (int frame = 0; frame < 80; ++frame) {
        Step();
        farthest = std::max(farthest, Distance(CameraPosition(), kRest));
        biggestStep = std::max(biggestStep, Distance(CameraPosition(), last));
        biggestTurn = std::max(biggestTurn, Quaternion::Angle(CameraRotation(), Quaternion()));
        last = CameraPosition();
        // What scripts see between the frames is the rig at rest.
        ASSERT_EQ(rig->GetTransform().LocalPosition(), kRest);
        ASSERT_EQ(rig->GetTransform().LocalRotation(), Quaternion());
    }
    EXPECT_GT(farthest, 0.1f);
    EXPECT_LT(farthest, 4 * 0.15f * std::sqrt(3.0f) + 1e-3f);
    EXPECT_GT(biggestTurn, 0.5f);
    // Smooth: the noise moves 2/30 of a unit a frame, and so the camera by less than a fifth of its range.
    EXPECT_LT(biggestStep, 0.2f);
    EXPECT_EQ(shaker->ShakeCount(), 0);
    EXPECT_EQ(CameraPosition(), kRest);
    EXPECT_EQ(CameraRotation(), Quaternion());
}

TEST_F(CameraShake, AHeldShakeLastsUntilItFadesOut) {
    const Ref<ShakeInstance> held = Eval("return shaker:StartShake(2, 3, 0)").As<Ref<ShakeInstance>>();
    StepSeconds(5);
    EXPECT_TRUE(held->IsShaking());
    EXPECT_FLOAT_EQ(held->NormalizedFade(), 1);
    EXPECT_NE(CameraPosition(), kRest);

    Eval("shaker:StopAll(0.5)");
    Step();
    EXPECT_TRUE(held->IsFadingOut());
    StepSeconds(0.6f);
    EXPECT_FALSE(held->IsShaking());
    EXPECT_EQ(CameraPosition(), kRest);
}

TEST_F(CameraShake, WhatMovesTheRigMeanwhileStays) {
    shaker->Shake(shake::ShakePresets::Explosion());
    Step(3);
    // A script puts the rig elsewhere in the middle of the shake.
    rig->GetTransform().SetLocalPosition({5, 5, 5});
    Step();
    EXPECT_NE(CameraPosition(), Vector3(5, 5, 5));
    EXPECT_LT(Distance(CameraPosition(), {5, 5, 5}), 4 * 0.3f * 2);
    StepSeconds(2);
    EXPECT_EQ(shaker->ShakeCount(), 0);
    EXPECT_EQ(rig->GetTransform().LocalPosition(), Vector3(5, 5, 5));
    EXPECT_EQ(rig->GetTransform().LocalRotation(), Quaternion());
}

TEST_F(CameraShake, AScriptThatMovesTheRigByStepsEndsWhereTheStepsPutIt) {
    Eval(R"lua(
        steps = 0
        UpdateBeat:Add(function()
            if steps == 60 then return end
            local transform = rig.transform
            transform.localPosition = transform.localPosition + Engine.Vector3(0.01, 0, 0)
            transform:Rotate(Engine.Vector3(0, 0.5, 0))
            steps = steps + 1
        end)
        shaker:ShakeOnce(4, 2, 0.5, 1)
    )lua");
    // The shake's noise passes near its rest now and then, so the farthest of its frames shows that it shook.
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step(1);
        farthest = std::max(farthest, Distance(CameraPosition(), rig->GetTransform().LocalPosition()));
    }
    EXPECT_GT(farthest, 0.01f);
    StepSeconds(2);
    EXPECT_EQ(shaker->ShakeCount(), 0);
    EXPECT_EQ(Eval("return steps"), Box(60));
    EXPECT_LT(Distance(rig->GetTransform().LocalPosition(), kRest + Vector3(0.6f, 0, 0)), 1e-4f);
    EXPECT_LT(Quaternion::Angle(rig->GetTransform().LocalRotation(), Quaternion::Euler({0, 30, 0})), 0.01f);
    EXPECT_LT(Distance(CameraPosition(), kRest + Vector3(0.6f, 0, 0)), 1e-4f);
}

TEST_F(CameraShake, ACanvasBeforeAShakenCameraTakesTapsWhereItWasDrawn) {
    TouchPanel panel;
    Canvas& canvas = *panel.canvas->GetComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::ScreenCamera);
    canvas.SetWorldCamera(camera);
    panel.Watch("click", *panel.Add<Button>("button", {12, 12, 8, 8})->onClick);
    shaker->StartShake(4, 3, 0, Vector3(), Vector3(5, 5, 0));
    for (int tap = 0; tap < 5; ++tap) {
        Step(4);
        TestInput::Tap({16, 16});
    }
    EXPECT_EQ(panel.TakeNotes(), "click click click click click");
}

TEST_F(CameraShake, ScriptsFindTheShakerAndItsPresets) {
    EXPECT_EQ(Eval(R"lua(
        local shaker = CameraShake.CameraShaker.Instance
        local count = 0
        for _, name in ipairs({"Bump", "Explosion", "Earthquake", "HandheldCamera", "Vibration", "RoughDriving"}) do
            shaker:Shake(CameraShake.ShakePresets[name]())
            count = count + 1
        end
        return shaker.ShakeCount == count and shaker.gameObject.name
    )lua"),
              Box(std::string("CameraShaker")));
    Step(3);
    EXPECT_NE(CameraPosition(), kRest);
    shaker->StopAll(0);
    Step();
    EXPECT_EQ(CameraPosition(), kRest);
    EXPECT_THAT(ErrorOf("shaker:Shake(nil)"), testing::HasSubstr("no shake"));
}

TEST_F(CameraShake, NoiseStaysInItsRangeAndChangesSmoothly) {
    float largest = 0, steepest = 0;
    for (float time = -50; time < 50; time += 0.01f) {
        const float value = shake::SmoothNoise(time, 3);
        largest = std::max(largest, std::abs(value));
        steepest = std::max(steepest, std::abs(shake::SmoothNoise(time + 0.01f, 3) - value));
    }
    EXPECT_LE(largest, 1);
    EXPECT_GT(largest, 0.5f);
    EXPECT_LT(steepest, 0.05f);
    EXPECT_NE(shake::SmoothNoise(10.5f, 3), shake::SmoothNoise(10.5f, 4));
}

}  // namespace
}  // namespace vorn
