/*
 * Edits a string of 16-bit units by way of a caret and an anchor. Typed text goes through
 * Inserted, which passes it unit by unit to Validate and builds a new string; keys go through
 * Press, which edits, moves the caret or returns a request to the caller. Changes of the caret and
 * anchor end in Select, which keeps both within the text and off the middle of a surrogate pair.
 * Any change of the text must therefore be followed by Select or MoveCaret.
 */
#include "uikit/controls/text_editor.h"

#include "base/text.h"
#include "base/types/class.h"
#include "host/clipboard.h"

namespace vorn {
namespace {

bool IsOneOf(char16_t character, std::u16string_view set) {
    return set.find(character) != std::u16string_view::npos;
}

bool IsDigit(char16_t character) {
    return character >= '0' && character <= '9';
}

bool IsAsciiLetter(char16_t character) {
    // Setting bit 0x20 turns a capital into its small letter: 'A', 0x41, becomes 0x61. The
    // neighbours stay outside the range, as '@' becomes '`' and '[' becomes '{'.
    return (character | 0x20) >= 'a' && (character | 0x20) <= 'z';
}

// The alphabets, and the scripts of East Asia; the blocks between them are punctuation and symbols.
bool IsOtherLetter(char16_t character) {
    // The upper bound stops short of the surrogates, so a name takes no character made of two
    // units.
    return (character >= 0xC0 && character < 0x2000 && !IsOneOf(character, u"×÷")) ||
           (character >= 0x3040 && character < 0xD800);
}

// The place in a text where a character is to go.
struct Gap {
    bool Holds(char16_t character) const { return IsOneOf(character, text); }
    char16_t Before() const { return position > 0 ? text[position - 1] : 0; }
    char16_t After() const { return position < text.size() ? text[position] : 0; }
    bool Touches(std::u16string_view set) const { return IsOneOf(Before(), set) || IsOneOf(After(), set); }

