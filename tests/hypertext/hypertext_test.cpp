/*
 * Puts links on a label by regular expression and checks which parts of the text become links, how
 * they look and what a tap on them calls. Patterns are added from Lua, with callbacks that gather
 * the tapped texts, or from C++ with an empty callback where only the links matter. Taps are aimed
 * by the index of a character in the laid out text, so a test sets the text, steps a frame and
 * only then asks for a point. Links are found without a step, as soon as text and pattern are both
 * set.
 */
#include <gmock/gmock.h>

#include "hypertext/hypertext_label.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/touch_panel.h"
#include "support/widgets.h"
#include "uikit/events/raycaster.h"

namespace vorn {
namespace {

using hypertext::HypertextLabel;

class Hypertext : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    Hypertext() {
        label = AddWidget<HypertextLabel>(*canvas->GetComponent<GraphicRaycaster>(), {0, 0, 300, 100});
        label->SetFontSize(20);
        SetGlobal("label", label);
        // TakeClicks empties the list as it reads it, so each check sees only the taps since the
        // one before.
        Eval(R"lua(
            clicked = {}
            function Clicked(text) clicked[#clicked + 1] = text end
            function TakeClicks()
                local taken = table.concat(clicked, "|")
                clicked = {}
                return taken
            end
        )lua");
    }

    // The middle of the unit of the text, on the screen.
    Vector2 PointOn(int unit) const {
        // The unit must be one of the laid out characters, as the index is not checked. The line
        // is the last one that starts at or before it: with lines starting at 0 and 16, unit 11 is
        // on the first and 19 on the second. The generator counts in pixels, hence the division
        // before the point goes through the rectangle's transform.
        const TextGenerator& generator = label->Generator();
        const TextCharacter& character = generator.Characters()[unit];
        const auto line = std::ranges::upper_bound(generator.Lines(), unit, {}, &TextLine::start) - 1;
        const Vector2 pixels{character.cursorPosition.x + character.width / 2, line->top - line->height / 2};
        const RectTransform& rect = label->GetRectTransform();
        return ToVector2(rect.TransformPoint(ToVector3(pixels / label->PixelsPerUnit())));
    }

    std::string TakeClicks() const { return Eval("return TakeClicks()").As<std::string>(); }

