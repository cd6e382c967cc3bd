/*
 * Joins a text editor to the event system, the label, the caret and the touch keyboard. Typing,
 * pasting and caret moves pass through Edit, which refreshes the label and raises onValueChanged
 * if the text came out different. ActivateInputField begins the focus and DeactivateInputField
 * ends it; in between OnUpdateSelected hands on the input, and LateUpdate follows the drag or the
 * keyboard and draws the caret. Listeners run in the midst of this and may end the focus, so
 * m_focused is read again between events.
 */
#include "uikit/controls/input_field.h"

#include "base/game_time.h"
#include "base/text.h"
#include "host/clipboard.h"
#include "uikit/canvas/canvas.h"

namespace vorn {
namespace {

using ContentType = InputField::ContentType;
using InputType = InputField::InputType;

std::pair<InputType, CharacterValidation> RulesOf(ContentType type) {
    switch (type) {
        case ContentType::Autocorrected: return {InputType::AutoCorrect, CharacterValidation::None};
        case ContentType::IntegerNumber: return {InputType::Standard, CharacterValidation::Integer};
        case ContentType::DecimalNumber: return {InputType::Standard, CharacterValidation::Decimal};
        case ContentType::Alphanumeric: return {InputType::Standard, CharacterValidation::Alphanumeric};
        case ContentType::Name: return {InputType::Standard, CharacterValidation::Name};
        case ContentType::EmailAddress: return {InputType::Standard, CharacterValidation::EmailAddress};
        case ContentType::Password: return {InputType::Password, CharacterValidation::None};
        case ContentType::Pin: return {InputType::Password, CharacterValidation::Integer};
        // Standard ends up here; Custom does not, because SetContentType keeps the present rules
        // for it.
        default: return {InputType::Standard, CharacterValidation::None};
    }
}

}  // namespace

std::string InputField::GetText() const {
    return ToUtf8(m_editor.Text());
}

void InputField::SetText(std::string_view text) {
    // A template only stores the text: it bypasses Edit, so no label is refreshed and no event is
    // raised.
    if (IsOnTemplate()) return m_editor.SetRawText(ToUtf16(text));
    Edit([&] { m_editor.SetText(ToUtf16(text)); });
}

void InputField::SetTextComponent(const Ref<Text>& label) {
    if (!Assign(m_label, label)) return;
    // The caret was made over the old label. UpdateCaret creates another over the new one when it
    // next runs.
    if (m_caret) std::exchange(m_caret, nullptr)->GetSceneObject().Destroy();
    UpdateLabel();
}

void InputField::SetContentType(ContentType type) {
    // Both setters turn the content type to Custom when they change something, so the type itself
    // is written last. Going from Standard to Pin, for instance, changes the validation and the
    // input type, passes through Custom, and ends as Pin.
    if (type != ContentType::Custom) {
        SetCharacterValidation(RulesOf(type).second);
        SetInputType(RulesOf(type).first);
    }
    m_contentType = type;
}

void InputField::SetInputType(InputType type) {
    // A rule changed on its own may no longer match the named content type, so that becomes
    // Custom.
    if (Assign(m_inputType, type)) m_contentType = ContentType::Custom;
    m_editor.secret = type == InputType::Password;
    UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation validation) {
    if (Assign(m_editor.validation, validation)) m_contentType = ContentType::Custom;
}

void InputField::SetLineType(LineType type) {
    if (Assign(m_editor.lineType, type)) UpdateLabel();
}

void InputField::SetOnValidateInput(const OnValidateInput& validate) {
    // The callback is kept as given, for the property to return, while the editor gets a wrapper
    // that converts the text to UTF-8. The position is passed on unconverted, and so counts UTF-16
    // units: after a single "é" it is 1, though the UTF-8 text has two bytes.
    m_onValidateInput = validate;
    m_editor.validator = nullptr;
    if (!validate) return;
    m_editor.validator = [validate](const std::u16string& text, int position, char16_t character) {
        return validate(ToUtf8(text), position, character);
    };
}

void InputField::SelectRange(int anchor, int caret) {
    Edit([&] { m_editor.Select(anchor, caret); });
}

void InputField::MoveTextStart(bool shift) {
    Edit([&] { m_editor.MoveCaret(0, shift); });
}

void InputField::MoveTextEnd(bool shift) {
    Edit([&] { m_editor.MoveCaret(m_editor.Length(), shift); });
}

void InputField::ProcessEvent(const KeyInput& input) {
    // A visible touch keyboard owns the text, so the key goes there and comes back through
    // FollowKeyboard. Otherwise the editor takes it directly.
    if (m_keyboard && m_keyboard->Visible()) return m_keyboard->Take(input);
    Press(input);
}

// A touch keyboard takes the typing, so the caret waits at the end; in place, everything is selected to be
// typed over.
void InputField::ActivateInputField() {
    if (m_focused || !TakesInput() || !m_label) return;
    // Set before Select below, which can lead back here through OnSelect; the check above then
    // ends the second call.
    m_focused = true;
    m_canceled = false;
    // DeactivateInputField puts this text back if the editing is cancelled.
    m_textAtActivation = m_editor.Text();
    if (TouchScreenKeyboard::OnDevice()) {
        m_keyboard = TouchScreenKeyboard::Open(GetText(), keyboardType, IsMultiLine(), m_editor.secret);
        m_keyboard->hidesTextLine = shouldHideMobileInput;
        SelectRange(m_editor.Length(), m_editor.Length());
    } else {
        SelectRange(0, m_editor.Length());
    }
    Select();
    // CurrentState depends on m_focused, so the look has to be brought up to date, here and when
    // the focus ends.
    RefreshState();
}

void InputField::DeactivateInputField() {
    // Clearing the flag first makes a repeated call return at once. Several ways lead here, among
    // them a deselect, a disable and a submit, and one can set off another.
    if (!std::exchange(m_focused, false)) return;
    m_drag = nullptr;
    // Text still being composed was never in the editor, so it is dropped and not committed.
    m_composition.clear();
    Input::SetTextCaret(std::nullopt);
    if (m_caret) std::exchange(m_caret, nullptr)->GetSceneObject().Destroy();
    RefreshState();
    if (m_keyboard) std::exchange(m_keyboard, nullptr)->Close();
    // Restoring the text and moving the caret share one Edit, so onValueChanged is raised at most
    // once, and only if the cancel really changes the text.
    Edit([&] {
        if (m_canceled) m_editor.SetRawText(m_textAtActivation);
        m_editor.MoveCaret(0);
    });
    // Comes last, when the text is final and the field is out of focus, so a listener may activate
    // it again.
    Raise(onEndEdit, GetText());
}

SelectionState InputField::CurrentState() const {
    // While it has the focus the field looks selected, whatever the pointer does; without focus or
    // interaction the base class decides.
    return m_focused && IsInteractable() ? SelectionState::Selected : Selectable::CurrentState();
}

// The press that gives it the focus leaves all of the text selected.
void InputField::OnPointerDown(PointerEvent& event) {
    // The focus is read before the base class handles the press, so a focus gained through this
    // very press does not move the caret.
    if (event.IsPrimary() && m_focused) MoveCaretTo(event.position, Input::GetKey(KeyCode::Shift));
    Selectable::OnPointerDown(event);
}

void InputField::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary()) ActivateInputField();
}

