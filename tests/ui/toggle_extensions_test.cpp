/*
 * Drives toggles and their helper components with taps and script calls, and checks what they
 * report and in which order. Listeners, callbacks and played sounds all write into one list of
 * notes; TakeNotes returns it joined by blanks and empties it, so each check covers just what
 * happened since the one before. Toggles are created before the component that manages them,
 * because that component looks for them below its own object.
 */
#include <gmock/gmock.h>

#include "base/profiler_markers.h"
#include "support/game_world.h"
#include "support/touch_panel.h"
#include "ui/toggles/toggle_ex.h"
#include "ui/toggles/toggle_group_helper.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Three controls side by side, 100 wide, under one parent, and a record of what they report and of the sounds
// that are played.
class ToggleExtensions : public testing::Test, public GameWorld, public TouchPanel {
protected:
    // The row is created in the initialiser list, so it and its canvas exist before the launch;
    // the canvas is marked to outlive the scene change.
    ToggleExtensions() : row(AddBox("row", {0, 0, 300, 100})) {
        canvas->KeepAcrossScenes();
        LaunchScript("function OnMouseButtonDown() end function OnKeyDown() end");
        // Sounds are recognised by their log line: the note runs from "event:/" up to the last
        // quote, as in event:/UI/UI_btn_cancel. The subscription is the last member and so ends
        // first, before the others are destroyed.
        m_listening = Log::Subscribe([this](std::string_view line, std::string_view, LogType) {
            if (const std::size_t path = line.find("event:/"); path != line.npos) {
                Note(std::string(line.substr(path, line.rfind('"') - path)));
            }
        });
    }

    template <class T>
    std::vector<Ref<T>> AddRow() {
        std::vector<Ref<T>> toggles;
        for (const char* name : {"A", "B", "C"}) {
            // The size is read before the push, which puts the three at x = 0, 100 and 200.
            toggles.push_back(Add<T>(name, {100.0f * toggles.size(), 0, 100, 100}, row));
            toggles.back()->graphic = AddBox("mark", {0, 0, 10, 10}, toggles.back()->GetSceneObject())
                                          ->template GetComponent<Image>();
            SetGlobal(name, toggles.back());
        }
        return toggles;
    }

    // Data indexes that differ from the places: 10, 20 and 30.
    std::vector<Ref<ToggleEx>> AddHandledRow() {
        std::vector<Ref<ToggleEx>> toggles = AddRow<ToggleEx>();
        for (std::size_t place = 0; place < toggles.size(); ++place) {
            toggles[place]->carrayDataIndex = 10 * static_cast<int>(place + 1);
        }
        // Added last, because the handler collects the toggles as soon as it is added.
        handler = row->AddComponent<ToggleExGroupHandler>();
        handler->onValueChange = [this](int data, bool on) { Note(fmt::format("({}, {})", data, on)); };
        SetGlobal("handler", handler);
        Step();
        return toggles;
    }

    // The middles of the three boxes.
    static constexpr Vector2 kA{50, 50}, kB{150, 50}, kC{250, 50};

    const Ref<SceneObject> row;
    Ref<ToggleExGroupHandler> handler;

private:
    Log::Subscription m_listening;
};

TEST_F(ToggleExtensions, AHandlerReportsOnlyTheChosenToggleAndMayEndWithNone) {
    const auto toggles = AddHandledRow();
    // Nothing forces a choice to remain: a second tap on the chosen toggle switches it off,
    // reports that and leaves the index at -1.
    Tap(kB);
    EXPECT_EQ(TakeNotes(), "(20, true)");
    Tap(kB);
    EXPECT_EQ(TakeNotes(), "(20, false)");
    EXPECT_EQ(handler->onIndex, -1);

    Tap(kA);
    Eval(
        "A.onValueChanged:AddListener(function(toggle, on) print('script', toggle.carrayDataIndex, on) end)");
    // Choosing C switches A off, yet no (10, false) is reported. Reports carry the data index,
    // here 30, while onIndex holds the place in the row, here 2.
    Tap(kC);
    EXPECT_EQ(TakeNotes(), "(10, true) (30, true)");
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_EQ(handler->onIndex, 2);

    // The scripts' listeners go with a second collection.
    toggles[0]->Set(true, false);
    handler->CollectToggles();
    // A was switched on silently, so A and C are both on; of several, the last place wins.
    EXPECT_EQ(handler->onIndex, 2);
    // This switches A off. It is not the chosen toggle, so there is nothing to report.
    Tap(kA);
    EXPECT_EQ(TakeNotes(), "");
    // Still 3 and not 6: collecting again replaces the list.
    EXPECT_EQ(Eval("return A.index .. ' ' .. handler.childToggles.Count"), "0 3");
    // The listener was already attached when the tap on C switched A off, so this also shows that
    // the handler does so without raising A's event.
    EXPECT_THAT(log.Lines(), testing::Not(testing::Contains(HasSubstr("script"))));
}

TEST_F(ToggleExtensions, ASecondToggleOnGoingOffChangesNothing) {
    const auto toggles = AddRow<ToggleEx>();
    toggles[0]->Set(true);
    toggles[1]->Set(true);
    handler = row->AddComponent<ToggleExGroupHandler>();
    handler->onValueChange = [this](int data, bool on) { Note(fmt::format("({}, {})", data, on)); };
    // Both were on before the handler came, and the later one became the choice. No step is needed
    // for that.
    EXPECT_EQ(handler->onIndex, 1);
    Tap(kA);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_TRUE(toggles[1]->IsOn());
}

