/*
 * Feeds touches and mouse input into the engine frame by frame and checks what scripts hear of
 * them. The fixture loads a Lua listener that adds a line to a list for each event, and a test
 * sends input, steps the world and takes the list as one string, so the order of the events is
 * checked along with their values. Taking the notes empties the list, so each check covers just
 * what happened since the last one. Tests on filters, cameras and pinches query the touch input
 * directly or add a listener of their own.
 */
#include <gmock/gmock.h>

#include "gestures/gesture.h"
#include "graphics/camera.h"
#include "physics/collider.h"
#include "support/script_world.h"
#include "support/touch_panel.h"
#include "uikit/events/raycaster.h"

namespace vorn {
namespace {

using gestures::Finger;
using gestures::FingerList;
using gestures::TouchInput;

// Notes what each event of the touch input tells a script.
constexpr std::string_view kListen = R"lua(
    local Touch = Engine.Gestures.TouchInput
    notes = {}
    local function note(event, finger)
        local p = finger.screenPosition
        notes[#notes + 1] = string.format("%s %d (%g %g)", event, finger.index, p.x, p.y)
    end
    Touch.onFingerDown = Touch.onFingerDown + function(finger) note("down", finger) end
    Touch.onFingerHeld = Touch.onFingerHeld + function(finger) note("held", finger) end
    Touch.onFingerUp = Touch.onFingerUp + function(finger) note("up", finger) end
    Touch.onFingerTap = Touch.onFingerTap + function(finger) note("tap", finger) end
    Touch.onGesture = Touch.onGesture + function(fingers)
        notes[#notes + 1] = "gesture " .. fingers.Count .. " " .. fingers[0].index
    end
    function TakeNotes()
        local taken = table.concat(notes, ", ")
        notes = {}
        return taken
    end
)lua";

class Gestures : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    // The base classes are complete before this body runs, so the script world can already
    // evaluate the listener.
    Gestures() { Eval(kListen); }

    std::string TakeScriptNotes() const { return Eval("return TakeNotes()").As<std::string>(); }

    // Both inputs go out before the single Step, so they land in one frame. A step between them
    // would show a frame in which only one finger had moved, with a scale and twist of its own.
    static void SendToFingers(Vector2 first, Vector2 second, PointerPhase phase = PointerPhase::Move) {
        Input::Send(PointerInput{0, phase, first});
        Input::Send(PointerInput{1, phase, second});
        Step();
    }
};

TEST_F(Gestures, ATapReachesEveryEventWithItsFinger) {
    Tap({40, 60});
    EXPECT_EQ(TakeScriptNotes(), "down 0 (40 60), gesture 1 0, held 0 (40 60)");
    // The release is reported a frame after the press, so up and tap appear only after this step.
    Step();
    EXPECT_EQ(TakeScriptNotes(), "up 0 (40 60), tap 0 (40 60)");
    Step();
    EXPECT_EQ(TakeScriptNotes(), "");
    EXPECT_EQ(Eval("return Engine.Gestures.TouchInput.Fingers.Count").As<int>(), 0);
}

TEST_F(Gestures, AHeldFingerReportsInEveryFrameThatItTouches) {
    Press({10, 10});
    Step(9);
    MoveTo({30, 10});
    Release({30, 10});
    const std::string notes = TakeScriptNotes();
    int held = 0;
    // Searching on from at + 1 passes the match just counted; from at it would find the same one
    // for ever.
    for (std::size_t at = notes.find("held"); at != std::string::npos; at = notes.find("held", at + 1))
        ++held;
    // The press gives one, the nine steps nine and the move one, which makes 11. The frame of the
    // release reports up and no held.
    EXPECT_EQ(held, 11);
    EXPECT_THAT(notes, testing::StartsWith("down 0 (10 10), gesture 1 0, held 0 (10 10)"));
    EXPECT_THAT(notes, testing::EndsWith("held 0 (30 10), up 0 (30 10)"));
}

TEST_F(Gestures, NeitherALongPressNorASwipeIsATap) {
    Hold({10, 10}, 0.5f);
    Drag({10, 10}, {90, 10}, 2);
    // Lets the last release be reported, so that a wrongly raised tap would be in the notes when
    // they are taken.
    Step();
    EXPECT_THAT(TakeScriptNotes(), testing::Not(testing::HasSubstr("tap")));

    // A short press that moved a little still is one.
    Drag({10, 10}, {20, 10}, 2);
    Step();
    EXPECT_THAT(TakeScriptNotes(), testing::EndsWith("up 0 (20 10), tap 0 (20 10)"));
}

TEST_F(Gestures, TwoFingersPinchAndTwistAboutTheirCentre) {
    Eval(R"lua(
        local Gesture = Engine.Gestures.Gesture
        local Touch = Engine.Gestures.TouchInput
        Touch.onGesture = Touch.onGesture + function(fingers)
            local center = Gesture.GetScreenCenter(fingers)
            shown = string.format("%d fingers at (%g %g), scale %g, twist %g, moved %g", fingers.Count,
                center.x, center.y, Gesture.GetPinchScale(fingers), Gesture.GetTwistDegrees(fingers),
                Gesture.GetScreenDelta().x)
        end
    )lua");
    // In their first frame the fingers have no earlier position to compare with, hence scale 1,
    // twist 0 and no movement.
    SendToFingers({100, 100}, {200, 100}, PointerPhase::Down);
    EXPECT_EQ(Eval("return shown").As<std::string>(), "2 fingers at (150 100), scale 1, twist 0, moved 0");
    SendToFingers({50, 100}, {250, 100});
    EXPECT_EQ(Eval("return shown").As<std::string>(), "2 fingers at (150 100), scale 2, twist 0, moved 0");
    // Values are measured from the frame before, not from the first touch. The distance falls from
    // 200 to 100, so the scale is 0.5, where the starting distance of 100 would have given 1. The
    // line between the fingers turns from level to upright, so the twist is 90.
    SendToFingers({150, 50}, {150, 150});
    EXPECT_EQ(Eval("return shown").As<std::string>(), "2 fingers at (150 100), scale 0.5, twist 90, moved 0");
    SendToFingers({160, 50}, {160, 150});
    EXPECT_EQ(Eval("return shown").As<std::string>(), "2 fingers at (160 100), scale 1, twist 0, moved 10");
}

TEST_F(Gestures, TheMouseIsAFingerWhileNoFingerTouches) {
    Press({5, 6}, PointerInput::kMouse);
    Release({5, 6}, PointerInput::kMouse);
    // The mouse comes as finger -1, so it cannot be mistaken for a touch, whose indexes start at
    // 0.
    EXPECT_EQ(TakeScriptNotes(), "down -1 (5 6), gesture 1 -1, held -1 (5 6), up -1 (5 6), tap -1 (5 6)");

    TouchInput::useMouse = false;
    Tap({5, 6}, PointerInput::kMouse);
    Step();
    EXPECT_EQ(TakeScriptNotes(), "");
}

TEST_F(Gestures, AFingerKnowsWhetherItIsOverTheInterface) {
    AddBox("box", {0, 0, 100, 100});
    Step();
    // Finger 0 starts inside the box, which spans 0 to 100, and finger 1 outside it.
    Input::Send(PointerInput{0, PointerPhase::Down, {50, 50}});
    Input::Send(PointerInput{1, PointerPhase::Down, {300, 300}});
    Step();
    EXPECT_EQ(Eval(R"lua(
        local Touch = Engine.Gestures.TouchInput
        local all = Touch.GetFingers()
        local outside = Touch.GetFingers(Engine.Gestures.FingerFilter.IgnoreStartedOverGui)
        return string.format("%s %s %d %d", tostring(all[0].isOverGui), tostring(all[1].isOverGui), all.Count,
            outside[0].index)
    )lua")
                  .As<std::string>(),
              "true false 2 1");
    // Once finger 0 has left the box, both pass this filter, which goes by where a finger is now.
    // IgnoreStartedOverGui goes by where it began.
    MoveTo({300, 200});
    EXPECT_EQ(TouchInput::GetFingers(gestures::FingerFilter::IgnoreOverGui).Count(), 2);
}

TEST_F(Gestures, AFingerOverAColliderIsNotOverTheInterface) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetSceneObject().AddComponent<ColliderRaycaster>();
    const Ref<SceneObject> card = SceneObject::Create("Card");
    // Puts the card 10 units in front of the camera, exactly under the second finger, so that this
    // finger does hit something, only not the interface.
    card->GetTransform().SetPosition(camera->WorldPointFromScreen({300, 300, 10}));
    card->AddComponent<BoxCollider>()->SetSize({2, 2, 0.2f});
    AddBox("box", {0, 0, 100, 100});
    Step();
    Input::Send(PointerInput{0, PointerPhase::Down, {50, 50}});
    Input::Send(PointerInput{1, PointerPhase::Down, {300, 300}});
    Step();
    EXPECT_EQ(Eval(R"lua(
        local all = Engine.Gestures.TouchInput.GetFingers()
        return string.format("%s %s %s", tostring(all[0].isOverGui), tostring(all[1].isOverGui),
            tostring(all[1].startedOverGui))
    )lua")
                  .As<std::string>(),
              "true false false");
    EXPECT_EQ(TouchInput::GetFingers(gestures::FingerFilter::IgnoreOverGui).Count(), 1);
}

TEST_F(Gestures, TheDefaultCameraIsTheMainOne) {
    EXPECT_THAT(ErrorOf("Engine.Gestures.TouchInput.GetCamera()"), testing::HasSubstr("no camera"));
    const Ref<Camera> other = SceneObject::Create("Other")->AddComponent<Camera>();
    const Ref<Camera> main = SceneObject::Create("Main")->AddComponent<Camera>();
    // The tag decides, not the age: the untagged camera was created first.
    main->GetSceneObject().SetTag(Camera::kMainTag);
    EXPECT_EQ(TouchInput::GetCamera(nullptr), main);
    EXPECT_EQ(TouchInput::GetCamera(other), other);

    main->orthographic = true;
    Press({0, 0});
    const FingerList fingers = TouchInput::Fingers();
    const Vector3 corner = fingers[0]->GetWorldPosition(10, nullptr);
    // orthographicSize is half the height of the view, so the lower edge of the screen lies that
    // far below the camera at the origin.
    EXPECT_NEAR(corner.y, -main->orthographicSize, 1e-3f);
    EXPECT_NEAR(corner.z, 10, 1e-3f);
    EXPECT_NEAR(fingers[0]->GetRay(nullptr).direction.z, 1, 1e-3f);
}

TEST_F(Gestures, AListenerThatFailsLeavesTheOthersTheirEvents) {
    // This listener joins after the fixture's, so what its error must not stop are the events that
    // follow: gesture, held, up and tap.
    Eval(R"lua(
        local Touch = Engine.Gestures.TouchInput
        Touch.onFingerDown = Touch.onFingerDown + function() error("a script's fault") end
    )lua");
    Tap({1, 2});
    Step();
    EXPECT_EQ(TakeScriptNotes(), "down 0 (1 2), gesture 1 0, held 0 (1 2), up 0 (1 2), tap 0 (1 2)");
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("a script's fault")));
}

}  // namespace
}  // namespace vorn
