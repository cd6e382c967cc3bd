// What a group of fingers does together: where its centre is and moves, and how far it pinches and twists.
// Every function takes the fingers that touch, or all of them when given none.
#pragma once

#include "gestures/touch_input.h"

namespace vorn::gestures {

class Gesture {
public:
    Gesture() = delete;

    // The centre, now and in the last frame; without fingers, the first is (0, 0).
    static Vector2 GetScreenCenter(const FingerList& fingers);
    static Vector2 GetLastScreenCenter(const FingerList& fingers);
    // The centre's movement in this frame.
    static Vector2 GetScreenDelta(const FingerList& fingers);
    // How far the fingers have spread apart in this frame: 2 when their distance from the centre doubled.
    // 1 for fewer than two fingers.
    static float GetPinchScale(const FingerList& fingers);
    // How far they turned about their centre in this frame, in degrees, anticlockwise.
    static float GetTwistDegrees(const FingerList& fingers);

    static void Describe(Class<Gesture>& type);
};

}  // namespace vorn::gestures
