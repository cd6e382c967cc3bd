/*
 * Keeps lists of callbacks by event name. Dispatch boxes its arguments and passes them with their
 * signature to Deliver, which copies the list and calls each callback through CallListener.
 * DispatchLua bypasses these lists and calls into the Lua state.
 */
#include "core/event_dispatcher.h"

#include "base/immortal.h"
#include "base/types/class.h"
#include "luahost/lua_manager.h"
#include "script/lua_state.h"

namespace vorn {
namespace {

struct Shared {
    Ref<EventDispatcher> dispatcher = New<EventDispatcher>();
};

// One callback may hold several entries. An exception ends the remaining entries of that callback,
// while Deliver goes on with the next callback.
void CallListener(const Callback& listener, std::string_view evt, const std::type_info& signature,
                  Arguments arguments) {
    for (const auto& callee : listener.Entries()) {
        if (!callee->IsBound() || callee->IsDead()) continue;
        // The arguments are boxed, so the compiler cannot check them against a native listener.
        // Dispatching a string has the signature void(std::string), and a listener of type void()
        // is refused.
        if (callee->IsNative() && *callee->Signature() != signature) {
            throw Error("invalid cast: a listener of \"{}\" takes other arguments", evt);
        }
        callee->Call(arguments);
    }
}

}  // namespace

Ref<EventDispatcher> EventDispatcher::instance() {
    return Global<Shared>().dispatcher;
}

void EventDispatcher::AddListener(const std::string& evt, const Callback& callback) {
    if (callback) m_listeners[evt].push_back(callback);
}

void EventDispatcher::RemoveListener(const std::string& evt, const Callback& callback) {
    const auto entry = m_listeners.find(evt);
    if (entry == m_listeners.end()) return;
    std::vector<Callback>& listeners = entry->second;
    const auto last = std::find(listeners.rbegin(), listeners.rend(), callback);
    // A reverse iterator's base lies one past its element, hence the step. With A, B, A and a
    // removal of A, this erases index 2 and leaves A, B.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    // Dropping the empty list keeps GetMethods answering with nothing for a name without
    // listeners.
    if (listeners.empty()) m_listeners.erase(entry);
}

std::optional<std::vector<Callback>> EventDispatcher::GetMethods(std::string_view evt) const {
    const auto entry = m_listeners.find(evt);
    return entry == m_listeners.end() ? std::nullopt : std::optional(entry->second);
}

void EventDispatcher::Deliver(std::string_view evt, const std::type_info& signature,
                              Arguments arguments) const {
    // A copy, so a listener may add or remove listeners without disturbing this loop.
    const auto listeners = GetMethods(evt);
    if (!listeners) return;
    for (const Callback& listener : *listeners) {
        try {
            CallListener(listener, evt, signature, arguments);
        } catch (const std::exception& failure) {
            LogError(failure);
        }
    }
}

void EventDispatcher::DispatchLua(std::string_view evt, std::optional<std::string_view> msg) const {
    const Ref<LuaManager> manager = LuaManager::Instance();
    if (manager && manager->State()) manager->State()->Call("dispatcher.onMessage", evt, msg);
}

void EventDispatcher::LogError(const std::exception& e) {
    Log::Write(LogType::Error, e.what(), StackTraceOf(e));
}

void EventDispatcher::Describe(Class<EventDispatcher>& type) {
    type.Method(
            "AddListener",
            [](EventDispatcher& self, const std::string& evt, const Action<>& listener) {
                // Scripts register through Action<>, whatever arguments the event will carry.
                self.AddListener(evt, listener);
            },
            Names("evt", "callback"))
        .Method(
            "RemoveListener",
            [](EventDispatcher& self, const std::string& evt, const Action<>& listener) {
                self.RemoveListener(evt, listener);
            },
            Names("evt", "callback"))
        .Method(
            "Dispatch", [](EventDispatcher& self, std::string_view evt) { self.Dispatch(evt); }, Names("evt"))
        .Method("Dispatch", &EventDispatcher::Dispatch<Ref<LuaTable>>, Names("evt", "tbl"))
        .Method("Dispatch", &EventDispatcher::Dispatch<std::string>, Names("evt", "msg"))
        .Method("DispatchLua", &EventDispatcher::DispatchLua, Names("evt", "msg"), Defaults(nullptr))
        .Variable("instance", &instance);
}

const Described<EventDispatcher> kEventDispatcher("EventDispatcher");

}  // namespace vorn
