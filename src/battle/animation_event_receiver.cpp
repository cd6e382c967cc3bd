/*
 * Receives animation events by function name and passes them on. Three of the handlers go through
 * the event manager, looked up afresh at each event, so it may come and go during this object's
 * life. `Dispatch` broadcasts to Lua directly and needs no manager.
 */
#include "battle/animation_event_receiver.h"

#include "base/types/class.h"
#include "battle/animation_clip_event_manager.h"
#include "luahost/lua_helper.h"

namespace vorn {

void AnimationEventReceiver::AnimationEventHandler(int key) {
    if (const Ref<AnimationClipEventManager> manager = LuaHelper::GetAnimationEvent()) {
        manager->AnimationEventHandler(key);
    }
}

void AnimationEventReceiver::AnimationEventDirect(int value) {
    if (const Ref<AnimationClipEventManager> manager = LuaHelper::GetAnimationEvent()) {
        manager->AnimationEventDirect(value);
    }
}

void AnimationEventReceiver::AnimationEventDispatcher(const std::string& eventName) {
    if (const Ref<AnimationClipEventManager> manager = LuaHelper::GetAnimationEvent()) {
        // The clip event brings only a name, so the object's id is added to tell Lua which object
        // it came from.
        manager->AnimationEventDispatcher(eventName, GetSceneObject().InstanceId());
    }
}

void AnimationEventReceiver::Dispatch(const std::string& eventName) {
    const Variant arguments[] = {eventName};
    Brocast(true, arguments);
}

void AnimationEventReceiver::Describe(Class<AnimationEventReceiver, Behaviour>& type) {
    // Events find their handler by these names. The first must equal the manager's `FuncName`,
    // which `AddEvent` writes into clips.
    type.Message("AnimationEventHandler", &AnimationEventReceiver::AnimationEventHandler)
        .Message("AnimationEventDirect", &AnimationEventReceiver::AnimationEventDirect)
        .Message("AnimationEventDispatcher", &AnimationEventReceiver::AnimationEventDispatcher)
        .Message("Dispatch", &AnimationEventReceiver::Dispatch);
}

const Described<AnimationEventReceiver> kAnimationEventReceiver("AnimationEventReceiver");

}  // namespace vorn
