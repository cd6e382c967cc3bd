// The editing of a text, apart from how it is shown: caret, selection, validation and the keys. Positions
// count 16-bit units, and never fall between the two halves of a character.
#pragma once

#include <functional>
#include <string>

#include "host/input.h"

namespace vorn {

enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

class TextEditor {
public:
    static constexpr int kLongestText = 16382;

    // What a key asks of whoever shows the text.
    enum class Request { None, Submit, Cancel, Paste, LineUp, LineDown };
    // Takes the text, a position and a character that is to go there, and gives the one to put in, or 0 for
    // none.
    using Validator = std::function<char16_t(const std::u16string&, int, char16_t)>;

    const std::u16string& Text() const { return m_text; }
    int Length() const { return static_cast<int>(m_text.size()); }
    // The text as if it were typed into an empty editor, read-only or not.
    void SetText(std::u16string_view text);
    // With neither validation nor limit.
    void SetRawText(std::u16string text);

    // The selection lies between the anchor and the caret.
    int Caret() const { return m_caret; }
    int Anchor() const { return m_anchor; }
    int SelectionStart() const { return std::min(m_anchor, m_caret); }
    int SelectionEnd() const { return std::max(m_anchor, m_caret); }
    bool HasSelection() const { return m_anchor != m_caret; }
    void Select(int anchor, int caret);
    void MoveCaret(int position, bool extend = false) { Select(extend ? m_anchor : position, position); }

    // Puts the characters that pass in place of the selection.
    void Type(std::u16string_view typed);
    Request Press(const KeyInput& input);

    LineType lineType = LineType::SingleLine;
    CharacterValidation validation = CharacterValidation::None;
    Validator validator;     // in place of `validation`
    int characterLimit = 0;  // none
    bool readOnly = false;
    bool secret = false;  // it is never copied, and has no words to jump between

private:
    int Limit() const { return characterLimit > 0 ? std::min(characterLimit, kLongestText) : kLongestText; }
    // The text with those characters that pass put in at the position, which moves on behind them.
    std::u16string Inserted(std::u16string text, int& position, std::u16string_view typed) const;
    char16_t Validate(const std::u16string& text, int position, char16_t character) const;

    Request PressShortcut(KeyCode key);
    int Neighbour(int direction, bool byWord) const;
    int LineEdge(int direction) const;
    void Step(int direction, const KeyInput& input);
    void Erase(int direction, bool byWord);
    void EraseSelection();

    std::u16string m_text;
    int m_anchor = 0;
    int m_caret = 0;
};

}  // namespace vorn
