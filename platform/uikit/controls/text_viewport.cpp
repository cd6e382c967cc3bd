/*
 * Lays out the whole text, picks the part that fits the label around the caret, and gives the
 * label just that part. Show must run first: it fills both layouts, the window from m_start to
 * m_end, the scale and the offset that the other methods read. Those methods look positions up in
 * the whole layout and use the offset and scale to convert to and from label units. The window is
 * kept between calls, so the view scrolls from where it was.
 */
#include "uikit/controls/text_viewport.h"

#include "base/text.h"
#include "base/types/class.h"

namespace vorn {

void TextViewport::Show(Text& label, const std::u16string& text, int caret, bool multiLine) {
    // Tags must appear as typed, or positions in the layout would no longer match those in the
    // text.
    label.SetRichText(false);
    label.SetHorizontalOverflow(multiLine ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow);
    const Vector2 size = label.GetRectTransform().GetRect().Size();
    TextSettings settings = label.GenerationSettings(size);
    // Lines below the label must be laid out too, or the caret could not be scrolled to them.
    settings.verticalOverflow = VerticalOverflow::Overflow;
    m_whole->Populate(ToUtf8(text), settings);
    m_pixelsPerUnit = label.PixelsPerUnit();

    caret = Clamp(caret, 0, m_whole->VisibleCharacterCount());
    if (multiLine) {
        ScrollByLines(caret, size.y * m_pixelsPerUnit);
    } else {
        ScrollAlongLine(caret, size.x * m_pixelsPerUnit);
    }
    const auto splitsCharacter = [&](int position) { return IsLowSurrogate(text[position]); };
    // The window may begin or end inside a surrogate pair. It then shrinks past the half, as half
    // a pair cannot be converted to UTF-8. Reading at m_end is valid even at the length of the
    // string, where it gives a null character.
    if (m_start < m_end && splitsCharacter(m_start)) ++m_start;
    if (m_start < m_end && splitsCharacter(m_end)) --m_end;

    const std::string shown = ToUtf8(std::u16string_view(text).substr(m_start, m_end - m_start));
    m_shown->Populate(shown, settings);
    // The distance from a place in the whole layout to the same place in the shown one.
    m_offset = m_shown->Characters().front().cursorPosition - CursorAt(m_start);
    label.SetText(shown);
}

int TextViewport::PositionAt(Vector2 point) const {
    const std::span<const TextLine> lines = m_whole->Lines();
    if (lines.empty()) return 0;
    point = point * m_pixelsPerUnit - m_offset;
    // Heights grow upwards, so the first line whose bottom lies below the point is the one. The
    // last line is left out of the search and taken if no other matches, which covers points below
    // the text.
    const auto line = std::ranges::find_if(lines.first(lines.size() - 1), [&](const TextLine& each) {
        return point.y > each.top - each.height;
    });
    return NearestOnLine(static_cast<int>(line - lines.begin()), point.x);
}

// Going above the first line gives the start of the text, going below the last its end.
int TextViewport::PositionLinesAway(int position, int lines) const {
    const int line = LineOf(position) + lines;
    if (line < 0) return 0;
    return line < std::ssize(m_whole->Lines()) ? NearestOnLine(line, CursorAt(position).x)
                                               : m_whole->VisibleCharacterCount();
}

Rect TextViewport::CaretRect(int position, float width) const {
    const TextLine& line = m_whole->Lines()[LineOf(position)];
    const Vector2 top = (Vector2{CursorAt(position).x, line.top} + m_offset) / m_pixelsPerUnit;
    const float height = line.height / m_pixelsPerUnit;
    // The rectangle starts at its bottom edge, hence the height taken from the top.
    return {top.x, top.y - height, width, height};
}

// Gives one rectangle for each line that the visible part of the range touches. With lines
// starting at 0 and 6, the range 4 to 9 gives 4 to 6 and 6 to 9.
std::vector<Rect> TextViewport::RangeRects(int start, int end) const {
    std::vector<Rect> rects;
    end = std::min(end, m_end);
    for (int from = std::max(start, m_start); from < end;) {
        const int to = std::min(end, LineEnd(LineOf(from)) + 1);
        const TextCharacter& last = m_whole->Characters()[to - 1];
        rects.push_back(
            CaretRect(from, (last.cursorPosition.x + last.width - CursorAt(from).x) / m_pixelsPerUnit));
        from = to;
    }
    return rects;
}

Vector2 TextViewport::CursorAt(int position) const {
    // The index may equal the visible count, so the layout must hold one more entry for the caret
    // behind the last character.
    return m_whole->Characters()[Clamp(position, 0, m_whole->VisibleCharacterCount())].cursorPosition;
}

int TextViewport::LineOf(int position) const {
    const std::span<const TextLine> lines = m_whole->Lines();
    return std::max(
        0, static_cast<int>(std::ranges::upper_bound(lines, position, {}, &TextLine::start) - lines.begin()) -
               1);
}

// The last position at which a caret stands on that line.
int TextViewport::LineEnd(int line) const {
    const std::span<const TextLine> lines = m_whole->Lines();
    return line + 1 < std::ssize(lines) ? lines[line + 1].start - 1 : m_whole->VisibleCharacterCount();
}

int TextViewport::NearestOnLine(int line, float x) const {
    int position = m_whole->Lines()[line].start;
    while (position < LineEnd(line) && x > (CursorAt(position).x + CursorAt(position + 1).x) / 2) ++position;
    return position;
}

// The window moves no further than it takes to hold the caret, and then grows to fill the label.
void TextViewport::ScrollAlongLine(int caret, float width) {
    const auto fits = [&](int start, int end) { return CursorAt(end).x - CursorAt(start).x <= width; };
    const int length = m_whole->VisibleCharacterCount();
    m_start = std::min(m_start, caret);
    while (m_start < caret && !fits(m_start, caret)) ++m_start;
    m_end = caret;
    while (m_end < length && fits(m_start, m_end + 1)) ++m_end;
    while (m_end == length && m_start > 0 && fits(m_start - 1, m_end)) --m_start;
}

void TextViewport::ScrollByLines(int caret, float height) {
    const std::span<const TextLine> lines = m_whole->Lines();
    const auto fits = [&](int first, int last) {
        return lines[first].top - lines[last].top + lines[last].height <= height;
    };
    const int lastLine = static_cast<int>(lines.size()) - 1;
    int last = LineOf(caret);
    // The old start may lie anywhere after an edit; it is held at or above the caret's line. That
    // line stays in the window even if it alone is too tall.
    int first = std::min(LineOf(m_start), last);
    while (first < last && !fits(first, last)) ++first;
    while (last < lastLine && fits(first, last + 1)) ++last;
    while (last == lastLine && first > 0 && fits(first - 1, last)) --first;

    m_start = lines[first].start;
    // A line break at the end would add a line; a character at which the line wraps belongs to it.
    m_end = LineEnd(last);
    if (last < lastLine && m_whole->Characters()[m_end].width > 0) ++m_end;
}

Ref<CaretGraphic> CaretGraphic::CreateOver(const Text& label) {
    const Ref<RectTransform> rect = RectTransform::Create("Caret", label.GetSceneObject());
    // The rectangles are measured from the label's pivot, so the graphic needs the same pivot and
    // size to draw them in place.
    rect->SetPivot(label.GetRectTransform().Pivot());
    rect->Stretch();
    const Ref<CaretGraphic> caret = rect->GetSceneObject().AddComponent<CaretGraphic>();
    // Keeps the graphic from catching the pointer in front of the text.
    caret->raycastTarget = false;
    return caret;
}

void CaretGraphic::PopulateMesh(VertexList& mesh) {
    for (const Rect& rect : m_rects) mesh.AddQuad(rect, Color32::From(GetColor()), {});
}

const Described<CaretGraphic> kCaretGraphic("Engine.UI.CaretGraphic");

}  // namespace vorn
