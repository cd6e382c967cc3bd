// Lays a text out in a rectangle, and makes its glyph quads.
//
// Indexes count the 16-bit units of the text, markup included. Positions are pixels from the rectangle's
// pivot. Quads run top left, top right, bottom right, bottom left. U+0020 has no quad; every other unit of
// the visible lines has one, of zero width for markup and the other white space. A "<quad>" tag has a blank
// one, in the place of its first unit.
#pragma once

#include "uikit/canvas/vertex_list.h"
#include "uikit/layout/layout.h"
#include "uikit/text/font.h"

namespace vorn {

class MarkupExtension;
class Paragraphs;
struct TextUnit;

enum class HorizontalOverflow { Wrap, Overflow };
// The first line is never cut off.
enum class VerticalOverflow { Truncate, Overflow };

struct TextSettings {
    bool operator==(const TextSettings&) const = default;

    static void Describe(Class<TextSettings>& type);

    // The default one when there is none.
    Ref<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = kWhite;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    // The rectangle, in canvas units, and the pixels to such a unit.
    Vector2 extents;
    Vector2 pivot{0.5f, 0.5f};
    float scaleFactor = 1;
};

// A quad that the generator places, kept small since a text may have millions: its corners are those of the
// area, in the order of the quads, with the area's own colour.
struct GlyphQuad {
    Quad Corners() const;

    Rect area;  // in pixels from the pivot
    Rect uv;
    Color32 color;
};

struct TextCharacter {
    static void Describe(Class<TextCharacter>& type);

    // The top of a caret that stands before it.
    Vector2 cursorPosition;
    float width = 0;
};

struct TextLine {
    static void Describe(Class<TextLine>& type);

    int start = 0;
    float top = 0;
    float height = 0;
};

class TextGenerator : public Object {
public:
    // Does nothing when the text and the settings are those of the last time.
    void Populate(std::string_view text, const TextSettings& settings);

    std::span<const GlyphQuad> Quads() const { return m_quads; }
    // The quads' corners, four to a quad, made anew.
    std::vector<Vertex> Vertices() const;
    // One for each unit of the visible lines, and one more for a caret behind the last.
    std::span<const TextCharacter> Characters() const { return m_characters; }
    int VisibleCharacterCount() const { return std::max(0, static_cast<int>(m_characters.size()) - 1); }
    // The visible ones. An empty text has one, and so has the place behind a last line break.
    std::span<const TextLine> Lines() const { return m_lines; }

    // In pixels: the width without wrapping, and the height at the settings' width. Each remembers its last
    // answer, and neither disturbs what Populate made.
    float PreferredWidth(std::string_view text, TextSettings settings);
    float PreferredHeight(std::string_view text, TextSettings settings);

    // How often any generator has laid a text out.
    static int LayoutCount();

    static void Describe(Class<TextGenerator>& type);

protected:
    // For a change that its input does not show: the next Populate and measure lay the text out again.
    void Forget();
    static void AddQuad(std::vector<GlyphQuad>& quads, Vector2 pen, const GlyphImage& image, Color32 color);

    // What a kind of text adds to the markup. The plain text adds nothing.
    virtual const MarkupExtension* Extension() const { return nullptr; }
    // Called before the quads are placed, each time.
    virtual void BeginQuads(const TextSettings&) {}
    // The picture of a unit's quad, in pixels from its pen, which stands on the baseline. The plain text
    // takes glyphs from the font, and what has no ink shows the transparent corner of its texture.
    virtual GlyphImage ImageOf(const TextUnit& unit, Vector2 pen, Font& font);
    // When this changes while the quads are placed, they are placed again.
    virtual int TextureVersion(Font& font) const;

private:
    struct Input {
        // False when it is the same as before.
        bool Replace(std::string_view newText, const TextSettings& newSettings);

        std::string text;
        std::optional<TextSettings> settings;
    };

    const Paragraphs& LayOut(std::string_view text, const TextSettings& settings) const;
    void Place(const Paragraphs& paragraphs, const TextSettings& settings);
    float Preferred(int axis, std::string_view text, TextSettings& settings);

    Input m_populated;
    int m_textureVersion = 0;
    std::vector<GlyphQuad> m_quads;
    std::vector<TextCharacter> m_characters;
    std::vector<TextLine> m_lines;

    std::array<Input, 2> m_measured;
    Vector2 m_preferred;
};

}  // namespace vorn