    std::u16string_view text;
    std::size_t position;
};

bool FitsNumber(Gap gap, char16_t character, bool decimal) {
    // Nothing may go in front of a minus sign, which also rules out a second one. In "-5" a digit
    // fits at 1 or 2, but not at 0.
    if (gap.After() == '-') return false;
    return IsDigit(character) || (character == '-' && gap.position == 0) ||
           (character == '.' && decimal && !gap.Holds('.'));
}

bool FitsAddress(Gap gap, char16_t character) {
    if (character == '@') return !gap.Holds('@');
    // Keeps two dots from standing side by side: in "a.b" another fits at 0 or 3, but not at 1 or
    // 2.
    if (character == '.') return !gap.Touches(u".");
    return IsAsciiLetter(character) || IsDigit(character) || IsOneOf(character, u"!#$%&'*+-/=?^_`{|}~");
}

// Each word begins with a capital.
char16_t FitName(Gap gap, char16_t character) {
    if (IsOneOf(character, u" '")) return gap.position > 0 && !gap.Touches(u" '") ? character : 0;
    if (!IsAsciiLetter(character)) return IsOtherLetter(character) ? character : 0;
    if (gap.Before() == '\'') return character;
    return gap.position == 0 || gap.Before() == ' ' ? character & ~0x20 : character | 0x20;
}

// True if the position lies just before the second half of a pair. The two ends of a text never
// split one.
bool SplitsCharacter(std::u16string_view text, int position) {
    return position < std::ssize(text) && position > 0 && IsLowSurrogate(text[position]);
}

}  // namespace

void TextEditor::SetText(std::u16string_view text) {
    int position = 0;
    SetRawText(Inserted({}, position, text));
}

void TextEditor::SetRawText(std::u16string text) {
    m_text = std::move(text);
    // The old caret and anchor may lie beyond the new text. A caret at 8 moves to 3 if the text
    // now has three units.
    Select(m_anchor, m_caret);
}

void TextEditor::Select(int anchor, int caret) {
    const auto fit = [&](int position) {
        position = Clamp(position, 0, Length());
        // The result of the test counts as 0 or 1, so a position inside a pair moves back to its
        // start.
        return position - SplitsCharacter(m_text, position);
    };
    m_anchor = fit(anchor);
    m_caret = fit(caret);
}

// Works on a copy without the selection, so that the limit and the validation see the text as it
// will be. With "ell" selected in "hello", typing "a" gives "hao" and puts the caret at 2.
void TextEditor::Type(std::u16string_view typed) {
    if (readOnly) return;
    const int start = SelectionStart();
    int position = start;
    std::u16string text =
        Inserted(std::u16string(m_text).erase(start, SelectionEnd() - start), position, typed);
    // If no character passed, the selected text stays, and so does the selection.
    if (position == start) return;
    m_text = std::move(text);
    MoveCaret(position);
}

// Each character goes in before the next is checked, so the rules see what came before: "1.2.3"
// typed as a decimal becomes "1.23". A refused character is skipped, but the first that exceeds
// the limit ends the loop.
std::u16string TextEditor::Inserted(std::u16string text, int& position, std::u16string_view typed) const {
    for (std::size_t index = 0; index < typed.size();) {
        // A pair counts as two units and goes in whole or not at all. With a limit of 5, it no
        // longer fits behind four units.
        const std::size_t units = 1 + SplitsCharacter(typed, static_cast<int>(index) + 1);
        if (static_cast<int>(text.size() + units) > Limit()) break;

        std::u16string character;
        for (const char16_t unit : typed.substr(index, units)) character += Validate(text, position, unit);
        index += units;
        // A 0 for either half drops the whole character.
        if (IsOneOf(0, character)) continue;
        text.insert(position, character);
        position += static_cast<int>(units);
    }
    return text;
}

char16_t TextEditor::Validate(const std::u16string& text, int position, char16_t character) const {
    // Control characters are dropped before a custom validator sees them. In a multi-line text
    // "\r\n" becomes "\n"; in a single line both go, and the Tab key does nothing.
    const bool isBreak = lineType != LineType::SingleLine && IsOneOf(character, u"\n\t");
    if ((character < ' ' && !isBreak) || character == 0x7F) return 0;
    // A copy, because the validator may replace itself.
    if (const Validator custom = validator) return custom(text, position, character);

    const Gap gap{text, static_cast<std::size_t>(position)};
    switch (validation) {
        case CharacterValidation::Integer: return FitsNumber(gap, character, false) ? character : 0;
        case CharacterValidation::Decimal: return FitsNumber(gap, character, true) ? character : 0;
        case CharacterValidation::Alphanumeric:
            return IsAsciiLetter(character) || IsDigit(character) ? character : 0;
        case CharacterValidation::Name: return FitName(gap, character);
        case CharacterValidation::EmailAddress: return FitsAddress(gap, character) ? character : 0;
        default: return character;
    }
}

// Moving up or down depends on how the lines are laid out, which is not known here, so those keys
// are handed back as requests. Keys for ordinary characters give None; their text comes in through
// Type.
TextEditor::Request TextEditor::Press(const KeyInput& input) {
    switch (input.key) {
        case KeyCode::LeftArrow: Step(-1, input); break;
        case KeyCode::RightArrow: Step(1, input); break;
        case KeyCode::Home: MoveCaret(input.control ? 0 : LineEdge(-1), input.shift); break;
        case KeyCode::End: MoveCaret(input.control ? Length() : LineEdge(1), input.shift); break;
        case KeyCode::Backspace: Erase(-1, input.control); break;
        case KeyCode::Delete: Erase(1, input.control); break;
        case KeyCode::Tab: Type(u"\t"); break;
        case KeyCode::UpArrow: return Request::LineUp;
        case KeyCode::DownArrow: return Request::LineDown;
        case KeyCode::Escape: return Request::Cancel;
        case KeyCode::Return:
            if (lineType != LineType::MultiLineNewline) return Request::Submit;
            Type(u"\n");
            break;
        default:
            // Control with Alt is left out, because AltGr is reported as both on some keyboards
            // and serves to type characters.
            if (input.control && !input.alt) return PressShortcut(input.key);
    }
    return Request::None;
}

TextEditor::Request TextEditor::PressShortcut(KeyCode key) {
    if (key == KeyCode{'v'}) return Request::Paste;
    if (key == KeyCode{'a'}) Select(0, Length());
    if ((key == KeyCode{'c'} || key == KeyCode{'x'}) && HasSelection() && !secret) {
        Clipboard::SetText(ToUtf8(m_text.substr(SelectionStart(), SelectionEnd() - SelectionStart())));
        // On a read-only text EraseSelection does nothing, so cutting merely copies.
        if (key == KeyCode{'x'}) EraseSelection();
    }
    return Request::None;
}

// By word, the next beginning of one.
int TextEditor::Neighbour(int direction, bool byWord) const {
    const auto separates = [&](int index) { return IsOneOf(m_text[index], u" .,\t\r\n"); };
    const auto isStop = [&](int position) {
        if (byWord) return !secret && separates(position - 1) && !separates(position);
        return !SplitsCharacter(m_text, position);
    };
    int position = m_caret + direction;
    while (position > 0 && position < Length() && !isStop(position)) position += direction;
    return position;
}

// Looks for line breaks in the text, not for wrapped lines. In "ab\ncd" with the caret at 4, the
// edges are 3 and 5. Without a break, rfind gives npos, and adding 1 wraps it round to 0.
int TextEditor::LineEdge(int direction) const {
    if (direction > 0) return static_cast<int>(std::min(m_text.find('\n', m_caret), m_text.size()));
    return static_cast<int>(std::u16string_view(m_text).substr(0, m_caret).rfind('\n') + 1);
}

void TextEditor::Step(int direction, const KeyInput& input) {
    // Without shift, an arrow key closes the selection at its near edge and goes no further.
    if (HasSelection() && !input.shift) return MoveCaret(direction < 0 ? SelectionStart() : SelectionEnd());
    MoveCaret(Neighbour(direction, input.control), input.shift);
}

void TextEditor::Erase(int direction, bool byWord) {
    // Selects what is to go, so that one routine erases both cases. At the edge of the text the
    // selection stays empty and nothing is erased.
    if (!HasSelection() && !readOnly) MoveCaret(Neighbour(direction, byWord), true);
    EraseSelection();
}

void TextEditor::EraseSelection() {
    if (readOnly) return;
    m_text.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    // The anchor and caret still hold their old values after the erasing, so SelectionStart is the
    // place where the gap closed.
    MoveCaret(SelectionStart());
}

const DescribedEnum<CharacterValidation> kCharacterValidation(
    "Engine.UI.InputField.CharacterValidation", {{"None", CharacterValidation::None},
                                                 {"Integer", CharacterValidation::Integer},
                                                 {"Decimal", CharacterValidation::Decimal},
                                                 {"Alphanumeric", CharacterValidation::Alphanumeric},
                                                 {"Name", CharacterValidation::Name},
                                                 {"EmailAddress", CharacterValidation::EmailAddress}});
// MultiLineSubmit accepts line breaks in typed text, though the Return key submits.
const DescribedEnum<LineType> kLineType("Engine.UI.InputField.LineType",
                                        {{"SingleLine", LineType::SingleLine},
                                         {"MultiLineSubmit", LineType::MultiLineSubmit},
                                         {"MultiLineNewline", LineType::MultiLineNewline}});

}  // namespace vorn
