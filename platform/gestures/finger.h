// One finger on the screen, or the mouse while its left button is held. The touch input keeps it up to date
// in every frame from the one in which it goes down to the one in which it comes up.
#pragma once

#include "base/maths/shapes.h"
#include "base/types/value.h"

namespace vorn {
class Camera;
}

namespace vorn::gestures {

class Finger final : public Object {
public:
    static constexpr int kMouse = -1;

    // Went down, or came up, in this frame.
    bool IsDown() const { return set && !lastSet; }
    bool IsUp() const { return !set && lastSet; }
    // Since its start, in pixels.
    Vector2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
    // This frame's movement.
    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }

    // Through the finger from the camera, or from the input's default camera. Both throw without a camera.
    Ray GetRay(const Ref<Camera>& camera) const;
    Vector3 GetWorldPosition(float distance, const Ref<Camera>& camera) const;

    static void Describe(Class<Finger>& type);

    int index = 0;  // the host's finger id; the mouse is -1
    Vector2 screenPosition, startScreenPosition, lastScreenPosition;
    float age = 0;  // seconds since it went down, in unscaled time
    bool set = false, lastSet = false;
    bool tap = false;  // came up in this frame soon after going down, and near where it did
    bool isOverGui = false, startedOverGui = false;
};

}  // namespace vorn::gestures
