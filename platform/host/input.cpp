#include "host/input.h"

#include <bitset>

#include "base/immortal.h"
#include "base/text.h"
#include "base/types/class.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

// Keys or buttons. A number that is none of them is never held.
class Switches {
public:
    void BeginFrame() { m_pressed = m_released = {}; }

    void Set(int index, bool down) {
        if (!Exists(index) || m_held[index] == down) return;
        m_held[index] = down;
        (down ? m_pressed : m_released).set(index);
    }

    bool Held(int index) const { return Exists(index) && m_held[index]; }
    bool Pressed(int index) const { return Exists(index) && m_pressed[index]; }
    bool Released(int index) const { return Exists(index) && m_released[index]; }
    bool AnyPressed() const { return m_pressed.any(); }

private:
    static constexpr int kCount = static_cast<int>(KeyCode::Keypad9) + 1;

    static bool Exists(int index) { return index >= 0 && index < kCount; }

    std::bitset<kCount> m_held, m_pressed, m_released;
};

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

struct InputState {
    void BeginFrame() {
        keys.BeginFrame();
        buttons.BeginFrame();
        scroll = {};
        typed.clear();
        std::erase_if(touches, IsLifted);
        for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};

        events.clear();
        events.swap(sent);
        for (InputEvent& event : events) std::visit([this](auto& input) { Apply(input); }, event);
    }

    void Apply(KeyInput& input) {
        keys.Set(static_cast<int>(input.key), input.down);
        input.shift = Input::GetKey(KeyCode::Shift);
        input.control = Input::GetKey(KeyCode::Control);
        input.alt = Input::GetKey(KeyCode::Alt);
    }

    void Apply(const PointerInput& input) {
        if (input.id >= 0) ApplyToFinger(input);
        if (input.id > 0) return;
        mouse = input.position;
        if (input.phase == PointerPhase::Move) return;
        buttons.Set(input.id == 0 ? 0 : -(input.id + 1), input.phase == PointerPhase::Down);
    }

    void ApplyToFinger(const PointerInput& input) {
        const auto touch = std::ranges::find_if(
            touches, [&](const Touch& held) { return held.fingerId == input.id && !IsLifted(held); });
        if (touch == touches.end()) {
            if (input.phase == PointerPhase::Down) {
                touches.push_back({input.id, TouchPhase::Began, input.position});
            }
            return;
        }
        touch->deltaPosition += input.position - std::exchange(touch->position, input.position);
        if (input.phase == PointerPhase::Up) {
            touch->phase = TouchPhase::Ended;
        } else if (input.phase == PointerPhase::Cancel) {
            touch->phase = TouchPhase::Cancelled;
        } else if (touch->phase == TouchPhase::Stationary) {
            touch->phase = TouchPhase::Moved;
        }
    }

    void Apply(const WheelInput& input) { scroll += input.notches; }
    void Apply(const CompositionInput& input) { composition = input.text; }
    void Apply(const TypedInput& input) {
        typed += input.text;
        composition.clear();
    }

    std::vector<InputEvent> sent, events;
    Switches keys, buttons;
    Vector2 mouse, scroll;
    std::vector<Touch> touches;
    std::string typed, composition;
    std::optional<Vector2> caret;
};

InputState& State() {
    return Global<InputState>();
}

const Touch& TouchAt(int index) {
    if (index < 0 || index >= std::ssize(State().touches)) throw Error("there is no touch {}", index);
    return State().touches[index];
}

// The letters, the digits and the function keys are named by rule.
void DescribeKeyCodes() {
    using enum KeyCode;
    constexpr std::pair<const char*, KeyCode> kNamed[] = {{"None", None},
                                                          {"Backspace", Backspace},
                                                          {"Tab", Tab},
                                                          {"Return", Return},
                                                          {"Escape", Escape},
                                                          {"Space", Space},
                                                          {"Delete", Delete},
                                                          {"UpArrow", UpArrow},
                                                          {"DownArrow", DownArrow},
                                                          {"RightArrow", RightArrow},
                                                          {"LeftArrow", LeftArrow},
                                                          {"Insert", Insert},
                                                          {"Home", Home},
                                                          {"End", End},
                                                          {"PageUp", PageUp},
                                                          {"PageDown", PageDown},
                                                          {"Shift", Shift},
                                                          {"Control", Control},
                                                          {"Alt", Alt}};
    std::vector<Type::EnumValue> values;
    for (const auto& [name, key] : kNamed) values.push_back({name, static_cast<int>(key)});
    for (char key = 'a'; key <= 'z'; ++key) values.push_back({ToUpper({&key, 1}), key});
    for (char key = '0'; key <= '9'; ++key) values.push_back({fmt::format("Digit{}", key), key});
    for (int row = 0; row < 12; ++row) {
        values.push_back({fmt::format("F{}", row + 1), static_cast<int>(F1) + row});
    }
    for (int digit = 0; digit < 10; ++digit) {
        values.push_back({fmt::format("Keypad{}", digit), static_cast<int>(Keypad0) + digit});
    }

    TypeBuilder builder(TypeOf<KeyCode>());
    builder.SetName("Engine.KeyCode");
    builder.SetEnumValues(std::move(values));
}

