// An event with a list of listeners: those that a template wires by method name, which clones keep, and then
// those added at run time, which they do not. The list may change during a call; that call goes on with the
// old one.
//
//   class ClickedEvent : public Event<> {};                    // a named event class, if it needs a name
//   Ref<Event<bool>> onValueChanged = New<Event<bool>>();      // a field, described as Stored
#pragma once

#include "base/delegate.h"
#include "base/types/class.h"
#include "scene/engine_object.h"

namespace vorn {

template <class... Args>
using Listener = Delegate<void(Args...), "Engine.Events.Listener_">;

// Calls a method, or sets a property, of its target. It passes its own argument if it has one, else the
// event's arguments, else none.
struct WiredListener {
    void Invoke(Arguments arguments) const;

    static void Describe(Class<WiredListener>& type);

    Ref<EngineObject> target;
    std::string method;
    Variant argument;
    bool enabled = true;
};

class EventBase : public Object {
public:
    // Of those added at run time.
    void RemoveAllListeners() { m_listeners = {}; }

    int WiredListenerCount() const { return static_cast<int>(m_wired.size()); }
    void SetWiredListenerEnabled(int index, bool enabled);

    static void Describe(Class<EventBase>& type);

protected:
    EventBase() = default;

    void InvokeWired(Arguments arguments) const;

    std::vector<WiredListener> m_wired;
    Callback m_listeners;
};

// What an event's argument is called, as many times as it has arguments.
template <class>
inline constexpr const char* kArgumentName = "value";

template <class... Args>
class Event : public EventBase {
public:
    Event() { static_cast<void>(kDescribed); }

    void AddListener(const Listener<Args...>& listener) { m_listeners = m_listeners.Plus(listener); }
    void RemoveListener(const Listener<Args...>& listener) { m_listeners = m_listeners.Minus(listener); }

    // A listener that throws ends the call.
    void Invoke(Args... arguments) const {
        const auto listeners = Listener<Args...>::Unchecked(m_listeners);
        if (!m_wired.empty()) InvokeWired(std::array<Variant, sizeof...(Args)>{Box(arguments)...});
        listeners(arguments...);
    }

    static void Describe(Class<Event, EventBase>& type) {
        type.template Constructor<>()
            .Method("AddListener", &Event::AddListener, Names("listener"))
            .Method("RemoveListener", &Event::RemoveListener, Names("listener"))
            .Method("Invoke", &Event::Invoke, Names(kArgumentName<Args>...));
    }

private:
    static const Described<Event, Args...> kDescribed;
};

template <class... Args>
const Described<Event<Args...>, Args...> Event<Args...>::kDescribed("Engine.Events.Event");

}  // namespace vorn
