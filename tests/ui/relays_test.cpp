/*
 * Sends presses, holds and drags to the relay components and compares the events they pass on,
 * mostly as a string of notes in the order they came. The fixture is the script world and the
 * touch panel in one, so a test can step, touch and run scripts directly. The last test runs a
 * game world instead, because the mouse emitters report to a script function.
 */
#include <gmock/gmock.h>

#include "support/game_world.h"
#include "support/touch_panel.h"
#include "ui/relays/dui_ray_ignore.h"
#include "ui/relays/event_listeners.h"
#include "ui/relays/event_system_input_source.h"
#include "ui/relays/mouse_emitters.h"

namespace vorn {
namespace {

constexpr Rect kArea{0, 0, 100, 100};
constexpr Vector2 kInside{50, 50};

class Relays : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    Ref<InputEventListener> AddListener() {
        const Ref<InputEventListener> listener = Add<InputEventListener>("listener", kArea);
        Watch("down", *listener->onPointDown);
        Watch("up", *listener->onPointUp);
        Watch("click", *listener->onClick);
        Watch("begin", *listener->onBeginDrag);
        Watch("long", *listener->onLongPress);
        // Lets the new listener start before the first touch.
        Step();
        return listener;
    }
};

TEST_F(Relays, ALongPressOrADragTakesThePlaceOfTheClick) {
    const Ref<InputEventListener> listener = AddListener();
    // With game time stopped, the long press must still come, so it is measured in real time.
    Time::SetTimeScale(0);
    // 0.6 seconds is long enough for a long press and 0.3 is not, so the limit lies between them.
    Hold(kInside, 0.6f);
    EXPECT_EQ(TakeNotes(), "down long up");
    Hold(kInside, 0.3f);
    EXPECT_EQ(TakeNotes(), "down up click");
    Drag(kInside, {90, 50}, 30);
    EXPECT_EQ(TakeNotes(), "down begin up");

    // The second argument is the pointer. This tap leaves no note either, which the empty result
    // at the end covers together with the hold.
    Tap(kInside, 1);
    listener->UnlistenAll();
    Hold(kInside, 0.6f);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Relays, DisablingCancelsThePressEvenFromItsOwnListener) {
    const Ref<LongPressEventListener> listener = Add<LongPressEventListener>("listener", kArea);
    SceneObject& object = listener->GetSceneObject();
    Watch("long", *listener->onLongPress);
    Step();
    Hold(kInside, 0.6f);
    EXPECT_EQ(TakeNotes(), "long");

    // The first round disables the object between press and release. The second does it from the
    // listener added at the end of the first, while the press is still being reported.
    for (int time = 0; time < 2; ++time) {
        Press(kInside);
        object.SetActive(false);
        Release(kInside);
        object.SetActive(true);
        // Longer than the 0.6 that was enough above, so a press still running would show up as a
        // long one.
        StepSeconds(1);
        listener->onPointDown->AddListener([&](Ref<PointerEvent>) { object.SetActive(false); });
    }
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Relays, AListenerThatFailsLeavesNoPressRunning) {
    const Ref<InputEventListener> listener = AddListener();
    const Listener<Ref<PointerEvent>> fail = [](Ref<PointerEvent>) { throw Error("a script's fault"); };
    // Added after the watchers, so the note is written before the error is thrown.
    listener->onBeginDrag->AddListener(fail);
    listener->onPointUp->AddListener(fail);
    Drag(kInside, {90, 50}, 30);
    Tap(kInside);
    StepSeconds(1);
    // The failed drag does not spoil the tap after it, the click comes although the up listener
    // threw, and the last second adds no long press.
    EXPECT_EQ(TakeNotes(), "down begin up down up click");
}

TEST_F(Relays, AnInputSourceGivesScriptsNoClickAfterADrag) {
    SetGlobal("source", Add<EventSystemInputSource>("source", kArea));
    Eval(R"(
        calls = ""
        source:RegisterOnDrag(function(event) calls = calls .. "drag " .. event.delta.x .. ", " end)
        source:RegisterOnPointerClick(function(event) calls = calls .. "click " .. event.pointerId end))");
    Step();
    Drag(kInside, {80, 50}, 1);
    // The mouse has the pointer number -1, which the script sees in the event.
    Tap(kInside, PointerInput::kMouse);
    Eval("source:ReleaseAllCallBacks()");
    Tap(kInside);
    // The drag from 50 to 80 gives one delta of 30 and no click, and the tap after the release
    // adds nothing.
    EXPECT_EQ(Eval("return calls").As<std::string>(), "drag 30, click -1");
}

TEST_F(Relays, ATapPassesStackedRayIgnoresAndTheirChildren) {
    AddListener();
    Add<DUIRayIgnore>("lower", kArea);
    AddBox("child", kArea, Add<DUIRayIgnore>("upper", kArea)->GetSceneObject());
    Step();
    Tap(kInside);
    EXPECT_EQ(TakeNotes(), "down up click");
    // Ends outside the area, so there is no click. The missing begin shows that the press is
    // passed on but the drag is not.
    Drag(kInside, {300, 300});
    EXPECT_EQ(TakeNotes(), "down up");
}

TEST_F(Relays, RayIgnoresThatComeToTheFrontWhenPressedDoNotPassAnEventRoundForEver) {
    int presses = 0;
    for (const char* name : {"lower", "upper"}) {
        const Ref<LongPressEventListener> window = Add<LongPressEventListener>(name, kArea);
        window->GetSceneObject().AddComponent<DUIRayIgnore>();
        window->onPointDown->AddListener([&presses, window](Ref<PointerEvent>) {
            // Moving to the front changes which window is hit next. The limit of 100 ends an
            // endless round, so that the test fails instead of hanging.
            if (++presses < 100) window->GetSceneObject().SetSiblingIndex(SceneObject::kLastSibling);
        });
    }
    Step();
    Tap(kInside);
    // Each window gets the press, and one of them at most once more.
    EXPECT_THAT(presses, testing::AnyOf(2, 3));
}

TEST(MouseEmitters, EachReportsItsOwnNameOnAnyPress) {
    GameWorld game;
    game.LaunchScript(
        "names = {} function OnEmitEvent(name, argument) table.insert(names, name .. argument) end");
    const Ref<SceneObject> object = SceneObject::Create("emitters");
    object->AddComponent<TipPanelBlackBg>();
    object->AddComponent<OnMouseEmiter>();
    object->AddComponent<OnMouseEmiter>()->name = "Own";
    game.Step();
    TestInput::Hold(kInside, 0.1f);
    // Sorted first, so the result does not depend on the order in which the emitters run. The
    // unnamed emitter reports the same name as the panel background.
    EXPECT_EQ(game.Eval("table.sort(names) return table.concat(names, ' ')").As<std::string>(),
              "Own TipPanel.OnMouseButtonDown TipPanel.OnMouseButtonDown");
}

}  // namespace
}  // namespace vorn
