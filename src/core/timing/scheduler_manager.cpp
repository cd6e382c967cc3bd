/*
 * Queues delayed calls as pooled records and runs the due ones from Update. Schedule stamps a
 * record with its end time and a rising serial, and the record leaves the list by firing or by
 * Cancel. Either way Recycle empties it and returns it to the pool if no one else holds it.
 */
#include "core/timing/scheduler_manager.h"

#include "base/game_time.h"
#include "base/types/class.h"
#include "resources/pool_manager.h"

namespace vorn {
namespace {

// A record that a script or a caller still holds as its handle is not reused, so that the handle goes on
// naming its own call, which has run or been cancelled, and cancelling it does nothing.
void Recycle(const Ref<ScheduledEvent>& event) {
    event->Reset();
    // One holder means the caller's own reference is the last, as both callers have already taken
    // the record off the list.
    if (event->GetLife().Holders() == 1) PoolManager::Instance().Return(event);
}

}  // namespace

void ScheduledEvent::Reset() {
    // Call() prefers Callback, so one left behind would run in place of the CallbackArg of the
    // record's next use.
    Callback = nullptr;
    CallbackArg = nullptr;
    Argument = nullptr;
}

void ScheduledEvent::Call() const {
    Callback ? Callback() : CallbackArg(Argument);
}

Ref<SchedulerManager> SchedulerManager::Instance() {
    // Awake raises the flag and nothing lowers it, so once the manager is gone no second one is
    // made.
    if (!m_Initialized) {
        const Ref<SceneObject> object = SceneObject::Create("Scheduler");
        object->KeepAcrossScenes();
        s_Instance = object->AddComponent<SchedulerManager>();
    }
    return s_Instance;
}

Ref<ScheduledEvent> SchedulerManager::Schedule(float delay, const Action<>& callback) {
    if (!Instance() || !s_Instance->Enabled()) return nullptr;
    // Only an exact 0 runs at once. A negative delay is queued and is due at the next pass.
    if (delay == 0) {
        callback();
        return nullptr;
    }
    Ref<ScheduledEvent> event = s_Instance->AddEvent(delay);
    event->Callback = callback;
    return event;
}

Ref<ScheduledEvent> SchedulerManager::Schedule(float delay, const Action<Variant>& callback,
                                               const Variant& arg) {
    if (!Instance()) return nullptr;
    if (delay == 0) {
        callback(arg);
        return nullptr;
    }
    Ref<ScheduledEvent> event = s_Instance->AddEvent(delay);
    event->CallbackArg = callback;
    event->Argument = arg;
    return event;
}

void SchedulerManager::Cancel(Ref<ScheduledEvent>& handle) {
    // Remove fails for a call that has already run, which leaves the handle as it is. The exchange
    // empties the caller's handle first, so that it does not count as a holder in Recycle.
    if (handle && s_Instance && s_Instance->m_ActiveEvents.Remove(handle)) {
        Recycle(std::exchange(handle, nullptr));
    }
}

Ref<ScheduledEvent> SchedulerManager::AddEvent(float delay) {
    Ref<ScheduledEvent> event = PoolManager::Instance().Get<ScheduledEvent>();
    event->EndTime = Time::Now() + delay;
    event->m_serial = ++m_lastSerial;
    m_ActiveEvents.Add(event);
    return event;
}

void SchedulerManager::Update() {
    // A call that cancels some records and adds others can move a new one below the cursor.
    const std::uint64_t lastOfThisPass = m_lastSerial;
    // Runs backwards, so removing a record does not shift those still to visit. The min covers
    // callbacks that cancel others: if index 4 fires and only one record is left, the next index
    // is min(4, 1) - 1 = 0.
    for (int index = m_ActiveEvents.Count() - 1; index >= 0;
         index = std::min(index, m_ActiveEvents.Count()) - 1) {
        const Ref<ScheduledEvent> event = m_ActiveEvents[index];
        // If the pass began at serial 7, a record added by a callback gets 8 and waits for the
        // next pass, even when it is already due.
        if (event && event->m_serial <= lastOfThisPass && Time::Now() >= event->EndTime) {
            // Removed before the call, so a callback that cancels its own handle finds nothing
            // pending and the record is not recycled twice.
            m_ActiveEvents.RemoveAt(index);
            event->Call();
            Recycle(event);
        }
    }
}

void SchedulerManager::Describe(Class<SchedulerManager, Manager>& type) {
    type.Function("Schedule", Overload<float, const Action<>&>(&Schedule), Names("delay", "callback"))
        .Function("Schedule", Overload<float, const Action<Variant>&, const Variant&>(&Schedule),
                  Names("delay", "callback", "arg"))
        .Function("Cancel", &Cancel, Names("handle"))
        .Variable("Instance", &Instance)
        .Property("ActiveEvents", &SchedulerManager::ActiveEvents);
}

const Described<ScheduledEvent> kScheduledEvent("ScheduledEvent");
const Described<SchedulerManager> kSchedulerManager("SchedulerManager");

}  // namespace vorn
