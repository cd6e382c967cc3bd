/*
 * Waits out each delay in a routine that the behaviour itself runs. The method is looked up when
 * the call is added, and the routine's handle is kept in m_pending for cancelling and counting.
 */
#include "scene/delayed_calls.h"

#include "base/error.h"
#include "base/types/type.h"

namespace vorn {
namespace {

// Refuses static members, members that are not functions and methods that need arguments.
const Member& MethodOf(Behaviour& owner, std::string_view method) {
    const Member* member = owner.GetType().FindMember(method);
    if (!member || member->isStatic || member->sort != Member::Sort::Function ||
        !member->Accepts(Ref(owner), {})) {
        throw Error("{} has no method {} to call without arguments", owner.GetType().Name(), method);
    }
    return *member;
}

Routine CallAfter(Behaviour& owner, const Member& method, float seconds) {
    co_await WaitSeconds(seconds);
    method.Call(Ref(owner), {});
}

// With first 2 and interval 0.5, the calls are due at about 2, 2.5 and 3 seconds.
Routine CallRepeatedly(Behaviour& owner, const Member& method, float first, float interval) {
    co_await WaitSeconds(first);
    while (true) {
        method.Call(Ref(owner), {});
        if (interval > 0) {
            co_await WaitSeconds(interval);
        } else {
            // Without a wait here, a zero or negative interval would loop without ever giving up
            // control.
            co_await NextFrame();
        }
    }
}

}  // namespace

void DelayedCalls::Add(Behaviour& owner, std::string method, float seconds) {
    // Finished calls are dropped at each addition, so they do not pile up.
    std::erase_if(m_pending, [](const Ref<RunningRoutine>& call) { return !call || call->IsDone(); });
    m_pending.push_back(owner.StartRoutine(CallAfter(owner, MethodOf(owner, method), seconds)));
}

void DelayedCalls::AddRepeating(Behaviour& owner, std::string method, float first, float interval) {
    std::erase_if(m_pending, [](const Ref<RunningRoutine>& call) { return !call || call->IsDone(); });
    m_pending.push_back(owner.StartRoutine(CallRepeatedly(owner, MethodOf(owner, method), first, interval)));
}

void DelayedCalls::CancelAll() {
    // Emptied before the stops, so the loop walks a list that nothing else can change.
    for (const Ref<RunningRoutine>& call : std::exchange(m_pending, {})) {
        if (call) call->Stop();
    }
}

int DelayedCalls::PendingCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_pending, [](const Ref<RunningRoutine>& call) { return call && !call->IsDone(); }));
}

}  // namespace vorn
