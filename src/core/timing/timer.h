// A fixed table of repeating timers for framework code. A timer cannot be removed; its slot frees itself one
// delay after its last call.
#pragma once

#include <vector>

#include "base/delegate.h"
#include "scene/behaviour.h"

namespace vorn {

struct TimerObj {
    TimerObj() = default;
    TimerObj(float seconds, Action<> onFire, Action<int> onCount, int calls);

    float delay = 0;
    Action<> callback;
    Action<int> countCallback;  // is given the number of earlier firings
    int limit = 0;              // none when 0 or less
    int count = 0;
    float last = 0;
    bool enabled = false;
};

class Timer final : public Behaviour {
public:
    static constexpr int Capacity = 100;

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

    void Expire(std::size_t slot);

    static inline Ref<Timer> s_instance;
    static inline bool s_applicationIsQuitting = false;

    std::vector<TimerObj> m_timers;
};

}  // namespace vorn
