// A text box that keeps rich-text tags. The player sees and edits the display text, in which each link tag
// shows as its text in double quotes; the scripts write and read the real text, with the tags as they were
// given. Editing, validation and the touch keyboard are the toolkit field's.
#pragma once

#include "ui/richtext/tag_data.h"
#include "uikit/controls/input_field.h"

namespace vorn {

class EmojiInputField final : public InputField {
public:
    using OnValidateInput =
        Delegate<char16_t(std::string, int, char16_t), "Engine.UI.EmojiInputField.OnValidateInput">;
    using OnInputFieldSelectedChange =
        Delegate<void(bool), "Engine.UI.EmojiInputField.OnInputFieldSelectedChange">;

    // Made from the display text and the tags of the last real text written.
    std::string RealText();
    // With neither validation nor events. Line feeds and tabs go on a single line.
    void SetRealText(const std::optional<std::string>& value);
    bool IsMobileInputOpen() const { return m_MobileInputOpen; }
    void SetOnValidateInput(const OnValidateInput& validate);
    void SetOnInputFieldSelectedChange(const OnInputFieldSelectedChange& changed);

    // The display text of a real text, which also makes the tag list anew.
    std::string Parse(std::string_view realText);
    // Each tag, in the order of the text, takes back the first display text of its own after the tag before.
    std::string ReverseParse(std::string_view text) const;

    void ActivateInputField() override;
    void DeactivateInputField() override;

    static void Describe(Class<EmojiInputField, InputField>& type);

protected:
    void Paste(const std::string& text) override;
    std::string FromKeyboard(std::string text) override { return Parse(ReverseParse(text)); }

private:
    void RaiseSelectedChange(bool selected) const;

    OnValidateInput m_OnValidateInput;
    OnInputFieldSelectedChange m_OnInputFieldSelectedChange;
    bool m_MobileInputOpen = false;
    std::string m_RealText;
    std::optional<std::vector<Ref<PureTagData>>> m_TagList;
};

// What scripts call on the toolkit's input field.
class InputFieldEx {
public:
    InputFieldEx() = delete;

    // In 16-bit units.
    static int GetLength(const InputField& input);
};

}  // namespace vorn
