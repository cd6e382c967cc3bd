/*
 * Operates a dropdown by taps, by script and by direct calls, and checks its caption, its list and
 * the order of its events. What a value means depends on the mode: with a single choice it is an
 * option's index, with several it is a mask with one bit per option, so 5 means options 0 and 2.
 * Events, blank clicks and sounds become notes, which TakeNotes returns and empties. A closed list
 * fades before it goes, so tests step time before they expect it gone or tap the control again.
 */
#include <gmock/gmock.h>

#include "base/profiler_markers.h"
#include "support/game_world.h"
#include "support/touch_panel.h"
#include "ui/dropdown/dropdown_ex.h"
#include "uikit/canvas/canvas_group.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// The object is dereferenced, so it must exist.
Ref<RectTransform> RectOf(const Ref<SceneObject>& object) {
    return RectTransform::Of(*object);
}

// Options "a", "b" and "c" in rows of 20 below a dropdown at the top left, and a record of its events and
// of the sounds that are played.
class Dropdowns : public testing::Test, public GameWorld, public TouchPanel {
protected:
    // The control covers heights 300 to 330. The rows of 20 hang directly below it, so their
    // centres are at 290, 270 and 250.
    static constexpr Vector2 kControl{50, 310}, kOutside{250, 50};
    static constexpr std::array kRows{Vector2{50, 290}, Vector2{50, 270}, Vector2{50, 250}};

    Dropdowns() {
        canvas->KeepAcrossScenes();
        LaunchScript("function OnMouseButtonDown() end function OnKeyDown() end");
        m_listening = Log::Subscribe([this](std::string_view line, std::string_view, LogType) {
            if (const std::size_t path = line.find("event:/"); path != line.npos) {
                Note(std::string(line.substr(path, line.rfind('"') - path)));
            }
        });
        dropdown = Add<DropdownEx>("dropdown", {0, 300, 100, 30});
        const Ref<SceneObject> list = AddBox("Template", {}, dropdown->GetSceneObject());
        dropdown->m_Template = RectOf(list);
        // Stretches the list along the control's bottom edge, and the pivot at its top makes it
        // hang downwards from there. The content is tied to the top of the list in the same way,
        // which is what puts the rows at kRows.
        dropdown->m_Template->SetAnchors({0, 0}, {1, 0});
        dropdown->m_Template->SetPivot({0.5f, 1});
        dropdown->m_Template->SetSizeDelta({0, 150});
        const Ref<SceneObject> content = AddBox("Content", {}, list);
        RectOf(content)->SetAnchors({0, 1}, {1, 1});
        RectOf(content)->SetPivot({0.5f, 1});
        RectOf(content)->SetSizeDelta({0, 20});
        Add<Toggle>("Item", {0, 0, 100, 20}, content);
        dropdown->m_CaptionText = AddText("Caption", dropdown->GetSceneObject());
        dropdown->AddOptions(std::vector<std::string>{"a", "b", "c"});
        dropdown->onClickBlank = [this] { Note("blank"); };
        Watch("value", *dropdown->m_OnValueChanged);
        Watch("selected", *dropdown->m_OnItemSelected);
        Watch("deselected", *dropdown->m_OnItemDeselected);
        SetGlobal("dropdown", dropdown);
        Step();
        // Drops whatever was noted while the dropdown was being built.
        TakeNotes();
    }

    static Ref<Text> AddText(std::string name, SceneObject& parent) {
        const Ref<Text> text =
            RectTransform::Create(std::move(name), parent)->GetSceneObject().AddComponent<Text>();
        // Keeps the text from catching taps meant for the control behind it.
        text->raycastTarget = false;
        return text;
    }

    std::string Caption() const { return dropdown->m_CaptionText->GetText(); }
    // The list is a child of the dropdown but the blocker is a child of the canvas, so each needs
    // its own clean-up. Both results are empty when there is no such object.
    Ref<SceneObject> List() const { return dropdown->GetSceneObject().FindChild("Dropdown List"); }
    Ref<SceneObject> Blocker() const { return canvas->FindChild("Blocker"); }

