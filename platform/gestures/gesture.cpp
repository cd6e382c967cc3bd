/*
 * Measures what a group of fingers did in this frame: where its centre is, how it moved, pinched
 * and twisted. Each measure picks the fingers that are down, from the given list or else from the
 * touch input, and works on their present positions, their last ones or both. Nothing is
 * remembered between calls.
 */
#include "gestures/gesture.h"

#include "base/types/class.h"

namespace vorn::gestures {
namespace {

std::vector<Ref<Finger>> Touching(const FingerList& fingers) {
    std::vector<Ref<Finger>> touching;
    for (const Ref<Finger>& finger : fingers ? fingers : TouchInput::Fingers()) {
        // A finger that came up in this frame is no longer set and drops out here.
        if (finger && finger->set) touching.push_back(finger);
    }
    return touching;
}

// The member pointer chooses the moment, present or last. No fingers give a zero vector instead of
// a division by zero.
Vector2 Center(const std::vector<Ref<Finger>>& fingers, Vector2 Finger::*position) {
    Vector2 sum;
    for (const Ref<Finger>& finger : fingers) sum += (*finger).*position;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

// The mean distance of the fingers from their centre.
float Spread(const std::vector<Ref<Finger>>& fingers, Vector2 Finger::*position) {
    // The list must not be empty; GetPinchScale makes sure of two.
    const Vector2 center = Center(fingers, position);
    float sum = 0;
    for (const Ref<Finger>& finger : fingers) sum += Distance(center, (*finger).*position);
    return sum / static_cast<float>(fingers.size());
}

float Angle(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

Vector2 Gesture::GetScreenCenter(const FingerList& fingers) {
    return Center(Touching(fingers), &Finger::screenPosition);
}

Vector2 Gesture::GetLastScreenCenter(const FingerList& fingers) {
    return Center(Touching(fingers), &Finger::lastScreenPosition);
}

Vector2 Gesture::GetScreenDelta(const FingerList& fingers) {
    // One list serves both centres, so the same fingers count on each side and a lifted one causes
    // no jump.
    const std::vector<Ref<Finger>> touching = Touching(fingers);
    return Center(touching, &Finger::screenPosition) - Center(touching, &Finger::lastScreenPosition);
}

float Gesture::GetPinchScale(const FingerList& fingers) {
    const std::vector<Ref<Finger>> touching = Touching(fingers);
    // A single finger is its own centre, with a spread of 0, so it cannot pinch.
    if (touching.size() < 2) return 1;
    const float last = Spread(touching, &Finger::lastScreenPosition);
    // Two fingers that go from 100 to 150 pixels apart have spreads of 50 and 75, a scale of 1.5.
    // Fingers that lay on one spot leave nothing to divide by and give 1.
    return last > 0 ? Spread(touching, &Finger::screenPosition) / last : 1;
}

float Gesture::GetTwistDegrees(const FingerList& fingers) {
    const std::vector<Ref<Finger>> touching = Touching(fingers);
    if (touching.size() < 2) return 0;
    const Vector2 center = Center(touching, &Finger::screenPosition);
    const Vector2 lastCenter = Center(touching, &Finger::lastScreenPosition);
    float sum = 0;
    for (const Ref<Finger>& finger : touching) {
        // Each angle is taken about the centre of its own moment, so moving the whole hand does
        // not count as a turn.
        const float turn =
            Angle(finger->screenPosition - center) - Angle(finger->lastScreenPosition - lastCenter);
        // Angles jump between 180 and -180: a finger going from 179 to -179 degrees gives -358,
        // which becomes the true turn of 2.
        sum += std::remainder(turn, 360.0f);
    }
    return sum / static_cast<float>(touching.size());
}

void Gesture::Describe(Class<Gesture>& type) {
    type.Function("GetScreenCenter", &GetScreenCenter, Names("fingers"), Defaults(nullptr))
        .Function("GetLastScreenCenter", &GetLastScreenCenter, Names("fingers"), Defaults(nullptr))
        .Function("GetScreenDelta", &GetScreenDelta, Names("fingers"), Defaults(nullptr))
        .Function("GetPinchScale", &GetPinchScale, Names("fingers"), Defaults(nullptr))
        .Function("GetTwistDegrees", &GetTwistDegrees, Names("fingers"), Defaults(nullptr));
}

const Described<Gesture> kGesture("Engine.Gestures.Gesture");

}  // namespace vorn::gestures
