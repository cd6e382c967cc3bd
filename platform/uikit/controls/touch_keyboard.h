// The phone's on-screen keyboard, simulated. A field opens it over its text; while it is visible the player's
// typing goes into it rather than into the field, Backspace takes back a character, Return closes it done and
// Escape cancelled. Whether the device has one is a switch, off on the desktop, where fields edit in place.
#pragma once

#include "base/types/class.h"
#include "host/input.h"

namespace vorn {

class TouchScreenKeyboard final : public Object {
public:
    // Up until it is closed: done, cancelled, or put aside for another field's.
    enum class State { Up, Done, Canceled, PutAside };
    // What the keys it shows are for.
    enum class Kind { Default, Ascii, Digits, Decimal, Phone, Email, Address, Search };

    static bool OnDevice() { return s_onDevice; }
    static void SetOnDevice(bool onDevice) { s_onDevice = onDevice; }
    // Closes the one that was open, which loses the focus.
    static Ref<TouchScreenKeyboard> Open(std::string text, Kind kind = Kind::Default, bool multiline = false,
                                         bool secure = false);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    bool Visible() const { return m_state == State::Up; }
    bool WasCanceled() const { return m_state == State::Canceled; }
    Kind GetKind() const { return m_kind; }
    void Close() { Stop(State::Done); }

    // One of the player's inputs, while it is visible.
    void Take(const InputEvent& input);

    static void Describe(Class<TouchScreenKeyboard>& type);

    // Whether the line above the keys that shows the text is left out.
    bool hidesTextLine = false;

private:
    void Stop(State state);

    static inline bool s_onDevice = false;
    static inline Ref<TouchScreenKeyboard> s_open;

    std::string m_text;
    Kind m_kind = Kind::Default;
    bool m_multiline = false;
    bool m_secure = false;
    State m_state = State::Up;
};

}  // namespace vorn