    Ref<DropdownEx> dropdown;

private:
    Log::Subscription m_listening;
};

TEST_F(Dropdowns, EachChoiceOfSeveralClosesTheListAndAClickOutsideClosesItToo) {
    dropdown->SetAllowMultiSelect(true);
    TakeNotes();
    Tap(kControl);
    Tap(kRows[0]);
    // The first row sets bit 0, so the value is 1, and choosing it closes the list even with
    // several choices allowed. The third row then adds bit 2: 1 + 4 = 5.
    EXPECT_EQ(TakeNotes(), "selected(0) blank value(1) blank event:/UI/UI_btn_common");
    EXPECT_FALSE(dropdown->IsOpen());
    Tap(kControl);
    Tap(kRows[2]);
    EXPECT_EQ(dropdown->Value(), 5u);
    EXPECT_EQ(Caption(), "Multiple Selected");
    EXPECT_EQ(Eval("return dropdown.SelectedCount .. ' ' .. dropdown.SelectedOptions[1].text"), "2 c");
    TakeNotes();

    // Gives the closed list time to fade out, so that List finds the newly opened one.
    StepSeconds(0.2f);
    Tap(kControl);
    const Ref<SceneObject> item = List()->FindChild("Content/Item 2: c");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->GetComponent<Toggle>()->IsOn());
    Tap(kOutside);
    EXPECT_EQ(TakeNotes(), "blank");
    StepSeconds(0.2f);
    EXPECT_FALSE(List());
    EXPECT_FALSE(Blocker());
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(Dropdowns, TheCaptionNamesTheChoiceNoneOrSeveral) {
    Eval("dropdown.AllowMultiSelect = true; dropdown.value = 5");
    EXPECT_EQ(Caption(), "Multiple Selected");
    TakeNotes();
    // As a mask, 1 keeps option 0 and drops option 2. Option 0 was selected before, so it gets no
    // event of its own. In the single mode below, the same 1 is an index and means "b".
    dropdown->SetValue(1);
    EXPECT_EQ(TakeNotes(), "deselected(2) value(1)");
    EXPECT_EQ(Caption(), "a");
    dropdown->DeselectAll();
    EXPECT_EQ(Caption(), "Nothing Selected");

    dropdown->SetAllowMultiSelect(false);
    dropdown->SetValue(DropdownEx::kNoOption);
    EXPECT_EQ(Caption(), "Nothing Selected");
    dropdown->SetValue(1);
    TakeNotes();
    // Setting the value it already has is not skipped: the option is deselected and selected
    // again, and the value is reported.
    dropdown->SetValue(1);
    EXPECT_EQ(TakeNotes(), "deselected(1) selected(1) value(1)");
    EXPECT_EQ(Caption(), "b");
    EXPECT_EQ(Eval("return dropdown.SelectedCount"), 1);
}

TEST_F(Dropdowns, AValueThatNamesNoOptionIsRefusedBeforeAnyChange) {
    EXPECT_THAT(ErrorOf("dropdown.value = 3"), HasSubstr("names an option that it does not have"));
    dropdown->SetAllowMultiSelect(true);
    dropdown->SetValue(2);
    TakeNotes();
    // 8 is bit 3, a fourth option that does not exist. The old value and the empty notes show that
    // the check comes before any event.
    EXPECT_THAT(ErrorOf("dropdown.value = 8"), HasSubstr("chooses an option that it does not have"));
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(dropdown->Value(), 2u);

    // A value left from a longer list shows as no choice.
    dropdown->ClearOptions();
    // With no options, this neither throws nor reports anything, and the option added afterwards
    // does not become selected.
    dropdown->SetValue(1);
    dropdown->AddOptions(std::vector<std::string>{"only"});
    EXPECT_EQ(Caption(), "Nothing Selected");
    EXPECT_EQ(TakeNotes(), "");
    dropdown->ClearOptions();
    EXPECT_EQ(Caption(), "");
}

