// The desktop window. It has the size of the Screen, and is where input, focus and pauses come from.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/maths/vector.h"
#include "host/surface.h"

struct SDL_Window;
struct SDL_WindowEvent;
struct SDL_TouchFingerEvent;
union SDL_Event;

namespace vorn {

class Window final : public Surface {
public:
    // Throws when there is no display.
    explicit Window(const std::string& title);

    static bool IsOpen() { return Surface::IsOpen() && Current().IsVisible(); }

    // Between frames: passes on what has happened to the window, and what the game wants of it.
    void Poll();

    bool IsVisible() const override { return true; }
    void Present() override;

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void FollowCaret();

    VideoSystem m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    std::vector<std::optional<std::int64_t>> m_fingers;  // the system's ids, at the index of ours
    std::optional<Vector2> m_caret;
};

}  // namespace vorn