void InputField::OnDrag(PointerEvent& event) {
    // Only the first call of a drag gets past this. From then on LateUpdate extends the selection
    // from the position in m_drag.
    if (!event.IsPrimary() || !m_focused || m_drag) return;
    m_drag = event;
    // The selection is anchored where the pointer went down, not where the drag was noticed, so
    // the stretch between the two is included.
    MoveCaretTo(event.pressPosition, false);
}

void InputField::OnSelect(EventData& event) {
    Selectable::OnSelect(event);
    ActivateInputField();
}

void InputField::OnDeselect(EventData& event) {
    Selectable::OnDeselect(event);
    DeactivateInputField();
}

void InputField::OnUpdateSelected(EventData& event) {
    if (!m_focused) return;
    // Marks the event as taken, so that its sender can leave the same input alone.
    event.used = true;
    for (const InputEvent& input : Input::Events()) {
        // An earlier event of this frame may have ended the focus, by a submit or through a
        // listener; the rest is then not for this field.
        if (!m_focused) return;
        // With a touch keyboard the input changes the keyboard's text, and FollowKeyboard copies
        // that into the field later.
        if (m_keyboard) {
            m_keyboard->Take(input);
            continue;
        }
        if (const auto* key = std::get_if<KeyInput>(&input)) {
            // While the input method composes, the keys are its own.
            if (key->down && m_composition.empty()) Press(*key);
        } else if (const auto* typed = std::get_if<TypedInput>(&input)) {
            // The typed text takes the place of the composition. If that were still there, the
            // label would show both.
            m_composition.clear();
            Edit([&] { m_editor.Type(ToUtf16(typed->text)); });
        } else if (const auto* composed = std::get_if<CompositionInput>(&input);
                   composed && !m_editor.readOnly) {
            // The composition is not part of the editor's text, so this refreshes the label and
            // the blink but raises no onValueChanged.
            Edit([&] { m_composition = ToUtf16(composed->text); });
        }
    }
}