TEST_F(Dropdowns, ChangingTheModeDeselectsWhatWasReallySelected) {
    dropdown->SetValue(2);
    TakeNotes();
    dropdown->SetAllowMultiSelect(true);
    // The old value 2 is an index and must not be read as a mask, which would deselect option 1.
    // The new value 0 is an empty mask.
    EXPECT_EQ(TakeNotes(), "deselected(2) value(0)");
    EXPECT_EQ(Caption(), "Nothing Selected");
    dropdown->SetValue(0b101);
    TakeNotes();
    dropdown->SetAllowMultiSelect(false);
    // Going back to a single choice deselects both options and then selects the first of them. The
    // value 0 now means option "a", not an empty choice.
    EXPECT_EQ(TakeNotes(), "deselected(0) deselected(2) selected(0) value(0)");
    EXPECT_EQ(Caption(), "a");
}

TEST_F(Dropdowns, OneChoiceMayLieBeyondTheBitsOfSeveral) {
    std::vector<std::string> many;
    for (int index = 0; index < 40; ++index) many.push_back(fmt::format("o{}", index));
    dropdown->ClearOptions();
    dropdown->AddOptions(many);
    // As an index, 35 is limited only by the number of options. It has no counterpart in the mask,
    // so the change of mode has to clear the option's flag by way of the index.
    dropdown->SetValue(35);
    EXPECT_EQ(Caption(), "o35");
    EXPECT_EQ(Eval("return dropdown.SelectedOptions[0].text"), "o35");
    TakeNotes();
    dropdown->SetAllowMultiSelect(true);
    EXPECT_EQ(TakeNotes(), "deselected(35) value(0)");
    EXPECT_FALSE(dropdown->Options()[35]->m_Selected);
    EXPECT_EQ(Caption(), "Nothing Selected");
}

TEST_F(Dropdowns, WithoutTheBlockerAClickOutsideLeavesTheListOpen) {
    dropdown->useBlocker = false;
    dropdown->useClickSound = true;
    Watch("behind", *Add<Button>("behind", {200, 0, 100, 100})->onClick);
    Tap(kControl);
    Tap(kOutside);
    EXPECT_TRUE(dropdown->IsOpen());
    // The sound belongs to the tap that opened the list. Without a blocker the second tap reaches
    // the button behind and does not count as a blank click.
    EXPECT_EQ(TakeNotes(), "event:/UI/UI_btn_cancel behind");
    Tap(kControl);
    EXPECT_EQ(TakeNotes(), "blank event:/UI/UI_btn_cancel");
    Tap(kControl, PointerInput::kRightButton);
    EXPECT_TRUE(dropdown->IsOpen()) << "a click of any button";
}

TEST_F(Dropdowns, AListGoesWithItsControlAndAFadingOneOnlyByItself) {
    // Each list carries one CanvasGroup, so their number tells how many lists exist, including one
    // that is fading.
    const auto lists = [&] {
        return dropdown->GetSceneObject().GetComponentsInChildren<CanvasGroup>().size();
    };
    Tap(kControl);
    dropdown->GetSceneObject().SetActive(false);
    Step();
    EXPECT_FALSE(List());
    EXPECT_FALSE(Blocker());
    dropdown->GetSceneObject().SetActive(true);

    Tap(kControl);
    // Reopening during the fade leaves two lists for a while. When the first has faded, only that
    // one may go, and the new list must stay open.
    dropdown->Hide();
    dropdown->Show();
    EXPECT_EQ(lists(), 2u);
    StepSeconds(0.3f);
    EXPECT_TRUE(dropdown->IsOpen());
    EXPECT_EQ(lists(), 1u);

    dropdown->Hide();
    // Destroys the control in the middle of a fade. The list goes with its parent, but the blocker
    // hangs on the canvas and has to be removed separately.
    dropdown->GetSceneObject().DestroyNow();
    Step();
    EXPECT_FALSE(Blocker());
    EXPECT_EQ(canvas->GetComponentsInChildren<CanvasGroup>().size(), 0u);
}

