#include "core/helpers/gesture_handler.h"

#include "base/types/class.h"

namespace vorn {

using gestures::TouchInput;

void GestureHandler::AddCallback() {
    if (onGesture) TouchInput::onGesture += onGesture;
    if (onFingerDown) TouchInput::onFingerDown += onFingerDown;
    if (onFingerUp) TouchInput::onFingerUp += onFingerUp;
    if (onFingerTap) TouchInput::onFingerTap += onFingerTap;
}

void GestureHandler::RemoveCallback() {
    if (onGesture) TouchInput::onGesture -= onGesture;
    if (onFingerDown) TouchInput::onFingerDown -= onFingerDown;
    if (onFingerUp) TouchInput::onFingerUp -= onFingerUp;
    if (onFingerTap) TouchInput::onFingerTap -= onFingerTap;
}

void GestureHandler::Describe(Class<GestureHandler, Behaviour>& type) {
    type.Field("onGesture", &GestureHandler::onGesture)
        .Field("onFingerDown", &GestureHandler::onFingerDown)
        .Field("onFingerUp", &GestureHandler::onFingerUp)
        .Field("onFingerTap", &GestureHandler::onFingerTap)
        .Method("AddCallback", &GestureHandler::AddCallback)
        .Method("RemoveCallback", &GestureHandler::RemoveCallback);
}

const Described<GestureHandler> kGestureHandler("GameApp.Util.GestureHandler");

}  // namespace vorn