const bool kKeyCode = (DescribeKeyCodes(), true);
const bool kHooked = (
    FrameLoop::At(Slot::Devices) += [] { State().BeginFrame(); }, true);

}  // namespace

void Input::Send(InputEvent event) {
    State().sent.push_back(std::move(event));
}

std::span<const InputEvent> Input::Events() {
    return State().events;
}

bool Input::GetKey(KeyCode key) {
    return State().keys.Held(static_cast<int>(key));
}

bool Input::GetKeyDown(KeyCode key) {
    return State().keys.Pressed(static_cast<int>(key));
}

bool Input::GetKeyUp(KeyCode key) {
    return State().keys.Released(static_cast<int>(key));
}

bool Input::AnyKeyDown() {
    return State().keys.AnyPressed();
}

float Input::GetAxis(std::string_view name) {
    const auto between = [](KeyCode lowArrow, char low, KeyCode highArrow, char high) {
        const bool down = GetKey(lowArrow) || GetKey(KeyCode{low});
        const bool up = GetKey(highArrow) || GetKey(KeyCode{high});
        return static_cast<float>(up) - static_cast<float>(down);
    };
    if (name == "Horizontal") return between(KeyCode::LeftArrow, 'a', KeyCode::RightArrow, 'd');
    if (name == "Vertical") return between(KeyCode::DownArrow, 's', KeyCode::UpArrow, 'w');
    throw Error("there is no axis \"{}\"", name);
}

bool Input::GetMouseButton(int button) {
    return State().buttons.Held(button);
}

bool Input::GetMouseButtonDown(int button) {
    return State().buttons.Pressed(button);
}

bool Input::GetMouseButtonUp(int button) {
    return State().buttons.Released(button);
}

Vector2 Input::MousePosition() {
    return State().mouse;
}

Vector2 Input::MouseScrollDelta() {
    return State().scroll;
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}

const std::string& Input::TypedText() {
    return State().typed;
}

const std::string& Input::Composition() {
    return State().composition;
}

std::optional<Vector2> Input::TextCaret() {
    return State().caret;
}

void Input::SetTextCaret(std::optional<Vector2> position) {
    State().caret = position;
    if (!position) State().composition.clear();
}

void Touch::Describe(Class<Touch>& type) {
    type.ReadOnly("fingerId", &Touch::fingerId)
        .ReadOnly("phase", &Touch::phase)
        .ReadOnly("position", &Touch::position)
        .ReadOnly("deltaPosition", &Touch::deltaPosition);
}

void Input::Describe(Class<Input>& type) {
    type.Function("GetKey", &GetKey, Names("key"))
        .Function("GetKeyDown", &GetKeyDown, Names("key"))
        .Function("GetKeyUp", &GetKeyUp, Names("key"))
        .Function("GetMouseButton", &GetMouseButton,
                  Names("button: 0 the left one, 1 the right one, 2 the middle one"))
        .Function("GetMouseButtonDown", &GetMouseButtonDown,
                  Names("button: 0 the left one, 1 the right one, 2 the middle one"))
        .Function("GetMouseButtonUp", &GetMouseButtonUp,
                  Names("button: 0 the left one, 1 the right one, 2 the middle one"))
        .Function("GetTouch", &TouchAt, Names("index"))
        .Variable("anyKeyDown", &AnyKeyDown)
        .Variable("mousePosition", &MousePosition)
        .Variable("mouseScrollDelta", &MouseScrollDelta)
        .Variable("touchCount", [] { return static_cast<int>(Touches().size()); })
        .Variable("typedText", &TypedText)
        .Variable("composition", &Composition);
}

const Described<Input> kInput("Engine.Input");
const Described<Touch> kTouch("Engine.Touch");
const DescribedEnum<TouchPhase> kTouchPhase("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                                                  {"Moved", TouchPhase::Moved},
                                                                  {"Stationary", TouchPhase::Stationary},
                                                                  {"Ended", TouchPhase::Ended},
                                                                  {"Cancelled", TouchPhase::Cancelled}});

}  // namespace vorn
