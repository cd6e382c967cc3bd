// One frame, and the events of the application as a whole.
#pragma once

#include <functional>

#include "base/delegate.h"

namespace vorn {

class Behaviour;

// Where the layers above join the frame, in order. The behaviours' hooks and the routines run between them.
enum class Stage {
    Input,      // the host reads its devices
    Events,     // input reaches the interface; then the posted work
    Physics,    // once per physics step, after FixedUpdate; then Update and the routines
    Animation,  // then LateUpdate
    Canvas,
    Draw,      // then the end-of-frame routines, and deferred destruction
    Shutdown,  // once, after every object has been destroyed
};

class FrameLoop {
public:
    FrameLoop() = delete;

    static void Step();

    // The stage's work: FrameLoop::At(Stage::Canvas) += &RebuildCanvases.
    static Action<>& At(Stage stage);

    // Runs the work on the main thread, before the next Update. Any thread may call this; work from another
    // thread must hold no Ref.
    static void Post(std::function<void()> work);

    // Each tells the behaviours when the state changes.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool IsFocused();

    // Tells the behaviours that the application quits, and then destroys everything.
    static void Shutdown();

private:
    static void Broadcast(const std::function<void(Behaviour&)>& tell);
};

}  // namespace vorn
