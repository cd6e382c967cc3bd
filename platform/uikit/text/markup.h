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
};

// The size in pixels that a size in canvas units is drawn at.
int PixelSize(float size, const TextSettings& settings);

// One for each 16-bit unit. Only a box has its advance yet.
void ReadMarkup(std::string_view text, const TextSettings& settings, std::vector<TextUnit>& units);

}  // namespace vorn
