// A box to type in. It has the focus from when it is selected, clicked or submitted until the edit ends.
#pragma once

#include "uikit/controls/selectable.h"
#include "uikit/controls/text_editor.h"
#include "uikit/controls/text_viewport.h"
#include "uikit/controls/touch_keyboard.h"

namespace vorn {

class InputField : public Selectable,
                   public PointerClickHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public SubmitHandler,
                   public UpdateSelectedHandler,
                   public LayoutSource {
public:
    // Each but Custom stands for an input type and a validation.
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    enum class InputType { Standard, AutoCorrect, Password };
    class SubmitEvent : public Event<std::string> {};
    class OnChangeEvent : public Event<std::string> {};
    // Takes the text, a position and a character, and gives the character to put there, or 0 for none.
    using OnValidateInput =
        Delegate<char16_t(std::string, int, char16_t), "Engine.UI.InputField.OnValidateInput">;

    std::string GetText() const;
    // It is validated character by character, and cut at the limit.
    void SetText(std::string_view text);

    const Ref<Text>& TextComponent() const { return m_label; }
    void SetTextComponent(const Ref<Text>& label);
    ContentType GetContentType() const { return m_contentType; }
    void SetContentType(ContentType type);
    void SetInputType(InputType type);
    void SetCharacterValidation(CharacterValidation validation);
    void SetLineType(LineType type);
    bool IsMultiLine() const { return m_editor.lineType != LineType::SingleLine; }
    void SetCharacterLimit(int limit) { m_editor.characterLimit = std::max(limit, 0); }
    void SetReadOnly(bool readOnly) { m_editor.readOnly = readOnly; }
    void SetOnValidateInput(const OnValidateInput& validate);

    int CaretPosition() const { return m_editor.Caret(); }
    void SelectRange(int anchor, int caret);
    // The caret to either end, taking the selection along when `shift` is held.
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);
    // Shows the text, caret and placeholder as they stand now.
    void ForceLabelUpdate() { UpdateLabel(); }
    // Handles a key as if the player had pressed it.
    void ProcessEvent(const KeyInput& input);
    // Open while the field has the focus on a device with one.
    const Ref<TouchScreenKeyboard>& TouchKeyboard() const { return m_keyboard; }

    bool IsFocused() const { return m_focused; }
    // Whether the last edit ended with Escape, which takes it back.
    bool WasCanceled() const { return m_canceled; }
    virtual void ActivateInputField();
    virtual void DeactivateInputField();

    SelectionState CurrentState() const override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { m_drag = nullptr; }
    void OnSelect(EventData& event) override;
    void OnDeselect(EventData& event) override;
    void OnSubmit(EventData&) override { ActivateInputField(); }
    void OnUpdateSelected(EventData& event) override;
    void LateUpdate() override;
    void OnRectChanged() override { RequestRebuild(RebuildStep::AfterLayout); }
    void OnCanvasChanged() override { RequestRebuild(RebuildStep::AfterLayout); }
    void Rebuild(RebuildStep) override { UpdateLabel(); }
    LayoutSizes Measure(int axis) override;
    int LayoutPriority() const override { return 1; }

    static void Describe(Class<InputField, Selectable>& type);

    // Shown while there is no text.
    Ref<Graphic> placeholder;
    char16_t asteriskChar = '*';
    float caretBlinkRate = 0.85f;  // a second; 0 for a steady caret
    float caretWidth = 1;
    // Without a custom colour the caret has the text's.
    bool customCaretColor = false;
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    Color selectionColor{0.3f, 0.55f, 1, 0.4f};
    Ref<OnChangeEvent> onValueChanged = New<OnChangeEvent>();
    Ref<SubmitEvent> onEndEdit = New<SubmitEvent>();
    TouchScreenKeyboard::Kind keyboardType = TouchScreenKeyboard::Kind::Default;
    bool shouldHideMobileInput = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Paste(const std::string& text);
    // What the field's text becomes when the touch keyboard closes over a text.
    virtual std::string FromKeyboard(std::string text) { return text; }
    void UpdateLabel();
    // Makes a change in the editor, shows it, and raises the event if the text differs.
    void Edit(const std::function<void()>& change);

    TextEditor m_editor;

private:
    void FollowKeyboard();
    void Press(const KeyInput& input);
    void MoveCaretTo(Vector2 screenPoint, bool extend);
    Ref<Camera> EventCamera() const;
    std::u16string DisplayedText() const;
    void UpdateCaret();

    Ref<Text> m_label;
    ContentType m_contentType = ContentType::Standard;
    InputType m_inputType = InputType::Standard;
    OnValidateInput m_onValidateInput;

    TextViewport m_viewport;
    Ref<CaretGraphic> m_caret;
    Ref<PointerEvent> m_drag;
    Ref<TouchScreenKeyboard> m_keyboard;
    std::u16string m_composition;
    std::u16string m_textAtActivation;
    float m_blinkStart = 0;
    bool m_focused = false;
    bool m_canceled = false;
};

}  // namespace vorn
