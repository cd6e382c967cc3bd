// Turns a text into the units that are laid out, each with the style that the markup gives it.
//
// What is not a known tag, and a closing tag that closes nothing, is shown as it stands. "<color=#>" keeps
// the colour in force. A tag that is never closed holds to the end.
#pragma once

#include "uikit/text/text_generator.h"

namespace vorn {

enum class UnitKind : std::uint8_t {
    Glyph,
    Trail,  // the second half of a surrogate pair
    Space,
    LineBreak,
    Box,     // the first unit of a quad tag
    Hidden,  // other markup, and control characters
};

struct TextUnit {
    UnitKind kind;
    GlyphKey glyph;
    Color32 color;
    float advance = 0;
    // For a box that an extension's tag made, the id that it gave and its height in pixels. Such a box hangs
    // (see HangingBoxBottom); that of a quad tag stands on the baseline, as high as its size.
    int box = -1;
    float boxHeight = 0;
};

// What a kind of text adds to the plain markup: tags that stand for an inline box, such as an icon, and fonts
// of its own for some characters.
class MarkupExtension {
public:
    struct Box {
        int id = 0;
        // Both in the text's sizes; the height is above 0.
        float width = 1;
        float height = 1;
    };

    // The tag is without its angle brackets, as it was written.
    virtual std::optional<Box> InlineBox(std::string_view tag) const = 0;
    // The font that measures and draws a character.
    virtual Font& FontFor(char32_t character, Font& font) const = 0;

protected:
    ~MarkupExtension() = default;
};

// Where the bottom of a box that an extension made stands above the baseline, for the metrics of its text's
// size. It stands on the baseline while the ascent holds it, and else drops below it as far as the descent
// allows, so that an icon as high as the text leaves the line where the plain text has it.
float HangingBoxBottom(const TextUnit& unit, const FontMetrics& metrics);

// The size in pixels that a size in canvas units is drawn at.
int PixelSize(float size, const TextSettings& settings);

// One for each 16-bit unit. Only a box has its advance yet.
void ReadMarkup(std::string_view text, const TextSettings& settings, std::vector<TextUnit>& units,
                const MarkupExtension* extension = nullptr);

}  // namespace vorn
