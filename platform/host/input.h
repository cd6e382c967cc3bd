// Keys, the mouse, fingers and typed text. Whatever is sent takes effect at the start of the next frame, and
// positions are screen pixels from the bottom left.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "base/maths/vector.h"

namespace vorn {

// A key with a character has that character's ASCII code, in lower case: KeyCode{'a'}.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    UpArrow = 256,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
    F1,
    F12 = F1 + 11,
    // The numeric keypad's digits, apart from the digit row's.
    Keypad0,
    Keypad9 = Keypad0 + 9,
};

// A key that is held goes down again and again.
struct KeyInput {
    KeyCode key = KeyCode::None;
    bool down = true;
    // Input fills these in, from the keys that are held at that moment.
    bool shift = false, control = false, alt = false;
};

enum class PointerPhase { Down, Move, Up, Cancel };

// Fingers count from 0. The mouse's buttons are -1, -2 and -3, and it moves as -1, pressed or not.
struct PointerInput {
    static constexpr int kMouse = -1, kRightButton = -2, kMiddleButton = -3;

    int id = kMouse;
    PointerPhase phase = PointerPhase::Move;
    Vector2 position;
};

struct WheelInput {
    Vector2 notches;
};

struct TypedInput {
    std::string text;
};

// What the input method has put together so far. It ends with an empty one, or with typed text.
struct CompositionInput {
    std::string text;
};

using InputEvent = std::variant<KeyInput, PointerInput, WheelInput, TypedInput, CompositionInput>;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    static void Describe(Class<Touch>& type);

    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position, deltaPosition;
};

class Input {
public:
    Input() = delete;

    static void Send(InputEvent event);
    // This frame's, in the order they happened.
    static std::span<const InputEvent> Events();

    // Held; gone down in this frame; come up in this frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    // -1, 0 or 1 from the keys that are held: "Horizontal" is the right arrow or D against the left arrow or
    // A, "Vertical" the up arrow or W against the down arrow or S. Throws for any other name.
    static float GetAxis(std::string_view name);

    // Buttons 0 to 2: left, right, middle. Finger 0 is button 0 too, and moves the position.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();

    // A finger stays for the frame in which it is lifted.
    static std::span<const Touch> Touches();

    // What was typed in this frame.
    static const std::string& TypedText();
    static const std::string& Composition();
    // The input method shows its choices near the caret, and drops its composition when there is none.
    static std::optional<Vector2> TextCaret();
    static void SetTextCaret(std::optional<Vector2> position);

    static void Describe(Class<Input>& type);
};

}  // namespace vorn
