/*
 * Turns a finger's place on the screen into rays and points in the world, and exposes its state by
 * name. The camera is resolved through the touch input at each call, and nothing is kept between
 * calls.
 */
#include "gestures/finger.h"

#include "base/types/class.h"
#include "gestures/touch_input.h"
#include "graphics/camera.h"

namespace vorn::gestures {

Ray Finger::GetRay(const Ref<Camera>& camera) const {
    return TouchInput::GetCamera(camera)->RayFromScreenPoint(screenPosition);
}

Vector3 Finger::GetWorldPosition(float distance, const Ref<Camera>& camera) const {
    // The distance goes in as the depth of the screen point: a finger at (320, 240) with a
    // distance of 10 asks for (320, 240, 10).
    return TouchInput::GetCamera(camera)->WorldPointFromScreen(
        {screenPosition.x, screenPosition.y, distance});
}

void Finger::Describe(Class<Finger>& type) {
    // The fields are read-only, because `down`, `up` and the deltas are worked out from them and
    // would go wrong if one were written from outside.
    type.ReadOnly("index", &Finger::index)
        .ReadOnly("screenPosition", &Finger::screenPosition)
        .ReadOnly("startScreenPosition", &Finger::startScreenPosition)
        .ReadOnly("lastScreenPosition", &Finger::lastScreenPosition)
        .Property("screenDelta", &Finger::ScreenDelta)
        .Property("swipeScreenDelta", &Finger::SwipeScreenDelta)
        .ReadOnly("age", &Finger::age)
        .ReadOnly("set", &Finger::set)
        .ReadOnly("lastSet", &Finger::lastSet)
        .Property("down", &Finger::IsDown)
        .Property("up", &Finger::IsUp)
        .ReadOnly("tap", &Finger::tap)
        .ReadOnly("isOverGui", &Finger::isOverGui)
        .ReadOnly("startedOverGui", &Finger::startedOverGui)
        .Method("GetRay", &Finger::GetRay, Names("camera"), Defaults(nullptr))
        .Method("GetWorldPosition", &Finger::GetWorldPosition, Names("distance", "camera"),
                Defaults(nullptr));
}

const Described<Finger> kFinger("Engine.Gestures.Finger");

}  // namespace vorn::gestures
