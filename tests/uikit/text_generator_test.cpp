/*
 * Checks the quads, line breaks and caret positions that a TextGenerator makes from a string and
 * settings. Each test fills the generator with Populate, directly or through a helper, and reads
 * back what it holds for the latest text. Positions in the text are counted in UTF-16 units,
 * markup included, but spaces have no quad. The settings are shared state: helpers and tests
 * change them, and later checks in the same test build on that.
 */
#include "uikit/text/text_generator.h"

#include "base/text.h"
#include "graphics/texture_2d.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class TextGeneratorTest : public testing::Test {
protected:
    // Four vertices make a quad, clockwise from the top left, so 3 is the bottom left corner and 1
    // the top right.
    Rect QuadAt(int index) const {
        const std::vector<Vertex> vertices = generator.Vertices();
        const std::span<const Vertex> quad = std::span(vertices).subspan(index * 4, 4);
        return Rect::Between(ToVector2(quad[3].position), ToVector2(quad[1].position));
    }

    // "#" for a quad that has width, and "." for one that has none.
    std::string QuadsOf(std::string_view text) {
        generator.Populate(text, settings);
        std::string quads;
        for (int index = 0; index < std::ssize(generator.Vertices()) / 4; ++index) {
            quads += QuadAt(index).width > 0.01f ? '#' : '.';
        }
        return quads;
    }

    // Sets the wrapping width to that of asWideAs and leaves it in settings. Text past the visible
    // count is dropped, and the rest is cut from the back by line starts: with starts 0 and 8,
    // "three" comes off first and "one two " remains.
    std::vector<std::string> LinesOf(std::string_view text, std::string_view asWideAs) {
        settings.extents.x = generator.PreferredWidth(asWideAs, settings);
        generator.Populate(text, settings);
        std::u16string units = ToUtf16(text).substr(0, generator.VisibleCharacterCount());
        std::vector<std::string> lines(generator.Lines().size());
        for (int line = static_cast<int>(lines.size()) - 1; line >= 0; --line) {
            lines[line] = ToUtf8(units.substr(generator.Lines()[line].start));
            units.resize(generator.Lines()[line].start);
        }
        return lines;
    }

    TestWorld world;
    TextGenerator generator;
    // With this pivot the origin is the top left corner, and lines further down have lower,
    // negative y.
    TextSettings settings{.fontSize = 20, .extents = {1000, 1000}, .pivot = {0, 1}};
};

TEST_F(TextGeneratorTest, EveryUnitButASpaceHasAQuad) {
    // A tag that takes effect keeps an empty quad for each of its units other than spaces, and a
    // <quad> shows its one visible quad at the "<". A closing tag without an opening one, an
    // unknown tag or an unreadable value is shown as text. The emoji is two units and so two
    // quads, and each broken byte gets a quad of its own.
    const std::pair<const char*, const char*> kCases[] = {
        {"a b", "##"},
        {"a\u00A0b", "###"},
        {"a\t\n\u3000汉", "#...#"},
        {"a\x01\x7F\u0080\u009Fb", "#....#"},
        {"\U0001F600a", "###"},
        {"<b>a</b>", "...#...."},
        {"<quad Size=24 Width=1.5>a", "#.....................#"},
        {"<quad Size=20, Width=2>", "#...................."},
        {"</b><x>", "#######"},
        {"<i>a<", "...##"},
        {"<size=big>", "##########"},
        {"\xFF\xC3", "##"},
    };
    for (const auto& [text, quads] : kCases) {
        EXPECT_EQ(QuadsOf(text), quads) << text;
        EXPECT_EQ(generator.VisibleCharacterCount(), Utf16Length(text)) << text;
    }
    settings.richText = false;
    EXPECT_EQ(QuadsOf("<b>"), "###");
}

TEST_F(TextGeneratorTest, QuadsRunClockwiseFromTheTopLeftAndBlankOnesAreTransparent) {
    generator.Populate("H<quad Size=20, Width=2>", settings);
    const Rect glyph = QuadAt(0);
    EXPECT_GT(glyph.height, 10);
    EXPECT_EQ(ToVector2(generator.Vertices()[0].position), (Vector2{glyph.x, glyph.YMax()}));
    EXPECT_EQ(ToVector2(generator.Vertices()[2].position), (Vector2{glyph.XMax(), glyph.y}));

    EXPECT_EQ(QuadAt(1).Size(), (Vector2{40, 20}));
    // The inline quad's corners all point at (0, 0) of the font texture. That pixel has to be
    // clear, or the quad would be drawn as a solid block.
    const std::vector<Vertex> vertices = generator.Vertices();
    for (const Vertex& corner : std::span(vertices).subspan(4, 4)) EXPECT_EQ(corner.uv0, Vector2());
    EXPECT_EQ(Font::Default()->GetTexture().As<Texture2D>()->GetPixelBilinear(0, 0).a, 0);
}

