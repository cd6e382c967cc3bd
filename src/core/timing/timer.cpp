/*
 * Keeps a list of timers on one object that outlives scenes. The static Add calls create that
 * object when needed and hand it a timer with one of the two callback kinds, and Update ticks the
 * list.
 */
#include "core/timing/timer.h"

#include "base/game_time.h"
#include "base/types/class.h"

namespace vorn {

TimerObj::TimerObj(float seconds, Action<> onFire, Action<int> onCount, int calls)
    : TimerSlot{.delay = seconds, .limit = calls, .last = Time::Now(), .enabled = true},
      callback(std::move(onFire)),
      countCallback(std::move(onCount)) {}

Ref<Timer> Timer::Instance() {
    if (!s_instance && !s_applicationIsQuitting) {
        const Ref<SceneObject> object = SceneObject::Create("_Timer");
        object->KeepAcrossScenes();
        // The result is not stored here, because Awake sets s_instance.
        object->AddComponent<Timer>();
    }
    return s_instance;
}

void Timer::Add(float delay, Action<> callback, int limit) {
    // Without an instance, as after the timer's destruction, the request is dropped silently.
    if (Instance()) s_instance->Add({delay, std::move(callback), nullptr, limit});
}

void Timer::Add(float delay, Action<int> countCallback, int limit) {
    if (Instance()) s_instance->Add({delay, nullptr, std::move(countCallback), limit});
}

void Timer::Add(TimerObj timer) {
    m_timers.Take(std::move(timer));
}

void Timer::Expand(int range) {
    m_timers.Expand(range);
}

void Timer::Awake() {
    s_instance = this;
}

void Timer::OnDestroy() {
    // Set so that an Add during shutdown does not make Instance() create a new object. It is not
    // cleared again, so destroying the component early also ends static timers for the run.
    s_applicationIsQuitting = true;
    s_instance = nullptr;
    m_timers.Clear();
}

void Timer::Update() {
    m_timers.Tick([](const TimerObj& timer) {
        timer.callback();
        timer.countCallback(timer.count);
    });
}

const Described<Timer> kTimer("GameApp.Util.Timer");

}  // namespace vorn
