// Hands the touch input's gestures and fingers to the callbacks that a script sets, while it is enabled.
#pragma once

#include "gestures/touch_input.h"
#include "scene/behaviour.h"

namespace vorn {

class GestureHandler final : public Behaviour {
public:
    // Listens with each callback that is set. Each call listens once more.
    void AddCallback();
    // Stops listening with each; a callback that does not listen is no matter.
    void RemoveCallback();

    static void Describe(Class<GestureHandler, Behaviour>& type);

    Action<gestures::FingerList> onGesture;
    Action<Ref<gestures::Finger>> onFingerDown;
    Action<Ref<gestures::Finger>> onFingerUp;
    Action<Ref<gestures::Finger>> onFingerTap;

private:
    void OnEnable() override { AddCallback(); }
    void OnDisable() override { RemoveCallback(); }
    void OnDestroy() override { RemoveCallback(); }
};

}  // namespace vorn
