/*
 * Drives a rich-text input field as a player and a Lua script would, and compares its two texts:
 * the shown one, where a link appears as its quoted label, and the real one, where the link's tag
 * stands in full. The fixture shares one field with Lua, so a test can write from a script, press
 * keys through TouchPanel and read either text back. Tests that look at the label or at pixels
 * first step the world or force the label's update.
 */
#include "ui/richtext/emoji_input_field.h"

#include <gmock/gmock.h>

#include "host/clipboard.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/touch_panel.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

constexpr const char* kAnn = "<t=link,text=Ann,id=7>";

class EmojiInputFields : public testing::Test, public TouchPanel {
protected:
    EmojiInputFields() {
        label->GetRectTransform().Stretch();
        label->SetFontSize(20);
        label->SetColor({0, 0, 0, 1});
        field->SetTextComponent(label);
        world.SetGlobal("field", Box(field));
        world.SetGlobal("ann", kAnn);
        world.Step();
    }

    // The point lies inside the field, which covers y from 0 to 60; a tap at y 90 misses it and
    // takes the focus away.
    void Focus() { Tap({50, 30}); }
    std::string Real() const { return world.Eval("return field.realText").ToString(); }

    ScriptWorld world;
    TestScreen screen{200, 100};
    // Members are built in declaration order, and label hangs under field's scene object, so field
    // has to stand first.
    const Ref<EmojiInputField> field = Add<EmojiInputField>("field", {0, 0, 200, 60});
    const Ref<Text> label =
        RectTransform::Create("label", field->GetSceneObject())->GetSceneObject().AddComponent<Text>();
};

TEST_F(EmojiInputFields, ALinkShowsItsTextInQuotesAndComesBackAsItsTag) {
    world.Eval("field.realText = 'Hi ' .. ann .. '!'");
    world.Step();
    TestScreen::Keep("emoji_input_field.png");
    EXPECT_EQ(world.Eval("return field.text").ToString(), "Hi \"Ann\"!");
    EXPECT_EQ(label->GetText(), "Hi \"Ann\"!");
    EXPECT_EQ(Real(), std::string("Hi ") + kAnn + "!");
    EXPECT_GT(TestScreen::CountPixels({0, 0, 200, 60}, [](Color32 p) { return p.r < 100; }), 50);
    // Scripts can read the shown text but not assign it; realText is their way in.
    EXPECT_THAT(world.ErrorOf("field.text = 'x'"), testing::HasSubstr("text"));

    // The same again changes nothing the player would see, nor raises anything.
    int changes = 0;
    field->onValueChanged->AddListener([&](const std::string&) { ++changes; });
    world.Eval("field.realText = 'Hi ' .. ann .. '!'");
    // The doubled backslashes leave the escapes to Lua, so the string really ends in a newline, a
    // tab and a zero byte. None of them enters the real text, and without them the value equals
    // the one already held, so no change is raised.
    world.Eval("field.realText = 'Hi ' .. ann .. '!\\n\\t\\0'");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Real(), std::string("Hi ") + kAnn + "!");
}

TEST_F(EmojiInputFields, TypingKeepsTheTagAndADeletionInsideTheLinkDropsIt) {
    world.Eval("field.realText = ann");
    Focus();
    Key(KeyCode::End);
    Type(" ok");
    EXPECT_EQ(Real(), std::string(kAnn) + " ok");

    // From the start, two steps right pass the opening quote and the A, so Backspace takes the A.
    // The label no longer matches its tag, and what remains, quotes included, is plain text.
    Key(KeyCode::Home);
    Key(KeyCode::RightArrow);
    Key(KeyCode::RightArrow);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "\"nn\" ok");
    EXPECT_EQ(Real(), "\"nn\" ok");
}

TEST_F(EmojiInputFields, TwoLinksWithTheSameTextKeepTheirOwnTags) {
    // Equal labels with different ids: finding a tag by its shown text alone would give both links
    // the same one.
    const std::string two = "<t=link,text=Ann,id=1> and <t=link,text=Ann,id=2>";
    world.SetGlobal("two", two);
    world.Eval("field.realText = two");
    EXPECT_EQ(field->GetText(), "\"Ann\" and \"Ann\"");
    EXPECT_EQ(Real(), two);
}

TEST_F(EmojiInputFields, WritingTheRealTextComparesWithWhatThePlayerTyped) {
    Focus();
    Type("abc");
    // No script has written realText yet, so a setter comparing with its own last write would see
    // empty against empty and leave abc standing.
    world.Eval("field.realText = ''");
    EXPECT_EQ(field->GetText(), "");
    world.Eval("field.realText = ann");
    Key(KeyCode::End);
    Type("!");
    world.Eval("field.realText = ann");
    EXPECT_EQ(field->GetText(), "\"Ann\"");
}

