// One frame, and the events of the application as a whole.
#pragma once

#include <cstdint>
#include <functional>

#include "base/delegate.h"

namespace vorn {

class Behaviour;

// Where the layers above join the frame, in order. The behaviours' hooks and the routines run between them.
enum class Stage : std::uint8_t {
    Input,      // the host reads its devices
    Events,     // input reaches the interface; then the posted work
    Physics,    // once per physics step, after FixedUpdate; then Update and the routines
    Animation,  // then LateUpdate
    Canvas,     // after LateUpdate and the new behaviours' Start: what follows the final positions
    Draw,       // then the end-of-frame routines, and deferred destruction
    Shutdown,   // once, after every object has been destroyed
};

constexpr int kSlotsPerStage = 32;

constexpr std::uint16_t FirstSlot(Stage stage) {
    return static_cast<std::uint16_t>(static_cast<int>(stage) * kSlotsPerStage);
}

// The work of every stage, in the order it runs: this list alone orders the frame. A part that joins the
// frame takes a named slot here (FrameLoop::At(Slot::Canvases) += &PrepareFrame), wherever it is first
// used; a slot runs its own work in the order it was added. The slots marked "next" are held for parts
// still to come.
enum class Slot : std::uint16_t {
    Devices = FirstSlot(Stage::Input),

    CanvasPlaces = FirstSlot(Stage::Events),  // the canvases before their cameras as they stand, to be hit
    Pointers,
    Keys,
    Fingers,  // after the pointers, so that a finger knows whether it is over the interface

    PhysicsWorld = FirstSlot(Stage::Physics),  // the colliders' places, for the queries that follow

    Timelines = FirstSlot(Stage::Animation),  // before what they drive
    Animator,
    Animations,
    Tweens,

    Particles = FirstSlot(Stage::Canvas),  // after LateUpdate, so that they start where it left them
    Trails,                                // likewise
    Sounds,                                // before the canvases, which then show what their callbacks did
    TextMeshes,                            // the meshes of the texts in the world, from their final state
    Shakes,                                // the camera rigs' shakes, once the scripts have moved them
    Canvases,

    PostProcessing = FirstSlot(Stage::Draw),  // next: the render pipeline's settings for this frame
    Cameras,                                  // the cameras draw the frame
    Captures,   // what scripts asked the cameras to draw for them, once the frame's own drawing is done
    DebugGui,   // the debug windows' hooks, after the cameras, so that nothing draws over what a hook renders
    Overlay,    // the overlay, with the debug windows, then the frame is shown
    ShakesOff,  // the shakes come off again, before anything else sees them
    TexturePool,
    AudioMix,

    EndTweens = FirstSlot(Stage::Shutdown),
    EndSounds,  // before the output that plays them
    EndAudio,
    EndRequests,  // before the thread that carries them
    EndTransfers,
    EndPreferences,
    EndFingers,
};

class FrameLoop {
public:
    FrameLoop() = delete;

    static void Step();

    // The slot's work: FrameLoop::At(Slot::Canvases) += &PrepareFrame.
    static Action<>& At(Slot slot);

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
