/*
 * Drives buttons with simulated pointer and key input and compares what happened, in order, with
 * one string. Click listeners, long-press callbacks, script prints and requested sounds each leave
 * a note, and TakeNotes returns the notes joined by spaces and empties them. An expected string
 * therefore also proves that nothing else happened, provided the notes of an earlier phase were
 * taken first.
 */
#include <gmock/gmock.h>

#include "base/game_time.h"
#include "support/game_world.h"
#include "support/touch_panel.h"
#include "ui/buttons/on_button_press_action.h"
#include "ui/buttons/vorn_button.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

using testing::HasSubstr;

constexpr Rect kArea{0, 0, 100, 100};
// The centre of kArea, so drags of 10 or 11 pixels still end on the button and their length alone
// decides.
constexpr Vector2 kInside{50, 50};

class Buttons : public testing::Test, public GameWorld, public TouchPanel {
protected:
    Buttons() {
        canvas->KeepAcrossScenes();
        LaunchScript("function OnMouseButtonDown() end function OnKeyDown() end");
        // No bank is loaded, so each sound that is played is named in a warning.
        m_listening = Log::Subscribe([this](std::string_view line, std::string_view, LogType) {
            // Cuts a warning down to the sound's path, from "event:/" to the last quotation mark.
            // A line without a path, such as a script's print, is noted whole.
            const std::size_t path = line.find("event:/");
            Note(std::string(path == line.npos ? line : line.substr(path, line.rfind('"') - path)));
        });
    }

    template <class T>
    Ref<T> AddButton() {
        const Ref<T> button = Add<T>("button", kArea);
        Watch("click", *button->onClick);
        SetGlobal("button", button);
        Step();
        return button;
    }

    Ref<ButtonHelper> AddLongPress() {
        const Ref<ButtonHelper> helper = AddButton<Button>()->GetSceneObject().AddComponent<ButtonHelper>();
        helper->checkLongPress = true;
        helper->onLongPress = [this] { Note("long"); };
        helper->onLongPressExit = [this] { Note("exit"); };
        return helper;
    }

private:
    Log::Subscription m_listening;
};

TEST_F(Buttons, TapsAreThrottledInRealTimeAndEachSoundFollowsItsListener) {
    AddButton<VornButton>();
    Eval("button.useClickSound = true; button:SetOnClick(function() print('lua') end)");
    Time::SetTimeScale(0);
    // With the time scale at 0, only real time can reopen the throttle: the tap at frame 33 is
    // swallowed and the one at 39 counts again. "lua" ahead of the path shows that the listener
    // ran before the sound.
    for (const int frame : {30, 33, 39}) {
        Step(frame - 1 - Time::FrameCount());
        Tap(kInside);
        EXPECT_THAT(TakeNotes(), testing::MatchesRegex(frame == 33 ? "" : ".*lua event:/UI/UI_btn_common"))
            << frame;
    }
}

TEST_F(Buttons, ClicksThatDoNotCountLeaveTheThrottleOpen) {
    const Ref<VornButton> button = AddButton<VornButton>();
    button->ignorePointerMove = false;
    Tap(kInside, PointerInput::kRightButton);
    Drag(kInside, kInside + Vector2{11, 0}, 1);
    button->SetInteractable(false);
    Tap(kInside);
    button->SetInteractable(true);
    EXPECT_EQ(TakeNotes(), "");
    // This offset is exactly 10 pixels long (36 + 64 = 100) and still counts as a click, where 11
    // was too far. It follows three refused tries directly, so none of them can have started the
    // throttle.
    Drag(kInside, kInside + Vector2{6, 8}, 1);
    EXPECT_EQ(TakeNotes(), "click");
}

TEST_F(Buttons, AThrottledSubmitStillFlashes) {
    const Ref<VornButton> button = AddButton<VornButton>();
    const CanvasRenderer& look = button->TargetGraphic()->GetCanvasRenderer();
    Tap(kInside);
    // The tap has just closed the throttle, so this key adds no second "click", yet the pressed
    // colour must show.
    Key(KeyCode::Return);
    EXPECT_EQ(look.GetColor(), button->Colors().pressed);
    StepSeconds(0.3f);
    EXPECT_EQ(look.GetColor(), button->Colors().selected);
    EXPECT_EQ(TakeNotes(), "click");
}