TEST_F(Dropdowns, GraphicsAreRecolouredOnlyWhenAListReallyOpensOrCloses) {
    const Ref<Image> mark = Add<Image>("mark", {0, 0, 10, 10});
    const Ref<Image> shown = Add<Image>("shown", {0, 0, 10, 10});
    dropdown->allGrahicWitchReciveSelectAndDeselectColorChange.Add(mark);
    dropdown->selectedColor = kRed;
    dropdown->deSelectedColor = kBlue;
    dropdown->selectedChangeEffect = true;
    dropdown->selectedAppearImage = shown;
    mark->SetColor(kGreen);

    // Neither hiding a closed list nor showing one on a control that is not interactable may touch
    // the colours, so the mark stays green.
    dropdown->Hide();
    EXPECT_EQ(mark->GetColor(), kGreen);
    dropdown->SetInteractable(false);
    dropdown->Show();
    EXPECT_EQ(mark->GetColor(), kGreen);

    dropdown->SetInteractable(true);
    dropdown->Show();
    // An open list shows deSelectedColor and a closed one selectedColor, while selectedAppearImage
    // is active only as long as the list is open.
    EXPECT_EQ(mark->GetColor(), kBlue);
    EXPECT_TRUE(shown->GetSceneObject().ActiveFlag());
    dropdown->Hide();
    EXPECT_EQ(mark->GetColor(), kRed);
    EXPECT_FALSE(shown->GetSceneObject().ActiveFlag());
}

TEST_F(Dropdowns, AListThatLostItsOptionsClosesHarmlessly) {
    dropdown->SetValue(2);
    Tap(kControl);
    dropdown->ClearOptions();
    dropdown->AddOptions(std::vector<std::string>{"only"});
    TakeNotes();
    // The open list still has its three rows, but option 2 no longer exists. The tap closes the
    // list and plays the sound without any "selected" or "value".
    Tap(kRows[2]);
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(TakeNotes(), "blank event:/UI/UI_btn_common");
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(Dropdowns, ScriptsFillTheOptionsInThreeWaysAndTheValueIsMeasured) {
    ProfilerRecorder recorder = ProfilerRecorder::Find("DropdownEx.value");
    ASSERT_TRUE(recorder.Valid());
    recorder.Enable();
    Eval(R"(
        dropdown:ClearOptions()
        dropdown:AddOptions({"x"})
        dropdown:AddOptions({Engine.UI.DropdownEx.OptionData.New("y", true), Engine.UI.DropdownEx.OptionData.New()})
        dropdown:AddOptions({Engine.Sprite(Engine.Texture2D(4, 4), Engine.Rect(0, 0, 4, 4))})
        dropdown.value = 1
        dropdown.value = 3)");
    // Finishes the frame, so that LastCount covers both assignments made by the script.
    Step();
    EXPECT_EQ(recorder.LastCount(), 2);
    EXPECT_EQ(dropdown->Options().Count(), 4);
    EXPECT_EQ(Eval("return dropdown.options[1].text"), "y");
    // Option 3 was made from a sprite and has no text, so the caption is empty although the option
    // is selected.
    EXPECT_EQ(Caption(), "");
    EXPECT_TRUE(dropdown->Options()[3]->m_Selected);

    dropdown->m_Template = nullptr;
    // Clears the result of the earlier check along with the template, so that Show meets the
    // missing template. It logs an error and does not throw.
    dropdown->validTemplate = false;
    dropdown->Show();
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("The dropdown template is not assigned.")));
}

}  // namespace
}  // namespace vorn
