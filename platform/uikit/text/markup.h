// Turns a text into the units that are laid out, each with the style that the markup gives it.
//
// What is not a known tag, and a closing tag that closes nothing, is shown as it stands. A tag that is never
// closed holds to the end.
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
    // For a box that an extension's tag made, the id that it gave.
    int box = -1;
};

// What a kind of text adds to the plain markup: tags that stand for an inline box, such as an icon, and fonts
// of its own for some characters.
class MarkupExtension {
public:
    struct Box {
        int id = 0;
        // In heights of the box, which is as high as the text's size.
        float width = 1;
    };

    // The tag is without its angle brackets, as it was written.
    virtual std::optional<Box> InlineBox(std::string_view tag) const = 0;
    // The font that measures and draws a character.
    virtual Font& FontFor(char32_t character, Font& font) const = 0;

protected:
    ~MarkupExtension() = default;
};

// The size in pixels that a size in canvas units is drawn at.
int PixelSize(float size, const TextSettings& settings);

// One for each 16-bit unit. Only a box has its advance yet.
void ReadMarkup(std::string_view text, const TextSettings& settings, std::vector<TextUnit>& units,
                const MarkupExtension* extension = nullptr);

}  // namespace vorn
