/*
 * Feeds simulated touches to the gesture components and checks what their callbacks report. Both
 * fixtures collect script callbacks in a Lua table, which the tests read as one string and empty
 * in the same call. The swipe test listens from C++ instead and fixes the frame time, because its
 * expected angles depend on it.
 */
#include "ui/gestures/slides.h"

#include <gmock/gmock.h>

#include "graphics/camera.h"
#include "physics/physics.h"
#include "support/script_world.h"
#include "support/touch_panel.h"
#include "ui/gestures/picking.h"

namespace vorn {
namespace {

constexpr Vector2 kMiddle{200, 200};

class Slides : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    Slides() {
        slide = Add<VornDirectSlideHandler>("pad", {0, 0, 400, 400});
        SetGlobal("slide", slide);
        Eval(
            "directions = {} slide.OnSlide = function(direction) directions[#directions + 1] = direction "
            "end");
        Step();
    }

    // Reading empties the list, so a second call returns only what was reported since the first.
    // The callback looks the global up when it runs and so fills the new table.
    std::string Directions() const {
        return Eval("local taken = table.concat(directions, ' ') directions = {} return taken")
            .As<std::string>();
    }

    Ref<VornDirectSlideHandler> slide;
};

TEST_F(Slides, AQuickSlideReportsItsDirection) {
    // The larger component decides: 1 is up, 2 down, 3 left, 4 right. (100, 90) therefore counts
    // as right and (90, 100) as up.
    for (const Vector2 to : {Vector2{0, 100}, {0, -100}, {-100, 0}, {100, 0}, {100, 90}, {90, 100}}) {
        Drag(kMiddle, kMiddle + to, 3);
    }
    EXPECT_EQ(Directions(), "1 2 3 4 4 1");
}

TEST_F(Slides, ASlowOrShortSlideReportsNothing) {
    Press(kMiddle);
    // The finger rests during this time, so the limit counts from the press and not from the first
    // movement.
    StepSeconds(0.6f);
    MoveTo(kMiddle + Vector2{0, 100});
    Release(kMiddle + Vector2{0, 100});
    Tap(kMiddle);
    slide->OnSlide = nullptr;
    Drag(kMiddle, kMiddle + Vector2{0, 100}, 3);
    EXPECT_EQ(Directions(), "");
}

TEST_F(Slides, ASwipeTurnsAModelByTheMovementTimesTheFrameTimeTimesTheFactor) {
    Time::UseFixedStep(1.0f / 60);
    const Ref<SwipeCharacter> swipe = Add<SwipeCharacter>("showcase", {0, 0, 400, 400});
    swipe->CharacterTrans = SceneObject::Create("hero")->GetTransform();
    const Ref<SwipeListener> listener = swipe->GetSceneObject().AddComponent<SwipeListener>();
    const Ref<SwipeHandler> handler = swipe->GetSceneObject().AddComponent<SwipeHandler>();
    std::vector<float> heard;
    listener->OnSwipeCallback += [&](float amount) { heard.push_back(amount); };
    handler->OnSwipe += [&](float amount) { heard.push_back(amount); };

    Press(kMiddle);
    // Three moves of 10 to the left give 30 / 60 = 0.5, so the 10 degrees expected below mean a
    // factor of 20, with the sign opposite to the movement.
    for (int frame = 1; frame <= 3; ++frame) MoveTo(kMiddle - Vector2{10.0f * frame, 0});
    Release(kMiddle - Vector2{30, 0});
    Step(2);
    EXPECT_NEAR(swipe->CharacterTrans->LocalEulerAngles().y, 10, 0.01f);

    heard.clear();
    Press(kMiddle);
    MoveTo(kMiddle + Vector2{10, 0});
    Release(kMiddle + Vector2{10, 0});
    // One report from each callback: 10 / 60 * 20 = 10/3 and 10 / 60 * 50 = 25/3, both negative
    // for a move to the right.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0], -10.0f / 3, 0.001f);
    EXPECT_NEAR(heard[1], -25.0f / 3, 0.001f);
}

class Picking : public testing::Test, public ScriptWorld {
protected:
    Picking() : camera(SceneObject::Create("Camera")->AddComponent<Camera>()) {
        SceneObject::Create("Picker")->AddComponent<input::Select>();
        Eval("notes = {}");
        for (const auto& [name, x] : {std::pair("left", 100.0f), {"right", 300}}) {
            const Ref<SceneObject> card = SceneObject::Create(name);
            card->GetTransform().SetPosition(camera->WorldPointFromScreen({x, 200, 10}));
            card->AddComponent<BoxCollider>()->SetSize({2, 2, 0.2f});
            SetGlobal("selectable", card->AddComponent<input::Selectable>());
            Eval(fmt::format(R"(
                selectable.onSelect = function(seconds) notes[#notes + 1] = string.format('{0} %.3f', seconds) end
                selectable.onDeselect = function() notes[#notes + 1] = '{0} off' end)",
                             name));
        }
        Step();
    }

    std::string Notes() const {
        return Eval("local taken = table.concat(notes, ', ') notes = {} return taken").As<std::string>();
    }

    const Ref<Camera> camera;
};

TEST_F(Picking, AHeldColliderReportsGrowingSecondsAndAnotherIsPickedWithoutADeselect) {
    TestInput::Press({100, 200});
    Step(2);
    TestInput::Release({100, 200});
    // Press and Release take a frame each around the two of Step: four reports, 1/30 second apart,
    // from zero.
    EXPECT_EQ(Notes(), "left 0.000, left 0.033, left 0.067, left 0.100");

    TestInput::Press({300, 200});
    TestInput::Release({300, 200});
    EXPECT_EQ(Notes(), "right 0.000, right 0.033");
    // This point misses both cards, which drops the pick; going from left to right gave no "left
    // off".
    TestInput::Press({200, 120});
    TestInput::Release({200, 120});
    EXPECT_EQ(Notes(), "right off");
    EXPECT_EQ(
        Eval("return Engine.SceneObject.Find('Picker'):GetComponent(typeof(GameApp.Input.Select)).Selected"),
        Variant());
}

}  // namespace
}  // namespace vorn
