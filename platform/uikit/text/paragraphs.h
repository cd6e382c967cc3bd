// A text broken into lines: the part of its layout that needs no glyph images.
#pragma once

#include "uikit/text/markup.h"

namespace vorn {

class Paragraphs {
public:
    struct Line {
        float Height() const { return metrics.ascent + metrics.descent; }

        int start = 0, end = 0;
        // Without the spaces that hang over the end of a wrapped line.
        float width = 0;
        FontMetrics metrics;
        // Below the top of the first line.
        float offset = 0;
    };

    void LayOut(std::string_view text, const TextSettings& settings, Font& font,
                const MarkupExtension* extension = nullptr);

    std::span<const TextUnit> Units() const { return m_units; }
    // There is at least one.
    std::span<const Line> Lines() const { return m_lines; }
    Vector2 Size() const;

private:
    // Its end is behind a line break, or at the last place where it may be wrapped.
    Line TakeLine(int start, float room) const;
    FontMetrics MetricsOf(const Line& line, const TextSettings& settings, Font& font) const;

    std::vector<TextUnit> m_units;
    std::vector<Line> m_lines;
};

}  // namespace vorn