void InputField::LateUpdate() {
    if (!m_focused) return;
    // The label may have gone, or interaction may have been switched off, since the focus began.
    if (!m_label || !IsInteractable()) return DeactivateInputField();
    // Each frame, so that a pointer that rests beyond the edge keeps the text scrolling.
    if (m_keyboard) return FollowKeyboard();
    if (m_drag) MoveCaretTo(m_drag->position, true);
    if (m_focused) UpdateCaret();
}

// While the keyboard is up the field shows what it holds; once it is down, the text is set as typed, unless
// it was cancelled.
void InputField::FollowKeyboard() {
    if (m_keyboard->Visible()) {
        // Without the comparison each frame would run an Edit and send the caret to the end, even
        // with nothing typed.
        if (m_editor.readOnly || ToUtf16(m_keyboard->Text()) == m_editor.Text()) return;
        Edit([&] {
            m_editor.SetText(ToUtf16(m_keyboard->Text()));
            m_editor.MoveCaret(m_editor.Length());
        });
        return;
    }
    // The text is set before the focus ends, so that onEndEdit reports it. After a cancel,
    // DeactivateInputField replaces it with the text from the activation.
    if (!m_editor.readOnly) SetText(FromKeyboard(m_keyboard->Text()));
    if (m_keyboard->WasCanceled()) m_canceled = true;
    DeactivateInputField();
}

