// One-shot calls after a delay of game time. Calls that are due in the same frame run newest first.
#pragma once

#include "base/delegate.h"
#include "base/types/collections.h"
#include "core/manager.h"

namespace vorn {

// The handle of a pending call. Records are pooled, but one is reused only once nothing holds it.
class ScheduledEvent final : public Object {
public:
    void Reset();

    Action<> Callback;
    Action<Variant> CallbackArg;
    Variant Argument;
    float EndTime = 0;

private:
    friend class SchedulerManager;

    void Call() const;

    std::uint64_t m_serial = 0;
};

class SchedulerManager final : public Manager {
public:
    // Made on first use, and empty after quit.
    static Ref<SchedulerManager> Instance();

    // A delay of exactly 0 calls at once and gives no handle. A disabled manager refuses the first form.
    static Ref<ScheduledEvent> Schedule(float delay, const Action<>& callback);
    static Ref<ScheduledEvent> Schedule(float delay, const Action<Variant>& callback, const Variant& arg);
    // Clears the handle when its call was pending.
    static void Cancel(Ref<ScheduledEvent>& handle);

    List<Ref<ScheduledEvent>> ActiveEvents() const { return m_ActiveEvents; }

    void Update() override;

    static void Describe(Class<SchedulerManager, Manager>& type);

private:
    void Awake() override { m_Initialized = true; }
    void OnDisable() override { m_ActiveEvents.Clear(); }

    Ref<ScheduledEvent> AddEvent(float delay);

    static inline Ref<SchedulerManager> s_Instance;
    static inline bool m_Initialized = false;

    List<Ref<ScheduledEvent>> m_ActiveEvents;
    std::uint64_t m_lastSerial = 0;
};

}  // namespace vorn
