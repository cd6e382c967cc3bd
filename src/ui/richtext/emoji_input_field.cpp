/*
 * Keeps a rich-text string in two forms: the editor holds what the player sees, and the tags stay
 * in m_TagList. Parse turns real text into display text and rebuilds that list as it goes;
 * ReverseParse walks the list to put the tags back. The real text is therefore worked out on
 * reading and makes sense only against the list from the latest Parse. SetRealText and Paste both
 * run Parse before new display text reaches the editor.
 */
#include "ui/richtext/emoji_input_field.h"

#include "base/text.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

// Works on bytes. The characters passed in are ASCII, which cannot occur inside a longer UTF-8
// sequence, so no other character is cut.
std::string WithoutCharacters(std::string text, std::string_view characters) {
    std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return text;
}

bool Typeable(char32_t character) {
    return character >= U' ' || character == U'\t' || character == U'\r' || character == U'\n';
}

}  // namespace

std::string EmojiInputField::RealText() {
    return m_RealText = ReverseParse(GetText());
}

void EmojiInputField::SetRealText(const std::optional<std::string>& value) {
    // Against the text as it stands, which the player may have changed since the last one was written.
    if (value.value_or("") == RealText()) return;
    // The length is given because a view made from the bare literal would end at the zero and be
    // empty.
    std::string text = WithoutCharacters(value.value_or(""), std::string_view("\0", 1));
    if (!IsMultiLine()) text = WithoutCharacters(std::move(text), "\n\t");
    m_RealText = text;
    m_editor.SetRawText(ToUtf16(Parse(m_RealText)));
    UpdateLabel();
}

void EmojiInputField::SetOnValidateInput(const OnValidateInput& validate) {
    m_OnValidateInput = validate;
    m_editor.validator = nullptr;
    if (!validate) return;
    m_editor.validator = [validate](const std::u16string& text, int position, char16_t character) {
        return validate(ToUtf8(text), position, character);
    };
}

void EmojiInputField::SetOnInputFieldSelectedChange(const OnInputFieldSelectedChange& changed) {
    if (changed != m_OnInputFieldSelectedChange) m_OnInputFieldSelectedChange = changed;
}

std::string EmojiInputField::Parse(std::string_view realText) {
    if (!TextComponent())
        throw Error("the emoji input field on {} has no text component", GetSceneObject().Name());
    // Emptied before the early return, so a text without tags also forgets those of the text
    // before it.
    if (m_TagList) m_TagList->clear();
    const std::vector<std::string_view> tags = TagPattern().Matches(realText);
    if (tags.empty()) return std::string(realText);
    std::string shown;
    std::size_t end = 0;
    int length = 0;
    for (const std::string_view tag : tags) {
        // The matches are views into realText, so the pointer difference is the tag's byte offset.
        // StartIndex counts UTF-16 units of the display text instead: after "Hi " it is 3, and a
        // Length of 5 puts the next segment at 8.
        const auto start = static_cast<std::size_t>(tag.data() - realText.data());
        const std::string_view segment = realText.substr(end, start - end);
        shown += segment;
        length += Utf16Length(segment);
        const auto record = New<PureTagData>(std::string(tag), TextComponent()->FontSize());
        record->StartIndex = length;
        if (!m_TagList) m_TagList.emplace();
        m_TagList->push_back(record);
        shown += *record->PopulateText;
        length += record->Length;
        end = start + tag.size();
    }
    return shown.append(realText.substr(end));
}

std::string EmojiInputField::ReverseParse(std::string_view text) const {
    std::string real(text);
    if (!m_TagList) return real;
    std::size_t from = 0;
    for (const Ref<PureTagData>& tag : *m_TagList) {
        const std::size_t at = real.find(*tag->PopulateText, from);
        // A tag whose display text was edited away is skipped and leaves the search position
        // alone, so later tags can still be found.
        if (at == std::string::npos) continue;
        real.replace(at, tag->PopulateText->size(), tag->MatchText);
        // Steps over the tag just restored, so the next search cannot match inside it.
        from = at + tag->MatchText.size();
    }
    return real;
}

// The toolkit raises nothing; this field tells of its selection twice on the way in, once on the way out.
void EmojiInputField::ActivateInputField() {
    const bool wasFocused = IsFocused();
    InputField::ActivateInputField();
    if (wasFocused || !IsFocused()) return;
    m_MobileInputOpen = true;
    RaiseSelectedChange(true);
    UpdateLabel();
    RaiseSelectedChange(true);
}

void EmojiInputField::DeactivateInputField() {
    if (!IsFocused()) return;
    m_MobileInputOpen = false;
    RaiseSelectedChange(false);
    InputField::DeactivateInputField();
}

// A pasted text brings its tags along: they join the tag list where they go in, and what they show is typed.
void EmojiInputField::Paste(const std::string& text) {
    if (m_editor.readOnly || TouchScreenKeyboard::OnDevice()) return;
    const std::string shown = GetText();
    const std::u16string units = ToUtf16(shown);
    // The caret counts UTF-16 units, so the cut is made on those. Restoring the tags in the prefix
    // then gives, by its size, the byte offset in the real text where the paste goes.
    const std::string prefix = ToUtf8(std::u16string_view(units).substr(0, m_editor.Caret()));
    m_RealText = ReverseParse(shown);
    const std::string realPrefix = ReverseParse(prefix);
    // Called for the tag list alone; the result is dropped because the display text is typed
    // through the editor below. The min keeps insert from throwing past the end.
    Parse(std::string(m_RealText).insert(std::min(realPrefix.size(), m_RealText.size()), text));

    const std::string typed = PureTagData::GetParsedText(text);
    for (std::string_view rest = typed; !rest.empty();) {
        const char32_t character = TakeCodePoint(rest);
        if (!Typeable(character)) continue;
        std::string one;
        AppendCodePoint(one, character);
        Edit([&] { m_editor.Type(ToUtf16(one)); });
    }
}

void EmojiInputField::RaiseSelectedChange(bool selected) const {
    if (m_OnInputFieldSelectedChange) m_OnInputFieldSelectedChange(selected);
}

int InputFieldEx::GetLength(const InputField& input) {
    return Utf16Length(input.GetText());
}

void EmojiInputField::Describe(Class<EmojiInputField, InputField>& type) {
    type.Property("realText", &EmojiInputField::RealText, &EmojiInputField::SetRealText)
        .Property("text", &EmojiInputField::GetText)
        .Property("isMobileInputOpen", &EmojiInputField::IsMobileInputOpen)
        .Property(
            "onValidateInput", [](EmojiInputField& self) { return self.m_OnValidateInput; },
            &EmojiInputField::SetOnValidateInput)
        .Property(
            "onInputFieldSelectedChange",
            [](EmojiInputField& self) { return self.m_OnInputFieldSelectedChange; },
            &EmojiInputField::SetOnInputFieldSelectedChange)
        .Stored("m_RealText", &EmojiInputField::RealText, &EmojiInputField::SetRealText);
}

namespace {

void ExtendInputField() {
    Class<InputField, Selectable>(TypeOf<InputField>()).Method("GetLength", &InputFieldEx::GetLength);
}

// The comma expression runs the extension during static initialisation; the value itself is just
// true.
const bool kExtended = (ExtendInputField(), true);

}  // namespace

const Described<EmojiInputField> kEmojiInputField("Engine.UI.EmojiInputField");

}  // namespace vorn
