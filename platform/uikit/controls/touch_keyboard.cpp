/*
 * Keeps the text of a simulated keyboard and edits it from the player's input. Open makes a
 * keyboard and holds it in s_open, so at most one is up. Take then changes its text until Stop
 * gives it a final state, after which input has no effect.
 */
#include "uikit/controls/touch_keyboard.h"

#include "base/text.h"

namespace vorn {

Ref<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, Kind kind, bool multiline, bool secure) {
    // The old keyboard must stop before s_open is replaced; its state becomes PutAside, so its
    // owner can tell this from Done or Canceled.
    if (s_open) s_open->Stop(State::PutAside);
    const auto keyboard = New<TouchScreenKeyboard>();
    keyboard->m_text = std::move(text);
    keyboard->m_kind = kind;
    keyboard->m_multiline = multiline;
    keyboard->m_secure = secure;
    return s_open = keyboard;
}

void TouchScreenKeyboard::Take(const InputEvent& input) {
    if (!Visible()) return;
    if (const auto* typed = std::get_if<TypedInput>(&input)) {
        m_text += typed->text;
        return;
    }
    const auto* key = std::get_if<KeyInput>(&input);
    if (!key || !key->down) return;
    if (key->key == KeyCode::Escape) return Stop(State::Canceled);
    // In a multiline keyboard Shift+Return falls through to the next line and adds a line break.
    if (key->key == KeyCode::Return && !(m_multiline && key->shift)) return Stop(State::Done);
    if (key->key == KeyCode::Return) m_text += '\n';
    if (key->key == KeyCode::Backspace && !m_text.empty()) {
        // Works in UTF-16 so that a surrogate pair goes as one. "a" and U+1F600 are the units 0061
        // D83D DE00: the first pop takes DE00, the second the D83D left over, and "a" remains.
        std::u16string units = ToUtf16(m_text);
        units.pop_back();
        if (!units.empty() && IsHighSurrogate(units.back())) units.pop_back();
        m_text = ToUtf8(units);
    }
}

void TouchScreenKeyboard::Stop(State state) {
    // The first ending stands: a Close after Escape leaves the state Canceled.
    if (!Visible()) return;
    m_state = state;
    if (s_open.Get() == this) s_open = nullptr;
}

// The visible, wasCanceled and kind properties have no setter; Close is the one described way to
// end the keyboard.
void TouchScreenKeyboard::Describe(Class<TouchScreenKeyboard>& type) {
    type.Variable("onDevice", &TouchScreenKeyboard::OnDevice, &TouchScreenKeyboard::SetOnDevice)
        .Property("text", &TouchScreenKeyboard::Text, &TouchScreenKeyboard::SetText)
        .Property("visible", &TouchScreenKeyboard::Visible)
        .Property("wasCanceled", &TouchScreenKeyboard::WasCanceled)
        .Property("kind", &TouchScreenKeyboard::GetKind)
        .Field("hidesTextLine", &TouchScreenKeyboard::hidesTextLine)
        .Method("Close", &TouchScreenKeyboard::Close);
}

using KeyboardKind = TouchScreenKeyboard::Kind;
const Described<TouchScreenKeyboard> kTouchScreenKeyboard("Engine.TouchScreenKeyboard");
const DescribedEnum<KeyboardKind> kKind("Engine.TouchScreenKeyboard.Kind",
                                        {{"Default", KeyboardKind::Default},
                                         {"Ascii", KeyboardKind::Ascii},
                                         {"Digits", KeyboardKind::Digits},
                                         {"Decimal", KeyboardKind::Decimal},
                                         {"Phone", KeyboardKind::Phone},
                                         {"Email", KeyboardKind::Email},
                                         {"Address", KeyboardKind::Address},
                                         {"Search", KeyboardKind::Search}});

}  // namespace vorn
