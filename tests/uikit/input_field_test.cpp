/*
 * Types into an input field and checks its text, what its label shows, its callbacks, the
 * clipboard and the drawn caret. The fixture taps the field as it is built, so a test starts with
 * an edit already open. The field's text and the label's text are compared separately, because the
 * label may hold a mask, an unfinished composition or just the part that fits.
 */
#include "uikit/controls/input_field.h"

#include <gmock/gmock.h>

#include "host/clipboard.h"
#include "scene/cloning.h"
#include "support/test_screen.h"
#include "support/test_world.h"
#include "support/touch_panel.h"

namespace vorn {
namespace {

using ContentType = InputField::ContentType;
using testing::EndsWith;
using testing::StartsWith;

class InputFields : public testing::Test, public TestWorld, public TouchPanel {
protected:
    InputFields() {
        label->GetRectTransform().Stretch();
        label->SetFontSize(20);
        field->SetTextComponent(label);
        Step();
        Tap({50, 30});
    }

    static void Shortcut(char key) { Key(KeyCode{key}, KeyCode::Control); }

    const Ref<InputField> field = Add<InputField>("field", {0, 0, 200, 60});
    // Has to be declared after field, since it is created as the field's child and members are
    // initialised in order of declaration.
    const Ref<Text> label =
        RectTransform::Create("label", field->GetSceneObject())->GetSceneObject().AddComponent<Text>();
};

TEST_F(InputFields, ReturnEndsAnEditAndEscapeTakesItBack) {
    Watch("changed", *field->onValueChanged);
    Watch("end", *field->onEndEdit);
    Type("hi");
    Key(KeyCode::Return);
    // Return has closed the edit, so this text goes nowhere until the next tap.
    Type("unheard");
    EXPECT_EQ(TakeNotes(), "changed(hi) end(hi)");

    Tap({50, 30});
    // The tap selected the old text, so "yo" replaces "hi" instead of following it. Escape then
    // brings "hi" back, which counts as a change of its own before the end.
    Type("yo");
    Key(KeyCode::Escape);
    EXPECT_EQ(TakeNotes(), "changed(yo) changed(hi) end(hi)");
    EXPECT_TRUE(field->WasCanceled());
    EXPECT_FALSE(Input::TextCaret());
}

TEST_F(InputFields, KeysAndTheClipboardKeepCharactersWhole) {
    Type("one two😀");
    // One step selects the whole emoji, although it takes two UTF-16 units.
    Key(KeyCode::LeftArrow, KeyCode::Shift);
    Shortcut('x');
    Key(KeyCode::LeftArrow, KeyCode::Control);
    Shortcut('v');
    EXPECT_EQ(field->GetText(), "one 😀two");
    Key(KeyCode::Backspace);
    Key(KeyCode::Delete);
    EXPECT_EQ(field->GetText(), "one wo");

    field->SetCharacterLimit(8);
    // The limit counts UTF-16 units. The text has 6, "a" makes 7, and the emoji would make 9, so
    // it is refused whole and not cut in half.
    Type("a😀");
    EXPECT_EQ(field->GetText(), "one awo");
    field->SetReadOnly(true);
    Key(KeyCode::Backspace);
    Type("b");
    EXPECT_EQ(field->GetText(), "one awo");
}

TEST_F(InputFields, ContentTypesAndTheValidatorFilterWhatIsTyped) {
    const std::tuple<ContentType, const char*, const char*> kCases[] = {
        {ContentType::Standard, "a\tb\n<b>", "ab<b>"},
        {ContentType::IntegerNumber, "-1-2.x3", "-123"},
        {ContentType::DecimalNumber, "1.2.3-", "1.23"},
        {ContentType::Alphanumeric, "a_B 9好", "aB9"},
        {ContentType::Name, " aNN  o'Hara3", "Ann O'Hara"},
        {ContentType::EmailAddress, "a..b+c@@d .e", "a.b+c@d.e"},
    };
    for (const auto& [type, typed, kept] : kCases) {
        field->SetContentType(type);
        // Selects what the previous case left, so that the typed text replaces it.
        Shortcut('a');
        Type(typed);
        EXPECT_EQ(field->GetText(), kept);
    }
    // A returned zero drops the character, anything else takes its place. SetText passes through
    // the same filter: "a" and "b" become "#", and "c", at position 2, is dropped.
    field->SetOnValidateInput(
        [](std::string, int position, char16_t) { return position < 2 ? u'#' : u'\0'; });
    field->SetText("abc");
    EXPECT_EQ(field->GetText(), "##");
}

TEST_F(InputFields, APasswordIsNeitherShownNorCopied) {
    field->SetContentType(ContentType::Password);
    Type("secret");
    Shortcut('a');
    Shortcut('c');
    EXPECT_EQ(label->GetText(), "******");
    EXPECT_EQ(Clipboard::Text(), "");
    EXPECT_EQ(Instantiate(*field)->GetContentType(), ContentType::Password);
}

TEST_F(InputFields, ACompositionIsShownButNotPartOfTheText) {
    Type("a");
    Input::Send(CompositionInput{"ni"});
    // While a composition is open, Backspace must not reach the field, or it would delete the "a".
    Key(KeyCode::Backspace);
    EXPECT_EQ(label->GetText(), "ani");
    EXPECT_EQ(field->GetText(), "a");
    EXPECT_TRUE(Input::TextCaret());
    // The finished character replaces the composition.
    Type("你");
    EXPECT_EQ(label->GetText(), "a你");
}

TEST_F(InputFields, ALongLineScrollsWithTheCaretAndThePointerSelects) {
    Type("start of a line that is far too long to the end");
    EXPECT_THAT(label->GetText(), testing::AllOf(EndsWith("the end"), testing::Not(StartsWith("start"))));
    Key(KeyCode::Home);
    EXPECT_THAT(label->GetText(), StartsWith("start"));

    Drag({1, 50}, {47, 50});
    Shortcut('c');
    EXPECT_EQ(Clipboard::Text(), "start");
    Press({1, 50});
    // The pointer is held to the right of the field, which is 200 wide. The line scrolls on by
    // itself until the caret reaches its end at 47.
    MoveTo({260, 50});
    StepSeconds(1);
    EXPECT_EQ(field->CaretPosition(), 47);

    Shortcut('a');
    for (int count = 0; count < 20; ++count) Type("😀");
    // The visible part must start at a whole character, not at the second half of a pair.
    EXPECT_THAT(label->GetText(), StartsWith("😀"));
}

TEST_F(InputFields, TheCaretBlinksAndTheSelectionCoversItsText) {
    const TestScreen screen(200, 60);
    const auto redPixels = [](Rect area) {
        return TestScreen::CountPixels(area, [](Color32 pixel) { return IsNear(pixel, {255, 0, 0, 255}); });
    };
    // With black text, the only red pixels are those of the caret and the selection.
    label->SetColor(kBlack);
    field->customCaretColor = true;
    field->caretColor = field->selectionColor = {1, 0, 0, 1};
    Type("ab cd");
    // A strip just after the last letter, where the caret stands.
    const Rect behindText{50, 30, 15, 30};
    EXPECT_GT(redPixels(behindText), 18);
    StepSeconds(0.7f);
    EXPECT_EQ(redPixels(behindText), 0);

    field->SelectRange(0, 2);
    Step();
    EXPECT_GT(redPixels({0, 30, 26, 30}), 400);
    // Nothing red to the right of "ab": the selection ends with its text.
    EXPECT_EQ(redPixels({26, 0, 174, 60}), 0);
}

TEST_F(InputFields, SeveralLinesScrollAndTakeTheArrowKeys) {
    field->SetLineType(LineType::MultiLineNewline);
    for (const char* line : {"11", "22", "33"}) {
        Type(line);
        Key(KeyCode::Return);
    }
    Type("4");
    // Two lines fit, so the label shows the last two, with the caret's line at the bottom.
    EXPECT_EQ(label->GetText(), "33\n4");
    // Three lines up from after the "4" is after the first "1", because the column is kept. The
    // view scrolls back with the caret.
    for (int line = 0; line < 3; ++line) Key(KeyCode::UpArrow);
    Type("x");
    EXPECT_EQ(label->GetText(), "1x1\n22");
}

}  // namespace
}  // namespace vorn
