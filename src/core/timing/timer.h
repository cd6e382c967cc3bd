// A fixed table of repeating timers for framework code. A timer cannot be removed; its slot frees itself one
// delay after its last call.
#pragma once

#include "base/delegate.h"
#include "core/timing/timer_slots.h"
#include "scene/behaviour.h"

namespace vorn {

struct TimerObj : TimerSlot {
    TimerObj() = default;
    // Started now.
    TimerObj(float seconds, Action<> onFire, Action<int> onCount, int calls);

    Action<> callback;
    Action<int> countCallback;  // is given the number of earlier firings
};

class Timer final : public Behaviour {
public:
    static constexpr int Capacity = TimerSlots<TimerObj>::Capacity;

    // Made on first use. After quit it is empty, and the static Add does nothing.
    static Ref<Timer> Instance();
    static void Add(float delay, Action<> callback, int limit = 1);
    static void Add(float delay, Action<int> countCallback, int limit);

    void Add(TimerObj timer);
    void Expand(int range);

    void Update() override;

private:
    void Awake() override;
    void OnDestroy() override;

    static inline Ref<Timer> s_instance;
    static inline bool s_applicationIsQuitting = false;

    TimerSlots<TimerObj> m_timers;
};

}  // namespace vorn
