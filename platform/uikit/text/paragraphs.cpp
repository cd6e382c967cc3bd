/*
 * Breaks a text into lines and gives each its width, metrics and vertical offset. LayOut reads the
 * markup into units, measures them all, then calls TakeLine from where the last line ended until
 * the text is used up. MetricsOf sets each line's height, on which the next line's offset depends,
 * so the lines must be taken in order.
 */
#include "uikit/text/paragraphs.h"

namespace vorn {
namespace {

constexpr float kSpacesToATab = 4;
// A rectangle that was fitted to a text must hold it, whatever the rounding on the way.
constexpr float kSlack = 0.05f;
constexpr std::u32string_view kNeverFirst = U"!),.:;?]}%’”…、。〉》」』】〕！％），．：；？］｝";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（［｛";

// Scripts without spaces, and boxes, may be wrapped between any two.
bool StandsAlone(const TextUnit& unit) {
    const char32_t character = unit.glyph.character;
    return unit.kind == UnitKind::Box || (character >= 0x2E80 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFFEF) || character >= 0x1F000;
}

bool MayWrapBetween(const TextUnit& before, const TextUnit& after) {
    // The order of the tests matters. A space allows a wrap before anything, and the forbidden
    // marks are checked before StandsAlone, which would otherwise let a full-width comma begin a
    // line.
    if (before.kind == UnitKind::Space) return true;
    if (kNeverLast.find(before.glyph.character) != std::u32string_view::npos) return false;
    if (kNeverFirst.find(after.glyph.character) != std::u32string_view::npos) return false;
    return before.glyph.character == U'-' || StandsAlone(before) || StandsAlone(after);
}

float AdvanceOf(const TextUnit& unit, Font& font) {
    // A box brings its width from the markup, and the remaining kinds keep their 0.
    if (unit.kind != UnitKind::Glyph && unit.kind != UnitKind::Space) return unit.advance;
    if (unit.glyph.character != U'\t') return font.Advance(unit.glyph);
    return font.Advance({U' ', unit.glyph.size, unit.glyph.style}) * kSpacesToATab;
}

}  // namespace

void Paragraphs::LayOut(std::string_view text, const TextSettings& settings, Font& font,
                        const MarkupExtension* extension) {
    ReadMarkup(text, settings, m_units, extension);
    for (TextUnit& unit : m_units) {
        // An extension may measure a character with another font, but the line's metrics below
        // come from the main one.
        unit.advance = AdvanceOf(unit, extension ? extension->FontFor(unit.glyph.character, font) : font);
    }

    const bool wraps = settings.horizontalOverflow == HorizontalOverflow::Wrap;
    // An extent of 100 at a scale factor of 1.5 gives 150.05 pixels. Without wrapping no pen
    // passes infinity, so just line breaks end a line.
    const float room = wraps ? settings.extents.x * settings.scaleFactor + kSlack : kInfinity;
    m_lines.clear();
    float offset = 0;
    // An empty text still gives one line, and "a\n" gives two, the second empty. Before the end of
    // the text TakeLine takes at least one unit, so the loop moves on.
    for (int start = 0;;) {
        Line& line = m_lines.emplace_back(TakeLine(start, room));
        line.metrics = MetricsOf(line, settings, font);
        line.offset = offset;
        // An empty line has no last unit, and for an empty text the index would be -1.
        const bool broken = line.end > start && m_units[line.end - 1].kind == UnitKind::LineBreak;
        if (line.end == std::ssize(m_units) && !broken) return;
        offset += std::round(line.Height() * settings.lineSpacing);
        start = line.end;
    }
}

Vector2 Paragraphs::Size() const {
    // Needs an earlier LayOut, as there must be a last line. Line spacing counts between lines but
    // not below the last.
    return {std::ranges::max(m_lines, {}, &Line::width).width,
            m_lines.back().offset + m_lines.back().Height()};
}

Paragraphs::Line Paragraphs::TakeLine(int start, float room) const {
    // With letters 10 wide, a space of 5 and room for 30, "ab cd" reaches 35 at the c. The wrap
    // noted there ends the line at index 3, behind the space, with width 20.
    std::optional<Line> wrapped;
    const TextUnit* previous = nullptr;
    float pen = 0;
    float inkWidth = 0;
    for (int index = start; index < std::ssize(m_units); ++index) {
        const TextUnit& unit = m_units[index];
        if (unit.kind == UnitKind::LineBreak) return {start, index + 1, pen};
        if (unit.kind == UnitKind::Hidden || unit.kind == UnitKind::Trail) continue;

        pen += unit.advance;
        if (unit.kind != UnitKind::Space) {
            const Line soFar{start, index, inkWidth};
            // Ink before this unit means that previous is set. It also keeps a first unit wider
            // than the room on its line, where breaking before it would never advance.
            if (inkWidth > 0 && MayWrapBetween(*previous, unit)) wrapped = soFar;
            // A word that is longer than the line is broken where it must be.
            if (inkWidth > 0 && pen > room) return wrapped.value_or(soFar);
            inkWidth = pen;
        }
        previous = &unit;
    }
    return {start, static_cast<int>(m_units.size()), pen};
}

FontMetrics Paragraphs::MetricsOf(const Line& line, const TextSettings& settings, Font& font) const {
    int size = 0;
    float boxTop = 0;
    for (const TextUnit& unit : Units().subspan(line.start, line.end - line.start)) {
        if (unit.kind == UnitKind::Hidden) continue;
        if (unit.kind != UnitKind::Box) {
            // Spaces and line breaks count too, so a blank line is as high as the size in force
            // there.
            size = std::max(size, unit.glyph.size);
        } else if (unit.boxHeight > 0) {
            const float bottom = HangingBoxBottom(unit, font.Metrics(unit.glyph.size));
            boxTop = std::max(boxTop, bottom + unit.boxHeight);
        } else {
            boxTop = std::max(boxTop, static_cast<float>(unit.glyph.size));
        }
    }
    FontMetrics metrics =
        font.Metrics(size > 0 ? size : PixelSize(static_cast<float>(settings.fontSize), settings));
    // Only the ascent grows, since HangingBoxBottom lets no box drop below the descent of its
    // size.
    metrics.ascent = std::max(metrics.ascent, boxTop);
    return metrics;
}

}  // namespace vorn