TEST_F(Buttons, ALongPressFiresOnceAndKeepsTheClick) {
    AddLongPress();
    Hold(kInside, 0.6f);
    EXPECT_EQ(TakeNotes(), "long exit click");
    // 0.3 seconds is too short for a long press. The extra second would reveal a timer that ran on
    // after the release.
    Hold(kInside, 0.3f);
    StepSeconds(1);
    EXPECT_EQ(TakeNotes(), "click");
}

TEST_F(Buttons, LeavingOrDisablingCancelsALongPress) {
    SceneObject& object = AddLongPress()->GetSceneObject();
    Press(kInside);
    MoveTo({300, 300});
    StepSeconds(1);
    Release({300, 300});

    Press(kInside);
    object.SetActive(false);
    Release(kInside);
    object.SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Buttons, TheHelpersSoundAndTextColourFollowTheInteractableFlag) {
    const Ref<Button> button = AddButton<Button>();
    const Ref<Text> label =
        RectTransform::Create("label", button->GetSceneObject())->GetSceneObject().AddComponent<Text>();
    const Ref<ButtonHelper> helper = button->GetSceneObject().AddComponent<ButtonHelper>();
    helper->useClickSound = helper->useTextColor = true;
    helper->disableTextColor = kClear;
    Tap(kInside);
    EXPECT_EQ(TakeNotes(), "click event:/UI/UI_btn_confirm");
    EXPECT_EQ(label->GetColor(), kBlack);

    button->SetInteractable(false);
    helper->RefreshTextColor();
    Tap(kInside);
    // With this check off, the sound plays although the button refuses the click. The tap before
    // it left no note at all.
    helper->soundCheckInteractable = false;
    helper->customSound = "event:/Own";
    Tap(kInside);
    EXPECT_EQ(TakeNotes(), "event:/Own");
    EXPECT_EQ(label->GetColor(), kClear);

    Eval("Engine.UI.ButtonHelper.PlaySound(3)");
    EXPECT_EQ(TakeNotes(), "event:/UI/UI_tag_common");
    EXPECT_THAT(ErrorOf("Engine.UI.ButtonHelper.PlaySound(6)"), HasSubstr("not in the table"));
}

TEST_F(Buttons, ScriptsManageTheListenersOfAToolkitButton) {
    AddButton<Button>();
    Eval(R"(
        calls = ""
        local function noter(letter) return function() calls = calls .. letter end end
        local b = noter("b")
        button:SetOnClick(noter("a"))
        button:AddOnClick(b)
        button:AddOnClick(function() button:ResetOnClick() end)
        button:AddOnClick(noter("c"))
        button:RemoveOnClick(b))");
    // The first tap runs a, the reset and still c: clearing the listeners does not cut short the
    // call in progress. The second tap finds none left. The fixture's own "click" watcher went
    // when SetOnClick replaced the listeners.
    Tap(kInside);
    Tap(kInside);
    EXPECT_EQ(Eval("return calls").As<std::string>(), "ac");
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Buttons, ThePressShrinkIsAlwaysUndone) {
    const Ref<Button> button = AddButton<Button>();
    Transform& node = button->GetTransform();
    node.SetLocalScale({2, 2, 2});
    button->GetSceneObject().AddComponent<OnButtonPressAction>();
    const auto scaleAfter = [&](float seconds) {
        StepSeconds(seconds);
        return node.LocalScale().x;
    };

    Hold(kInside, 0.05f);
    EXPECT_EQ(scaleAfter(0.3f), 2);
    Press(kInside);
    EXPECT_FLOAT_EQ(scaleAfter(0.3f), 1.9f);
    // Disabling during the press must restore the scale with no time stepped, and exactly to 2,
    // hence EXPECT_EQ.
    button->SetEnabled(false);
    Release(kInside);
    EXPECT_EQ(scaleAfter(0), 2);
    Press(kInside);
    EXPECT_EQ(scaleAfter(0.3f), 2);

    button->SetEnabled(true);
    Press(kInside);
    Step(2);
    button->GetSceneObject().SetActive(false);
    EXPECT_EQ(scaleAfter(0.3f), 2);
}

}  // namespace
}  // namespace vorn