TEST_F(ToggleExtensions, AClickSwitchesRecoloursAndThenSounds) {
    const Ref<ToggleEx> toggle = AddRow<ToggleEx>()[0];
    // Without a fade the mark's alpha jumps straight to 0 or 1, so it can be compared exactly.
    toggle->toggleTransition = ToggleEx::ToggleTransition::None;
    toggle->changeColortextLabel =
        RectTransform::Create("label", toggle->GetSceneObject())->GetSceneObject().AddComponent<Text>();
    toggle->selectedFontColor = kRed;
    toggle->deSelectedFontColor = kBlue;
    toggle->useClickSound = true;
    Watch("changed", *toggle->onValueChanged);
    ProfilerRecorder recorder = ProfilerRecorder::Find("Toggle.value");
    ASSERT_TRUE(recorder.Valid());
    recorder.Enable();
    Step();

    Tap(kA);
    EXPECT_EQ(TakeNotes(), "changed(true) event:/UI/UI_btn_cancel");
    EXPECT_EQ(toggle->changeColortextLabel->GetColor(), kRed);
    EXPECT_EQ(toggle->graphic->GetCanvasRenderer().Alpha(), 1);
    // Neither of these two taps changes the toggle, though together they give one sound.
    Tap(kA, PointerInput::kRightButton);
    toggle->SetInteractable(false);
    Tap(kA);
    EXPECT_EQ(TakeNotes(), "event:/UI/UI_btn_cancel");
    // The second argument turns off the notification: no event and no profiler marker, but the
    // label and the mark still follow the new state.
    Eval("A:Set(false, false)");
    Step();
    EXPECT_EQ(recorder.LastCount(), 0);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(toggle->changeColortextLabel->GetColor(), kBlue);
    EXPECT_EQ(toggle->graphic->GetCanvasRenderer().Alpha(), 0);
    // A script may switch a toggle that is not interactable. The event and the marker come, but no
    // sound, since that belongs to clicks. The step completes the frame whose markers LastCount
    // reads.
    Eval("A.isOn = true");
    Step();
    EXPECT_EQ(recorder.LastCount(), 1);
    EXPECT_EQ(TakeNotes(), "changed(true)");
}

TEST_F(ToggleExtensions, AGroupHelperSwitchesItsDefaultOnAndReportsEachChoice) {
    row->AddComponent<ToggleGroup>();
    const auto toggles = AddRow<Toggle>();
    const Ref<ToggleGroupHelper> helper = row->AddComponent<ToggleGroupHelper>();
    helper->content = row->GetTransform();
    // Past the end of three toggles; Init falls back to the last one, at place 2.
    helper->defaultActiveIndex = 10;
    SetGlobal("helper", helper);
    // Each choice is kept as its place and the toggle's name, such as "2C". TakeChosen empties the
    // list, like TakeNotes.
    Eval(R"(
        chosen = {}
        helper.onToggleGroupSelectedAction = function(place, toggle) chosen[#chosen + 1] = place .. toggle.name end
        function TakeChosen() local taken = table.concat(chosen, " ") chosen = {} return taken end)");
    helper->onNonSelectedAction = [this] { Note("none"); };
    Watch("selected", *helper->onToggleGroupSelected);
    helper->Init();
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(TakeNotes(), "selected(2)");
    EXPECT_EQ(Eval("return TakeChosen()"), "2C");

    Tap(kA);
    // C goes off before A comes on, so for a moment nothing is selected. The "none" callback
    // therefore also comes in the middle of an ordinary change.
    EXPECT_EQ(TakeNotes(), "none selected(0)");
    EXPECT_EQ(Eval("return TakeChosen()"), "0A");
    // Reset switches everything off, takes the toggles out of the group and forgets them, so
    // SetToggleOn fails until the next Init.
    helper->Reset();
    EXPECT_EQ(TakeNotes(), "none");
    EXPECT_FALSE(toggles[0]->IsOn() || toggles[1]->IsOn() || toggles[2]->IsOn());
    EXPECT_FALSE(toggles[0]->Group());
    EXPECT_THAT(ErrorOf("helper:SetToggleOn(0)"), HasSubstr("there is no toggle to switch on"));

    // A negative default selects nothing. With no toggle on beforehand, the next choice is
    // reported without a "none" in front.
    helper->defaultActiveIndex = -1;
    helper->Init();
    EXPECT_FALSE(toggles[0]->IsOn() || toggles[1]->IsOn() || toggles[2]->IsOn());
    Eval("helper:SetToggleOn(1)");
    EXPECT_EQ(TakeNotes(), "selected(1)");
    EXPECT_EQ(Eval("return TakeChosen()"), "1B");
}

TEST_F(ToggleExtensions, AToggleHelperRecoloursItsTextsAndHidesTheBackground) {
    const Ref<Toggle> toggle = AddRow<Toggle>()[0];
    // The label is never handed to the helper, which has to find the texts below the toggle by
    // itself.
    const Ref<Text> label =
        RectTransform::Create("label", toggle->GetSceneObject())->GetSceneObject().AddComponent<Text>();
    const Ref<ToggleHelper> helper = toggle->GetSceneObject().AddComponent<ToggleHelper>();
    helper->changeTextColor = helper->hideBackground = helper->useClickSound = true;
    helper->textColorOn = kRed;
    helper->textColorOff = kBlue;

    Tap(kA);
    EXPECT_EQ(label->GetColor(), kRed);
    // Hiding only takes the alpha to 0. The graphic stays in place, and the next tap still reaches
    // the toggle.
    EXPECT_EQ(toggle->TargetGraphic()->GetColor(), (Color{1, 1, 1, 0}));
    EXPECT_EQ(TakeNotes(), "event:/UI/UI_btn_cancel");
    Tap(kA);
    EXPECT_EQ(label->GetColor(), kBlue);
    EXPECT_EQ(toggle->TargetGraphic()->GetColor(), kWhite);
}

}  // namespace
}  // namespace vorn