    Ref<HypertextLabel> label;
};

TEST_F(Hypertext, ATapOnALinkCallsItsCallbackWithTheLinksText) {
    // The C++ string is raw, so the doubled backslash is Lua's own escape and the pattern gets a
    // single one.
    Eval(R"lua(
        label:AddLink("https?://\\S+", Clicked)
        label.text = "Read https://vorn.test/help now"
    )lua");
    Step();
    // The link covers units 5 to 26, so 14 lies within it, while 1 and 29 are in the words on
    // either side.
    Tap(PointOn(14));
    EXPECT_EQ(TakeClicks(), "https://vorn.test/help");
    Tap(PointOn(1));
    Tap(PointOn(29));
    EXPECT_EQ(TakeClicks(), "");

    // A link is removed by the same pattern text that added it.
    Eval(R"lua(label:RemoveLink("https?://\\S+"))lua");
    Tap(PointOn(14));
    EXPECT_EQ(TakeClicks(), "");
}

TEST_F(Hypertext, ALinkIsOneOnEveryLineThatItSpans) {
    label->SetText("go to [the shop\nright now] or not");
    Eval(R"lua(label:AddLink("\\[[^\\]]*\\]", Clicked))lua");
    Step();
    ASSERT_EQ(label->Generator().Lines().size(), 2u);
    // Unit 11 is on the first line and 19 on the second, yet both give the whole match with its
    // line end. Unit 28 comes after the closing bracket at 25.
    Tap(PointOn(11));
    Tap(PointOn(19));
    EXPECT_EQ(TakeClicks(), "[the shop\nright now]|[the shop\nright now]");
    Tap(PointOn(28));
    EXPECT_EQ(TakeClicks(), "");
}

TEST_F(Hypertext, LinksCountSixteenBitUnitsAndTheFirstPatternWins) {
    // The emoji is a surrogate pair, two units, and a space follows, so "@ann" starts at 3; code
    // points would give 2 and UTF-8 bytes 5.
    label->SetText("😀 @ann and @bob_2, #ann");
    Eval(R"lua(
        label:AddLink("@\\w+", Clicked)
        label:AddLink("[@#]ann", function(text) Clicked("tag " .. text) end)
    )lua");
    EXPECT_EQ(Eval(R"lua(
        local shown = {}
        local links = label:GetLinks()
        for index = 0, links.Length - 1 do
            local link = links[index]
            shown[#shown + 1] = string.format("%s %d %d", link.text, link.start, link.length)
        end
        return table.concat(shown, ", ")
    )lua")
                  .As<std::string>(),
              "@ann 3 4, @bob_2 12 6, #ann 20 4");
    Step();
    // Both patterns match "@ann", which stays with the first. Only "#ann", from unit 20 on, is
    // left to the second, whose callback puts "tag" before the text.
    Tap(PointOn(21));
    EXPECT_EQ(TakeClicks(), "tag #ann");
}

// Word boundaries, anchors and look-behind see the text before each match, not only what follows the last.
TEST_F(Hypertext, EachMatchSeesTheWholeText) {
    struct Case {
        std::string pattern, text, links;
    };
    // Were the rest after a match searched as a text of its own, "oo bar" would begin at a word
    // boundary and give an "o", and "2 3" would give the 2 that the look-behind rules out.
    for (const auto& [pattern, text, links] : std::vector<Case>{
             {"\\b\\w", "foo bar", "f 0 1, b 4 1"},
             {"^\\w+", "one two", "one 0 3"},
             {"(?<!\\d)\\d", "12 3", "1 0 1, 3 3 1"},
             // A malformed byte is one unit, as it is one character when drawn.
             {"@\\w+", "\xff\xfe @ann\xff @bob", "@ann 3 4, @bob 9 4"},
         }) {
        // The cases share one label, so the links of the case before have to go first.
        label->ClearLinks();
        label->SetText(text);
        label->AddLink(pattern, {});
        std::vector<std::string> found;
        const Array<hypertext::HypertextLink> all = label->GetLinks();
        for (int index = 0; index < all.Count(); ++index) {
            const hypertext::HypertextLink link = all[index];
            found.push_back(fmt::format("{} {} {}", link.text, link.start, link.length));
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(found, ", ")), links) << pattern << " on " << text;
    }
}

// Where two patterns match overlapping parts, the first one added keeps its links, wherever they stand.
TEST_F(Hypertext, LinksOfALaterPatternGoAroundThoseOfAnEarlierOne) {
    label->SetText("ab cd ef gh ij");
    label->AddLink("cd|gh", {});
    label->AddLink("\\w\\w \\w\\w|ij", {});
    label->AddLink("[a-z]", {});
    std::vector<std::string> found;
    const Array<hypertext::HypertextLink> all = label->GetLinks();
    for (int index = 0; index < all.Count(); ++index) found.push_back(all[index].text);
    // In the order of the text, not of the patterns. The second pattern would match "ab cd" and
    // "ef gh", but both run into links of the first, so it gets only "ij"; the third takes the
    // single letters left over.
    EXPECT_EQ(found, (std::vector<std::string>{"a", "b", "cd", "e", "f", "gh", "ij"}));
}

TEST_F(Hypertext, APatternThatDoesNotCompileIsAnErrorNamingIt) {
    EXPECT_THAT(ErrorOf(R"lua(label:AddLink("([a-z", Clicked))lua"), testing::HasSubstr("\"([a-z\""));
    EXPECT_EQ(label->GetLinks().Count(), 0);
}

// A pattern that backtracks without end on the text as it stands is refused; on a later text it finds nothing
// there, and says so, and the text and the other links stay.
TEST_F(Hypertext, APatternThatTakesTooLongFindsNothingAndSaysWhich) {
    // A run of 40 letters can be split into groups in 2^39 ways, and the "b" after it makes the
    // end anchor fail for each of them, so the matcher reaches its limit before it has tried them
    // all.
    label->SetText(std::string(40, 'a') + "b [ok]");
    EXPECT_THAT(ErrorOf(R"lua(label:AddLink("(a+)+$", Clicked))lua"),
                testing::AllOf(testing::HasSubstr("\"(a+)+$\""), testing::HasSubstr("match limit")));
    EXPECT_EQ(label->GetLinks().Count(), 0);

    // With a single "a" the same pattern fails quickly, so it is accepted here and meets the long
    // run only when the text changes.
    label->SetText("a [ok]");
    Eval(R"lua(
        label:AddLink("(a+)+$", Clicked)
        label:AddLink("\\[ok\\]", Clicked)
        label.text = string.rep("a", 40) .. "b [ok]"
    )lua");
    EXPECT_EQ(Eval("return label.text").As<std::string>(), std::string(40, 'a') + "b [ok]");
    ASSERT_EQ(label->GetLinks().Count(), 1);
    EXPECT_EQ(label->GetLinks()[0].text, "[ok]");
    // Setting the text from Lua goes through; the failure of the pattern is logged instead of
    // thrown.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("\"(a+)+$\"")));
    Step();
    // After 40 letters, the "b" and a space, the bracket is unit 42 and the "o" 43.
    Tap(PointOn(43));
    EXPECT_EQ(TakeClicks(), "[ok]");
}

TEST_F(Hypertext, AFailingCallbackIsLogged) {
    label->SetText("[here]");
    Eval(R"lua(label:AddLink("\\[here\\]", function() error("no page") end))lua");
    Step();
    Tap(PointOn(2));
    // The error ends in the log and does not come out of the tap.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("no page")));
}

TEST_F(Hypertext, LinksAreDrawnInTheLinkColour) {
    const TestScreen screen(300, 100);
    label->SetText("plain [link]");
    label->AddLink("\\[link\\]", {});
    label->linkColor = {0, 0, 1, 1};
    Step();
    // Counts pixels near the colour in a box 20 high, from 6 left of the middle of the first unit
    // to 6 right of that of the last. Both units must be on one line, since the height is taken
    // from the first.
    const auto count = [&](int from, int to, Color32 color) {
        const Vector2 start = PointOn(from), end = PointOn(to);
        return TestScreen::CountPixels({start.x - 6, start.y - 10, end.x - start.x + 12, 20},
                                       [&](Color32 pixel) { return IsNear(pixel, color, 40); });
    };
    // Units 7 to 10 are the letters between the brackets.
    EXPECT_GT(count(7, 10, {0, 0, 255, 255}), 20);
    EXPECT_EQ(count(7, 10, {255, 255, 255, 255}), 0);
    EXPECT_GT(count(0, 4, {255, 255, 255, 255}), 20);
    EXPECT_EQ(count(0, 4, {0, 0, 255, 255}), 0);
}

}  // namespace
}  // namespace vorn
