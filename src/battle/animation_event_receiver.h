// Sits on an animated object and takes the clip events that scripts' callbacks and Lua's broadcasts wait for.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class AnimationEventReceiver final : public Behaviour {
public:
    // Each reaches the manager registered as "AnimationEventManager", and does nothing while there is none.
    void AnimationEventHandler(int key);
    void AnimationEventDirect(int value);
    void AnimationEventDispatcher(const std::string& eventName);
    // Broadcasts the name alone.
    void Dispatch(const std::string& eventName);

    static void Describe(Class<AnimationEventReceiver, Behaviour>& type);
};

}  // namespace vorn
