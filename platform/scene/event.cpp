/*
 * Calls the listeners stored with an event, finding each member by name when the event is raised.
 * InvokeWired goes through them in order, and Invoke decides whether to set a property or call a
 * method, and with which arguments.
 */
#include "scene/event.h"

#include "base/scope_exit.h"

namespace vorn {
namespace {

// A template can wire its events in a circle.
constexpr int kDeepestWiring = 64;
int s_wiringDepth = 0;

}  // namespace

void WiredListener::Invoke(Arguments arguments) const {
    if (!enabled || !target) return;
    const Member* member = target->GetType().FindMember(method);
    if (!member) throw Error("{} has no member \"{}\" for an event to call", target->ToString(), method);

    // A stored argument replaces whatever the event was raised with.
    if (!argument.IsNil()) arguments = {&argument, 1};
    if (member->setter && arguments.size() == 1) return member->Set(target, arguments.front());
    // Arguments that do not fit are dropped: an event raised with 5 still calls a method that
    // takes none.
    member->Call(target, member->Accepts(target, arguments) ? arguments : Arguments());
}

void EventBase::SetWiredListenerEnabled(int index, bool enabled) {
    if (index < 0 || index >= WiredListenerCount()) throw Error("the event has no wired listener {}", index);
    m_wired[index].enabled = enabled;
}

void EventBase::InvokeWired(Arguments arguments) const {
    if (s_wiringDepth == kDeepestWiring) throw Error("wired listeners raise one another without end");
    // One count serves all events, since a circle may run through several.
    ++s_wiringDepth;
    const ScopeExit leave([] { --s_wiringDepth; });
    // Walks a copy, so a listener may change the event's list.
    for (const WiredListener& listener : std::vector(m_wired)) listener.Invoke(arguments);
}

void WiredListener::Describe(Class<WiredListener>& type) {
    type.Stored("target", &WiredListener::target)
        .Stored("method", &WiredListener::method)
        .Stored("argument", &WiredListener::argument)
        .Stored("enabled", &WiredListener::enabled);
}

void EventBase::Describe(Class<EventBase>& type) {
    type.Stored("listeners", &EventBase::m_wired)
        .Method("RemoveAllListeners", &EventBase::RemoveAllListeners)
        .Property("wiredListenerCount", &EventBase::WiredListenerCount)
        .Method("SetWiredListenerEnabled", &EventBase::SetWiredListenerEnabled, Names("index", "enabled"));
}

const Described<WiredListener> kWiredListener("Engine.Events.WiredListener");
const Described<EventBase> kEventBase("Engine.Events.EventBase");

}  // namespace vorn