LayoutSizes InputField::Measure(int axis) {
    if (!m_label) return {};
    const TextSettings settings = m_label->GenerationSettings(m_label->GetRectTransform().GetRect().Size());
    // The shown text is measured, not the real one, so a secret field is sized by its mask
    // characters and a composition counts as well.
    const std::string text = ToUtf8(DisplayedText());
    TextGenerator& generator = m_label->Generator();
    const float pixels =
        axis == 0 ? generator.PreferredWidth(text, settings) : generator.PreferredHeight(text, settings);
    // The generator measures in pixels: 60 pixels at 2 per unit make a preferred size of 30.
    return {.min = 0, .preferred = pixels / m_label->PixelsPerUnit()};
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // What fits in the label depends on the size of its rectangle, so the field waits until the
    // layout is done.
    RequestRebuild(RebuildStep::AfterLayout);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Paste(const std::string& text) {
    // Goes the same way as typed text, in a single Edit, so that listeners hear of a paste once
    // and not for each character.
    Edit([&] { m_editor.Type(ToUtf16(text)); });
}

void InputField::UpdateLabel() {
    if (IsOnTemplate()) return;
    const std::u16string text = DisplayedText();
    if (m_label) {
        // DisplayedText puts the composition in at the caret, so the place to keep in view is
        // behind it: a caret at 3 with two composed units gives 5.
        m_viewport.Show(*m_label, text, m_editor.Caret() + static_cast<int>(m_composition.size()),
                        IsMultiLine());
    }
    // Decided by the shown text, so the placeholder disappears as soon as a composition begins.
    if (placeholder) placeholder->SetEnabled(text.empty());
}

void InputField::Edit(const std::function<void()>& change) {
    // A copy, to compare with after the change. A caret move or a refused character leaves the
    // text equal and raises nothing, and several steps within one change raise a single event.
    const std::u16string before = m_editor.Text();
    change();
    // The blink starts over, so the caret is lit right after each edit.
    m_blinkStart = Time::UnscaledNow();
    UpdateLabel();
    if (m_editor.Text() == before) return;
    Layout::MarkForRebuild(GetRectTransform());
    // Raised last, with the label already refreshed, because a listener may set the text again and
    // so run a nested Edit.
    Raise(onValueChanged, GetText());
}

void InputField::Press(const KeyInput& input) {
    using Request = TextEditor::Request;
    Request request = Request::None;
    // The editor handles what it can alone and returns a request for what needs the clipboard, the
    // label or the focus. The request is met after this Edit, so that each following step can run
    // its own.
    Edit([&] { request = m_editor.Press(input); });

    if (request == Request::Paste) {
        Paste(Clipboard::Text());
    } else if (request == Request::Submit || request == Request::Cancel) {
        // Written first, because DeactivateInputField reads it to decide whether to restore the
        // text.
        m_canceled = request == Request::Cancel;
        DeactivateInputField();
    } else if (request != Request::None && m_label) {
        // The remaining requests move by a line, up for LineUp and otherwise down. Where lines
        // break is known from the label's layout, so the viewport finds the position; shift
        // extends the selection to it.
        const int position =
            m_viewport.PositionLinesAway(m_editor.Caret(), request == Request::LineUp ? -1 : 1);
        Edit([&] { m_editor.MoveCaret(position, input.shift); });
    }
}

void InputField::MoveCaretTo(Vector2 screenPoint, bool extend) {
    // While composing, the label holds characters that the editor does not, so a position found in
    // the label would not fit the editor's text.
    if (!m_label || !m_composition.empty()) return;
    const std::optional<Vector2> point =
        m_label->GetRectTransform().LocalPointFromScreen(screenPoint, EventCamera());
    // A screen point with no counterpart on the label leaves the caret where it is.
    if (point) Edit([&] { m_editor.MoveCaret(m_viewport.PositionAt(*point), extend); });
}

Ref<Camera> InputField::EventCamera() const {
    const Ref<Canvas> canvas = Canvas::Around(GetSceneObject());
    return canvas ? canvas->EventCamera() : nullptr;
}

std::u16string InputField::DisplayedText() const {
    // Built on a copy, so the editor's text stays untouched: "abcd" with the caret at 2 and "x"
    // being composed shows as "abxcd".
    std::u16string text = std::u16string(m_editor.Text()).insert(m_editor.Caret(), m_composition);
    // Masked after the insertion, so the composition is hidden too. Each UTF-16 unit becomes one
    // mask character, which keeps the positions in the label and the editor equal.
    if (m_editor.secret) std::ranges::fill(text, asteriskChar);
    return text;
}

void InputField::UpdateCaret() {
    // Made when first needed, as both the end of the focus and a change of label destroy it.
    if (!m_caret) m_caret = CaretGraphic::CreateOver(*m_label);
    const Rect caret =
        m_viewport.CaretRect(m_editor.Caret() + static_cast<int>(m_composition.size()), caretWidth);
    // The editor's selection positions leave out the composition, so during one only the caret is
    // drawn.
    if (m_editor.HasSelection() && m_composition.empty()) {
        m_caret->SetColor(selectionColor);
        m_caret->SetRects(m_viewport.RangeRects(m_editor.SelectionStart(), m_editor.SelectionEnd()));
    } else {
        // Lit for the first half of each cycle. At a rate of 2 the caret is lit after 0.2 seconds
        // (0.4) and dark after 0.3 (0.6); at a rate of 0 it stays lit.
        const bool lit = Repeat((Time::UnscaledNow() - m_blinkStart) * caretBlinkRate, 1) < 0.5f;
        m_caret->SetColor(customCaretColor ? caretColor : m_label->GetColor());
        // An empty list of rectangles hides the caret and keeps its graphic for the next half.
        m_caret->SetRects(lit ? std::vector{caret} : std::vector<Rect>());
    }

    // Reported in the dark half too, since the place of the caret does not depend on the blink.
    const Vector3 foot = m_label->GetTransform().TransformPoint(ToVector3(caret.Min()));
    Input::SetTextCaret(RectTransform::WorldToScreenPoint(foot, EventCamera()));
}

// Writing caretPosition passes the same place for both ends and so collapses the selection, while
// writing the anchor or the focus position keeps the other end. OnBeginDrag is bound to OnDrag,
// whose first call starts the drag.
void InputField::Describe(Class<InputField, Selectable>& type) {
    type.Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Method("SelectRange", &InputField::SelectRange, Names("anchor", "caret"))
        .Property("text", &InputField::GetText, &InputField::SetText, Stored)
        .Property("textComponent", &InputField::TextComponent, &InputField::SetTextComponent, Stored)
        .Field("placeholder", &InputField::placeholder, Stored)
        .Property("contentType", &InputField::GetContentType, &InputField::SetContentType, Stored)
        .Property(
            "inputType", [](InputField& self) { return self.m_inputType; }, &InputField::SetInputType, Stored)
        .Property(
            "characterValidation", [](InputField& self) { return self.m_editor.validation; },
            &InputField::SetCharacterValidation, Stored)
        .Property(
            "lineType", [](InputField& self) { return self.m_editor.lineType; }, &InputField::SetLineType,
            Stored)
        .Property(
            "characterLimit", [](InputField& self) { return self.m_editor.characterLimit; },
            &InputField::SetCharacterLimit, Stored)
        .Property(
            "readOnly", [](InputField& self) { return self.m_editor.readOnly; }, &InputField::SetReadOnly,
            Stored)
        .Field("asteriskChar", &InputField::asteriskChar, Stored)
        .Field("caretBlinkRate", &InputField::caretBlinkRate, Stored)
        .Field("caretWidth", &InputField::caretWidth, Stored)
        .Field("customCaretColor", &InputField::customCaretColor, Stored)
        .Field("caretColor", &InputField::caretColor, Stored)
        .Field("selectionColor", &InputField::selectionColor, Stored)
        .Field("onValueChanged", &InputField::onValueChanged, Stored)
        .Field("onEndEdit", &InputField::onEndEdit, Stored)
        .Property(
            "onValidateInput", [](InputField& self) { return self.m_onValidateInput; },
            &InputField::SetOnValidateInput)
        .Property("caretPosition", &InputField::CaretPosition,
                  [](InputField& self, int position) { self.SelectRange(position, position); })
        .Property(
            "selectionAnchorPosition", [](InputField& self) { return self.m_editor.Anchor(); },
            [](InputField& self, int anchor) { self.SelectRange(anchor, self.m_editor.Caret()); })
        .Property(
            "selectionFocusPosition", [](InputField& self) { return self.m_editor.Caret(); },
            [](InputField& self, int caret) { self.SelectRange(self.m_editor.Anchor(), caret); })
        .Method("MoveTextStart", &InputField::MoveTextStart, Names("shift"))
        .Method("MoveTextEnd", &InputField::MoveTextEnd, Names("shift"))
        .Method("ForceLabelUpdate", &InputField::ForceLabelUpdate)
        .Method(
            "ProcessEvent",
            [](InputField& self, int keyCode, bool shift, bool control, bool alt) {
                // Passes through the public method, so a visible touch keyboard gets this key as
                // well.
                self.ProcessEvent(
                    {.key = static_cast<KeyCode>(keyCode), .shift = shift, .control = control, .alt = alt});
            },
            Names("keyCode", "shift", "control", "alt"), Defaults(false, false, false))
        .Method("OnBeginDrag", &InputField::OnDrag, Names("pointerEvent"))
        .Method("OnDrag", &InputField::OnDrag, Names("pointerEvent"))
        .Method("OnEndDrag", &InputField::OnEndDrag, Names("pointerEvent"))
        .Method("OnPointerDown", &InputField::OnPointerDown, Names("pointerEvent"))
        .Method("OnPointerClick", &InputField::OnPointerClick, Names("pointerEvent"))
        .Method("OnUpdateSelected", &InputField::OnUpdateSelected, Names("eventData"))
        .Method("OnSelect", &InputField::OnSelect, Names("eventData"))
        .Method("OnDeselect", &InputField::OnDeselect, Names("eventData"))
        .Method("OnSubmit", &InputField::OnSubmit, Names("eventData"))
        .Method("Rebuild", [](InputField& self) { self.Rebuild(RebuildStep::AfterLayout); })
        // The label is laid out by its own text; the field has nothing to do at these steps.
        .Method("LayoutComplete", [](InputField&) {})
        .Method("GraphicUpdateComplete", [](InputField&) {})
        .Method("CalculateLayoutInputHorizontal", [](InputField&) {})
        .Method("CalculateLayoutInputVertical", [](InputField&) {})
        .Property("minWidth", [](InputField&) { return 0.0f; })
        .Property("preferredWidth", [](InputField& self) { return self.Measure(0).preferred; })
        .Property("flexibleWidth", [](InputField&) { return -1.0f; })
        .Property("minHeight", [](InputField&) { return 0.0f; })
        .Property("preferredHeight", [](InputField& self) { return self.Measure(1).preferred; })
        .Property("flexibleHeight", [](InputField&) { return -1.0f; })
        .Property("layoutPriority", &InputField::LayoutPriority)
        .Property("touchScreenKeyboard", &InputField::TouchKeyboard)
        .Field("keyboardType", &InputField::keyboardType, Stored)
        .Field("shouldHideMobileInput", &InputField::shouldHideMobileInput, Stored)
        .Property("multiLine", &InputField::IsMultiLine)
        .Property("isFocused", &InputField::IsFocused)
        .Property("wasCanceled", &InputField::WasCanceled);
}

const Described<InputField> kInputField("Engine.UI.InputField");
const Described<InputField::SubmitEvent> kSubmitEvent("Engine.UI.InputField.SubmitEvent");
const Described<InputField::OnChangeEvent> kOnChangeEvent("Engine.UI.InputField.OnChangeEvent");
const DescribedEnum<ContentType> kContentType("Engine.UI.InputField.ContentType",
                                              {{"Standard", ContentType::Standard},
                                               {"Autocorrected", ContentType::Autocorrected},
                                               {"IntegerNumber", ContentType::IntegerNumber},
                                               {"DecimalNumber", ContentType::DecimalNumber},
                                               {"Alphanumeric", ContentType::Alphanumeric},
                                               {"Name", ContentType::Name},
                                               {"EmailAddress", ContentType::EmailAddress},
                                               {"Password", ContentType::Password},
                                               {"Pin", ContentType::Pin},
                                               {"Custom", ContentType::Custom}});
const DescribedEnum<InputType> kInputType("Engine.UI.InputField.InputType",
                                          {{"Standard", InputType::Standard},
                                           {"AutoCorrect", InputType::AutoCorrect},
                                           {"Password", InputType::Password}});

}  // namespace vorn
