// Turns the host's touches, and the mouse, into fingers, and tells its listeners about them once a frame,
// before the behaviours' Update: first each finger that went down, then the gesture of all that touch, then
// each finger that is held (in every frame that it touches, from its first), then each that came up and
// each tap.
#pragma once

#include "base/delegate.h"
#include "base/types/collections.h"
#include "gestures/finger.h"

namespace vorn::gestures {

using FingerList = List<Ref<Finger>>;

enum class FingerFilter { All, IgnoreStartedOverGui, IgnoreOverGui };

class TouchInput {
public:
    TouchInput() = delete;

    // This frame's fingers, those that came up in it included. The list is the input's own, and changes
    // from one frame to the next.
    static FingerList Fingers();
    // Those that touch, but for those that the filter leaves out.
    static FingerList GetFingers(FingerFilter filter);

    // The camera, or without one the main camera, or else the first that draws. Throws when there is none.
    static Ref<Camera> GetCamera(const Ref<Camera>& camera);

    // The longest press, in seconds, and the farthest movement, in pixels, that still make a tap.
    static inline float tapThreshold = 0.2f;
    static inline float swipeThreshold = 50;
    // Whether the mouse makes a finger while no finger touches.
    static inline bool useMouse = true;

    static inline Action<FingerList> onGesture;
    static inline Action<Ref<Finger>> onFingerDown;
    static inline Action<Ref<Finger>> onFingerHeld;
    static inline Action<Ref<Finger>> onFingerUp;
    static inline Action<Ref<Finger>> onFingerTap;

    static void Describe(Class<TouchInput>& type);
};

}  // namespace vorn::gestures
