/*
 * Waits in a routine before running an action once, and keeps its own object alive across scenes.
 */
#include "core/timing/scheduler.h"

#include "base/types/class.h"

namespace vorn {

Routine Scheduler::DelayCall(Action<> action, float seconds) {
    co_await WaitSeconds(seconds);
    action();
}

void Scheduler::Awake() {
    ComponentSingleton::Awake();
    GetSceneObject().KeepAcrossScenes();
}

const Described<Scheduler> kScheduler("Scheduler");

}  // namespace vorn
