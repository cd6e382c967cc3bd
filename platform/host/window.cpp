/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into calls on Input,
 * Screen, FrameLoop and Application. Poll first tells SDL the game's sleep setting and caret, then
 * drains the event queue through Handle. Handle translates the plain events itself and leaves
 * window changes, buttons and fingers to helpers. The constructor relies on the order of the
 * members: video system, window, context.
 */
#include "host/window.h"

#include <SDL.h>
#include <sanitizer/lsan_interface.h>

#include "base/game_time.h"
#include "host/application.h"
#include "host/input.h"
#include "host/preferences.h"
#include "host/screen.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

// Hands a truthy result through, so that it can wrap calls in member initialisers. A null pointer
// and false both count as failure.
template <class Result>
Result Checked(Result result) {
    if (!result) throw Error("cannot open a window: {}", SDL_GetError());
    return result;
}

SDL_Window* CreateWindow(const std::string& title) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                            Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
}

KeyCode KeyOf(SDL_Keycode key) {
    // SDL numbers F1 to F12 in a row, as KeyCode does: F5 is 4 past SDLK_F1 and becomes F1 + 4.
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode{static_cast<int>(KeyCode::F1) + key - SDLK_F1};
    // SDL's keypad runs from 1 to 9 with 0 after them, so 0 has its own case below. Keypad 7 is 6
    // past SDLK_KP_1 and becomes Keypad0 + 1 + 6.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return KeyCode{static_cast<int>(KeyCode::Keypad0) + 1 + key - SDLK_KP_1};
    switch (key) {
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return KeyCode::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return KeyCode::Control;
        case SDLK_LALT:
        case SDLK_RALT: return KeyCode::Alt;
        // SDL's codes below 128 are ASCII, with letters in lower case, and match KeyCode as they
        // are. Other keys without a case, such as Caps Lock, become None.
        default: return key < 128 ? KeyCode{key} : KeyCode::None;
    }
}

// The middle of that pixel; the window counts rows from the top.
Vector2 ScreenPoint(int x, int y) {
    // In a picture 960 high, row 0 gives 959.5 and row 959 gives 0.5.
    return {static_cast<float>(x) + 0.5f, static_cast<float>(Screen::Height() - y) - 0.5f};
}

void SendButton(const SDL_MouseButtonEvent& event) {
    // In SDL's order, left 1, middle 2, right 3, which is why the middle button stands before the
    // right one. Further buttons are dropped below.
    constexpr int kIds[] = {PointerInput::kMouse, PointerInput::kMiddleButton, PointerInput::kRightButton};
    if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return;
    const PointerPhase phase = event.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up;
    Input::Send(PointerInput{kIds[event.button - SDL_BUTTON_LEFT], phase, ScreenPoint(event.x, event.y)});
}

void FollowSleepSetting() {
    if (Screen::NeverSleeps()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    // The hints come before SDL_InitSubSystem, since the video system reads some of them as it
    // starts. This one leaves SIGINT and SIGTERM to the process instead of turning them into
    // SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Without this a finger would also arrive as a mouse, and each touch would be sent twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus is delivered as a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
#ifdef __SANITIZE_ADDRESS__
    // The message bus and the display libraries that SDL loads here never free what they set up.
    const __lsan::ScopedDisabler unreported;
#endif
    Checked(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
}

Window::VideoSystem::~VideoSystem() {
    // Shuts down all of SDL. m_video is the first member and so is destroyed last, when the
    // context and the window are gone.
    SDL_Quit();
}

Window::Window(const std::string& title)
    : m_window(Checked(CreateWindow(title)), &SDL_DestroyWindow),
      m_context(Checked(SDL_GL_CreateContext(m_window.get())), &SDL_GL_DeleteContext) {
    // Works on the current context, which SDL_GL_CreateContext has just made this one. With a
    // fixed step, Present does not wait for the display's refresh.
    SDL_GL_SetSwapInterval(Time::HasFixedStep() ? 0 : 1);
    // The same limit to which Screen::SetSize clamps, so that the window does not outgrow the
    // picture.
    SDL_SetWindowMaximumSize(m_window.get(), Screen::kLargestSide, Screen::kLargestSide);
}

void Window::Poll() {
    FollowSleepSetting();
    FollowCaret();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window.get());
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Input::Send(KeyInput{KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN});
        case SDL_TEXTINPUT: return Input::Send(TypedInput{event.text.text});
        case SDL_TEXTEDITING: return Input::Send(CompositionInput{event.edit.text});
        case SDL_MOUSEMOTION:
            // The id and phase keep their defaults, which are the mouse and Move.
            return Input::Send(PointerInput{.position = ScreenPoint(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return SendButton(event.button);
        case SDL_MOUSEWHEEL: return Input::Send(WheelInput{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
    }
}

void Window::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Sent for every change of size, whether the user or the program made it.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Screen::SetSize(event.data1, event.data2);
        case SDL_WINDOWEVENT_MINIMIZED: return FrameLoop::SetPaused(true);
        // A minimised window can come back maximised, so either event ends the pause.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return FrameLoop::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FrameLoop::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: FrameLoop::SetFocused(false); Guarded(&Preferences::Save);
    }
}

// Gives each finger the lowest free index and keeps it there until it lifts. With fingers at 0 and
// 1, lifting the first empties slot 0, the next finger takes 0, and the other stays 1.
void Window::HandleFinger(const SDL_TouchFingerEvent& event) {
    auto finger = std::ranges::find(m_fingers, std::optional(event.fingerId));
    PointerPhase phase = event.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move;
    if (finger == m_fingers.end()) {
        // A finger whose press was not seen is ignored when it moves or lifts.
        if (event.type != SDL_FINGERDOWN) return;
        finger = std::find(m_fingers.begin(), m_fingers.end(), std::nullopt);
        // emplace may move the vector's storage, so the iterator is taken anew from its result.
        if (finger == m_fingers.end()) finger = m_fingers.emplace(finger);
        *finger = event.fingerId;
        phase = PointerPhase::Down;
    }
    // Only the slot's content goes; the vector keeps its length, so the index below and the other
    // fingers' indices still hold.
    if (phase == PointerPhase::Up) finger->reset();
    const auto id = static_cast<int>(finger - m_fingers.begin());
    // SDL gives fingers as fractions from the top left: y 0.25 in a picture 960 high becomes 0.75
    // * 960 = 720.
    Input::Send(PointerInput{id, phase, Vector2{event.x, 1 - event.y} * Screen::Size()});
}

void Window::FollowCaret() {
    const std::optional<Vector2> caret = Input::TextCaret();
    // Stores the new caret and compares the old one with it, so SDL is called only when the caret
    // has changed.
    if (std::exchange(m_caret, caret) == caret) return;
    if (!caret) return SDL_ClearComposition();
    const SDL_Rect place{ToInt(caret->x), ToInt(Screen::Size().y - caret->y), 1, 1};
    SDL_SetTextInputRect(&place);
}

}  // namespace vorn

#ifdef __SANITIZE_ADDRESS__
// SDL unloads the graphics driver with the window, and the leak checker would then miss the driver's statics
// and report what they hold.
extern "C" int dlclose(void*) {
    // Reports success and leaves the library loaded, for every caller in the process that reaches
    // this definition.
    return 0;
}
#endif
