/*
 * Reads a text from front to back and emits its units, while stacks and counters hold the style in
 * force. A tag that is understood changes that state and leaves hidden units in its place, so that
 * unit indices keep matching the text's UTF-16 indices; a box tag turns the first of them into the
 * box. Anything else goes through as ordinary characters.
 */
#include "uikit/text/markup.h"

#include "base/text.h"

namespace vorn {
namespace {

constexpr float kWidestBox = 1000;
// Keeps an extension's box above zero height, since a boxHeight of 0 marks the box of a quad tag.
constexpr float kSmallestBox = 0.001f;

UnitKind KindOf(char32_t character) {
    switch (character) {
        case U' ':
        case U'\t':
        case U'\u3000': return UnitKind::Space;
        case U'\n': return UnitKind::LineBreak;
        // The controls, U+007F and those from U+0080 to U+009F among them, draw nothing.
        default:
            return character < U' ' || (character >= 0x7F && character <= 0x9F) ? UnitKind::Hidden
                                                                                : UnitKind::Glyph;
    }
}

std::string_view Unquoted(std::string_view value) {
    // The length is checked first, so an empty value is not read and a lone quote is not taken for
    // a pair.
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// The number after "name=", in a list that spaces or commas separate.
std::optional<float> Attribute(std::string_view tag, std::string_view nameAndSign) {
    const std::size_t at = tag.find(nameAndSign);
    if (at == std::string_view::npos) return std::nullopt;
    tag.remove_prefix(at + nameAndSign.size());
    // For "quad size=20 width=0.5" and "size=", the rest is "20 width=0.5", which is cut at the
    // space and gives 20.
    return ParseNumber<float>(Unquoted(tag.substr(0, tag.find_first_of(" ,/"))));
}

class MarkupReader {
public:
    MarkupReader(const TextSettings& settings, std::vector<TextUnit>& units, const MarkupExtension* extension)
        : m_settings(settings),
          m_units(units),
          m_extension(extension),
          m_sizes{PixelSize(static_cast<float>(settings.fontSize), settings)},
          m_colors{settings.color} {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            // When TakeTag refuses, it has left the text untouched, and the bracket is read below
            // as a character.
            if (m_settings.richText && text.front() == '<' && TakeTag(text)) continue;
            const char32_t character = TakeCodePoint(text);
            Add(KindOf(character), character);
        }
    }

private:
    void Add(UnitKind kind, char32_t character) {
        // FontStyle's values serve as bits: Bold is 1, Italic 2 and both together 3. A bold tag in
        // an italic text thus gives 2 | 1 = 3.
        const int style =
            static_cast<int>(m_settings.fontStyle) | (m_bold > 0 ? 1 : 0) | (m_italic > 0 ? 2 : 0);
        TextUnit unit{kind,
                      {character, m_sizes.back(), static_cast<FontStyle>(style & 3)},
                      Color32::From(m_colors.back())};
        m_units.push_back(unit);
        // A character beyond U+FFFF takes two units, as in UTF-16. Inside a tag the second is
        // hidden like the first.
        if (character <= 0xFFFF) return;
        if (kind == UnitKind::Glyph) unit.kind = UnitKind::Trail;
        m_units.push_back(unit);
    }

    bool TakeTag(std::string_view& text) {
        // Another opening bracket before the closing one ends the attempt, so in "1 < 2 <b>" the
        // first bracket is plain text and the second starts a tag.
        const std::size_t end = text.find_first_of("<>", 1);
        if (end == std::string_view::npos || text[end] != '>') return false;
        const std::string tag = ToLower(text.substr(1, end - 1));
        const bool isQuad = tag == "quad" || tag.starts_with("quad ");
        // The extension is asked before the plain tags, so its boxes take precedence over all but
        // quad. It gets the tag in its original case, while the rest compare a lowercase copy.
        const std::optional<MarkupExtension::Box> box =
            isQuad || !m_extension ? std::nullopt : m_extension->InlineBox(text.substr(1, end - 1));
        if (!isQuad && !box && !(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;

        // An index, not a reference, as adding units may move the vector's storage.
        const std::size_t first = m_units.size();
        for (std::string_view source = text.substr(0, end + 1); !source.empty();) {
            Add(UnitKind::Hidden, TakeCodePoint(source));
        }
        if (isQuad) MakeBox(m_units[first], tag);
        if (box) MakeBox(m_units[first], *box);
        text.remove_prefix(end + 1);
        return true;
    }

    bool Open(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            // Counted rather than switched, so in nested bold tags the inner closing tag leaves
            // the text bold.
            ++(tag == "b" ? m_bold : m_italic);
            return true;
        }
        // Without an equals sign, find gives npos, and npos + 1 wraps to 0. The value is then the
        // whole tag, which does no harm because each use below first checks for a prefix with the
        // sign.
        const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
        if (const auto size = tag.starts_with("size=") ? ParseNumber<float>(value) : std::nullopt) {
            m_sizes.push_back(PixelSize(*size, m_settings));
            return true;
        }
        // A colour left empty, as a link without one is written, keeps the colour in force.
        if (tag.starts_with("color=") && (value.empty() || value == "#")) {
            // The colour is pushed again rather than skipped, so that the matching closing tag
            // removes this entry and not an outer one.
            m_colors.push_back(m_colors.back());
            return true;
        }
        // The text's own alpha stays in force, so that a text fades as a whole.
        if (const auto color = tag.starts_with("color=") ? Color::Parse(value) : std::nullopt) {
            // A colour with alpha 0.5 in a text with alpha 0.5 gives 0.25. Nested colours do not
            // multiply with each other.
            m_colors.push_back(color->WithAlpha(color->a * m_settings.color.a));
            return true;
        }
        return false;
    }

    // Each kind is tracked by itself, so tags may close in a different order than they opened.
    bool Close(std::string_view name) {
        if (name == "b" && m_bold > 0) {
            --m_bold;
        } else if (name == "i" && m_italic > 0) {
            --m_italic;
        } else if (name == "size" && m_sizes.size() > 1) {
            m_sizes.pop_back();
        } else if (name == "color" && m_colors.size() > 1) {
            m_colors.pop_back();
        } else {
            return false;
        }
        return true;
    }

    // The size is its height, and the width a multiple of that.
    void MakeBox(TextUnit& unit, std::string_view tag) const {
        unit.kind = UnitKind::Box;
        // A size that is missing, unreadable or not positive leaves the size in force. At a scale
        // factor of 2, "quad size=20 width=0.5" is 40 pixels high and advances by 20.
        if (const auto size = Attribute(tag, "size="); size && *size > 0) {
            unit.glyph.size = PixelSize(*size, m_settings);
        }
        unit.advance =
            static_cast<float>(unit.glyph.size) * Clamp(Attribute(tag, "width=").value_or(1), 0, kWidestBox);
    }

    void MakeBox(TextUnit& unit, MarkupExtension::Box box) const {
        const auto size = static_cast<float>(unit.glyph.size);
        unit.kind = UnitKind::Box;
        unit.box = box.id;
        // At 20 pixels, a box of width 1.5 and height 1.2 advances by 30 and is 24 high.
        unit.advance = size * Clamp(box.width, 0, kWidestBox);
        unit.boxHeight = size * Clamp(box.height, kSmallestBox, kWidestBox);
    }

    const TextSettings& m_settings;
    std::vector<TextUnit>& m_units;
    const MarkupExtension* m_extension;
    // Both stacks start with the text's own value, and Close never removes the last entry, so
    // back() is always valid.
    std::vector<int> m_sizes;
    std::vector<Color> m_colors;
    int m_bold = 0;
    int m_italic = 0;
};

}  // namespace

float HangingBoxBottom(const TextUnit& unit, const FontMetrics& metrics) {
    // With ascent 15 and descent 4, a box 12 high stands at 0, one of 17 at -2, and one of 25 at
    // -4, so that its top rises to 21.
    return Clamp(metrics.ascent - unit.boxHeight, -metrics.descent, 0);
}

int PixelSize(float size, const TextSettings& settings) {
    // A size of 14 at a scale factor of 1.5 is drawn at 21 pixels. Zero and negative sizes become
    // 1.
    return Clamp(RoundToInt(size * settings.scaleFactor), 1, Font::kLargestSize);
}

void ReadMarkup(std::string_view text, const TextSettings& settings, std::vector<TextUnit>& units,
                const MarkupExtension* extension) {
    // No byte gives more than one unit. What a much longer text needed before is let go.
    if (units.capacity() > 2 * text.size() + 64) units = {};
    units.clear();
    units.reserve(text.size());
    MarkupReader(settings, units, extension).Read(text);
}

}  // namespace vorn