TEST_F(TextGeneratorTest, MarkupStylesWhatItEncloses) {
    settings.color = {1, 1, 1, 0.5f};
    generator.Populate("<color=#FF0000>H</color>H", settings);
    // The opening tag has 15 units, so the H is quad 15. The tag sets the colour but the alpha
    // still follows settings: 0.5 of 255 rounds to 128.
    EXPECT_EQ(generator.Vertices()[15 * 4].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(generator.Vertices().back().color, (Color32{255, 255, 255, 128}));

    // The H under test ends each text, so its quad is the last one.
    const auto inkOf = [&](std::string_view text) {
        generator.Populate(text, settings);
        return QuadAt(static_cast<int>(generator.Vertices().size()) / 4 - 1).Size();
    };
    EXPECT_GT(inkOf("<i>H").x, inkOf("H").x);
    EXPECT_GT(inkOf("<size=40>H").y, inkOf("H").y * 1.5f);
    EXPECT_EQ(inkOf("<size=40></size>H"), inkOf("H"));
    EXPECT_GT(generator.PreferredWidth("<b>Hello</b>", settings),
              generator.PreferredWidth("Hello", settings));
}

TEST_F(TextGeneratorTest, WrapsBetweenWordsAndBetweenChineseCharacters) {
    // The space at a break stays on the line it ends and does not count against the width.
    EXPECT_THAT(LinesOf("one two three", "one two"), ElementsAre("one two ", "three"));
    EXPECT_THAT(LinesOf("nn nn\u00A0nn", "nn nn n"), ElementsAre("nn ", "nn\u00A0nn"));
    EXPECT_THAT(LinesOf("nnnnn", "nn"), ElementsAre("nn", "nn", "n"));
    // Three characters fit, but "。" may not begin a line, so 三 moves down with it.
    EXPECT_THAT(LinesOf("一二三。四五", "一二三"), ElementsAre("一二", "三。四", "五"));
    EXPECT_THAT(LinesOf("a\n\nb\n", "wide"), ElementsAre("a\n", "\n", "b\n", ""));
    // Even a width of zero takes one character per line, or wrapping could not advance.
    EXPECT_THAT(LinesOf("ab", ""), ElementsAre("a", "b"));

    // The height has room for two lines, so "c" is cut. With no height at all, the first line is
    // still kept.
    settings.extents.y = generator.PreferredHeight("a\na", settings);
    EXPECT_THAT(LinesOf("a b c", "b"), ElementsAre("a ", "b "));
    settings.extents.y = 0;
    EXPECT_THAT(LinesOf("a b c", "b"), ElementsAre("a "));
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    settings.verticalOverflow = VerticalOverflow::Overflow;
    EXPECT_THAT(LinesOf("a b\nc", "b"), ElementsAre("a b\n", "c"));
}

TEST_F(TextGeneratorTest, CaretsFollowTheAlignment) {
    settings.alignment = TextAnchor::LowerRight;
    settings.scaleFactor = 2;
    generator.Populate("abc\nd", settings);
    const TextLine last = generator.Lines().back();
    // Scaled by 2, the extents of 1000 become 2000. Entry 3 is the line break, 4 is "d", and 5 is
    // an extra one for the caret after the end of the text.
    EXPECT_EQ(last.top - last.height, -2000);
    EXPECT_EQ(generator.Characters()[3].cursorPosition, (Vector2{2000, generator.Lines()[0].top}));
    EXPECT_EQ(generator.Characters()[4].cursorPosition.x + generator.Characters()[4].width, 2000);
    EXPECT_EQ(generator.Characters()[5].cursorPosition, (Vector2{2000, last.top}));
}

TEST_F(TextGeneratorTest, MoreGlyphsThanAnyTextureHoldsStillEnd) {
    std::string text;
    for (char32_t character = U'一'; character < U'一' + 100; ++character) AppendCodePoint(text, character);
    // No texture can hold glyphs of this size, so retrying until they fit would go on for good.
    // Each glyph must still get a quad with width, and vertical overflow keeps the lines below the
    // extents.
    settings.fontSize = 1'000'000;
    settings.verticalOverflow = VerticalOverflow::Overflow;
    EXPECT_EQ(QuadsOf(text), std::string(100, '#'));
}

}  // namespace
}  // namespace vorn
