// Shows in a label as much of a text as fits around the caret, and knows where each position of the text
// lies. Points and rectangles are in the label's own space.
#pragma once

#include "uikit/text/text.h"

namespace vorn {

class TextViewport {
public:
    // Takes the label's wrapping, markup and text in hand.
    void Show(Text& label, const std::u16string& text, int caret, bool multiLine);

    // The rest answer for the last Show.
    // The position nearest to a point, which may lie beyond what is shown.
    int PositionAt(Vector2 point) const;
    // The position above or below; the start or the end of the text where there is no such line.
    int PositionLinesAway(int position, int lines) const;
    Rect CaretRect(int position, float width) const;
    // One for each line of the range that is shown.
    std::vector<Rect> RangeRects(int start, int end) const;

private:
    Vector2 CursorAt(int position) const;
    int LineOf(int position) const;
    int LineEnd(int line) const;
    int NearestOnLine(int line, float x) const;
    void ScrollAlongLine(int caret, float width);
    void ScrollByLines(int caret, float height);

    // The whole text, and the part that is shown.
    Ref<TextGenerator> m_whole = New<TextGenerator>();
    Ref<TextGenerator> m_shown = New<TextGenerator>();
    int m_start = 0;
    int m_end = 0;
    // From the pixels of the whole text to those of the label.
    Vector2 m_offset;
    float m_pixelsPerUnit = 1;
};

// Draws the caret or the selection over a label.
class CaretGraphic final : public Graphic {
public:
    static Ref<CaretGraphic> CreateOver(const Text& label);

    void SetRects(std::vector<Rect> rects) { ChangeGeometry(m_rects, rects); }

private:
    void PopulateMesh(VertexList& mesh) override;

    std::vector<Rect> m_rects;
};

}  // namespace vorn