TEST_F(EmojiInputFields, APastedTagIsShownAtTheCaretAndJoinsTheRealText) {
    world.Eval("field.realText = 'ab'");
    Focus();
    Key(KeyCode::End);
    Key(KeyCode::LeftArrow);
    // The trailing control byte reaches neither text. The caret is one step left of the end, so
    // the tag lands between a and b.
    Clipboard::SetText(std::string("<t=link,text=Bob>\x01"));
    Key(KeyCode{'v'}, KeyCode::Control);
    EXPECT_EQ(field->GetText(), "a\"Bob\"b");
    EXPECT_EQ(Real(), "a<t=link,text=Bob>b");
}

TEST_F(EmojiInputFields, SelectingTellsTrueTwiceAndLeavingTellsFalseOnce) {
    // The validator answers 0 for an x, which drops that character: axb is kept as ab.
    world.Eval(R"(
        heard = {}
        field.onInputFieldSelectedChange = Engine.UI.EmojiInputField.OnInputFieldSelectedChange(function(on)
            heard[#heard + 1] = tostring(on)
        end)
        field.onValidateInput = Engine.UI.EmojiInputField.OnValidateInput(function(text, at, added)
            return added == string.byte('x') and 0 or added
        end)
    )");
    Focus();
    EXPECT_TRUE(field->IsMobileInputOpen());
    Type("axb");
    Tap({150, 90});
    EXPECT_FALSE(field->IsMobileInputOpen());
    EXPECT_EQ(world.Eval("return table.concat(heard, ' ')").ToString(), "true true false");
    EXPECT_EQ(Real(), "ab");
}

TEST_F(EmojiInputFields, OnATouchKeyboardTheTypingGoesToTheKeyboardAndComesBackParsed) {
    // Kind and hidden line are set before the focus, because the keyboard that the focus opens is
    // expected to carry them.
    world.Eval(R"(
        Engine.TouchScreenKeyboard.onDevice = true
        field.realText = ann
        field.keyboardType = Engine.TouchScreenKeyboard.Kind.Email
        field.shouldHideMobileInput = true
    )");
    Focus();
    ASSERT_TRUE(field->TouchKeyboard());
    EXPECT_EQ(world.Eval("return field.touchScreenKeyboard.text").ToString(), "\"Ann\"");
    EXPECT_TRUE(world.Eval("return field.touchScreenKeyboard.visible").As<bool>());
    EXPECT_EQ(field->TouchKeyboard()->GetKind(), TouchScreenKeyboard::Kind::Email);
    EXPECT_TRUE(field->TouchKeyboard()->hidesTextLine);
    Type("!");
    EXPECT_EQ(field->GetText(), "\"Ann\"!");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(Real(), std::string(kAnn) + "!");

    // Cancelled, the text of before comes back.
    Focus();
    Type("?");
    Key(KeyCode::Escape);
    world.Step();
    EXPECT_TRUE(field->WasCanceled());
    EXPECT_EQ(Real(), std::string(kAnn) + "!");
}

TEST_F(EmojiInputFields, TheToolkitsFieldGivesItsLengthInSixteenBitUnits) {
    const auto plain = Add<InputField>("plain", {0, 60, 200, 40});
    plain->SetTextComponent(
        RectTransform::Create("label", plain->GetSceneObject())->GetSceneObject().AddComponent<Text>());
    // Five letters at one unit each and an emoji that takes a surrogate pair make 7; the same
    // string is six code points.
    plain->SetText("héllo😀");
    world.SetGlobal("plain", Box(plain));
    EXPECT_EQ(world.Eval("return plain:GetLength()").As<int>(), 7);
}

TEST_F(EmojiInputFields, ScriptsMoveTheCaretPressKeysAndReadTheLayoutSizes) {
    world.Eval("field.realText = 'abc'");
    Focus();
    // The caret goes to 3, and key 8 deletes the c and leaves it at 2. Extending the selection to
    // the start then puts the anchor at 2 and the focus at 0.
    world.Eval(R"(
        field:MoveTextEnd(false)
        field:ProcessEvent(8)
        field:MoveTextStart(true)
        selected = field.selectionAnchorPosition .. ',' .. field.selectionFocusPosition
        field.selectionFocusPosition = 1
        field:ProcessEvent(127)
        field:ForceLabelUpdate()
    )");
    EXPECT_EQ(world.Eval("return selected").ToString(), "2,0");
    // Delete takes the selection from the focus at 1 to the anchor at 2.
    EXPECT_EQ(field->GetText(), "a");
    EXPECT_EQ(label->GetText(), "a");
    EXPECT_GT(world.Eval("return field.preferredWidth").As<float>(), 5);
    EXPECT_EQ(
        world.Eval("return field.flexibleWidth .. ',' .. field.minHeight .. ',' .. field.layoutPriority")
            .ToString(),
        "-1,0,1");
}

}  // namespace
}  // namespace vorn
