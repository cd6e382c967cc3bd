#include "core/timing/timer.h"

#include <algorithm>

#include "base/game_time.h"
#include "base/types/class.h"

namespace vorn {

TimerObj::TimerObj(float seconds, Action<> onFire, Action<int> onCount, int calls)
    : delay(seconds),
      callback(std::move(onFire)),
      countCallback(std::move(onCount)),
      limit(calls),
      last(Time::Now()),
      enabled(true) {}

Ref<Timer> Timer::Instance() {
    if (!s_instance && !s_applicationIsQuitting) {
        const Ref<SceneObject> object = SceneObject::Create("_Timer");
        object->KeepAcrossScenes();
        object->AddComponent<Timer>();
    }
    return s_instance;
}

void Timer::Add(float delay, Action<> callback, int limit) {
    if (Instance()) s_instance->Add({delay, std::move(callback), nullptr, limit});
}

void Timer::Add(float delay, Action<int> countCallback, int limit) {
    if (Instance()) s_instance->Add({delay, nullptr, std::move(countCallback), limit});
}

void Timer::Add(TimerObj timer) {
    const auto slot = std::ranges::find(m_timers, false, &TimerObj::enabled);
    if (slot == m_timers.end()) return Log::Warning("timer count overflow! capacity: {}", Capacity);
    *slot = std::move(timer);
}

void Timer::Expand(int range) {
    m_timers.resize(m_timers.size() + std::max(range, 0));
}

void Timer::Awake() {
    s_instance = this;
    Expand(Capacity);
}

void Timer::OnDestroy() {
    s_applicationIsQuitting = true;
    s_instance = nullptr;
    m_timers.clear();
}

void Timer::Update() {
    for (std::size_t slot = 0; slot < m_timers.size(); ++slot) {
        const TimerObj& timer = m_timers[slot];
        if (timer.enabled && Time::Now() - timer.last > timer.delay) Expire(slot);
    }
}

void Timer::Expire(std::size_t slot) {
    // The expiry is counted first, so that a call that throws does not come again in every frame. The calls
    // are made on a copy, since they may grow or empty the table.
    const TimerObj timer = m_timers[slot];
    if (timer.limit > 0 && timer.count >= timer.limit) {
        m_timers[slot] = {};
        return;
    }
    ++m_timers[slot].count;
    m_timers[slot].last = Time::Now();
    timer.callback();
    timer.countCallback(timer.count);
}

const Described<Timer> kTimer("GameApp.Util.Timer");

}  // namespace vorn
