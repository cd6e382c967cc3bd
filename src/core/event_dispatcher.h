// Process-wide events by name. A dispatch goes to the listeners that the name had when it began; one that
// fails is logged, and the rest are still called.
#pragma once

#include "base/delegate.h"
#include "base/text.h"

namespace vorn {

class EventDispatcher final : public Object {
public:
    static Ref<EventDispatcher> instance();

    // A listener needs a target or state: a plain function is never called. Each addition counts, and a
    // removal takes the last equal one.
    void AddListener(const std::string& evt, const Callback& callback);
    void RemoveListener(const std::string& evt, const Callback& callback);
    // In the order they were added; nothing when the name has none.
    std::optional<std::vector<Callback>> GetMethods(std::string_view evt) const;

    // A listener must take exactly these types, unless it is a Lua function.
    template <class... Args>
    void Dispatch(std::string_view evt, const Args&... arguments) const {
        const std::array<Variant, sizeof...(Args)> boxed{Box(arguments)...};
        Deliver(evt, typeid(void(Args...)), boxed);
    }
    void Dispatch(std::string_view evt, const char* msg) const { Dispatch(evt, std::string(msg)); }
    // To the scripts' own dispatcher, if there is a Lua state.
    void DispatchLua(std::string_view evt, std::optional<std::string_view> msg = {}) const;

    static void LogError(const std::exception& e);

    static void Describe(Class<EventDispatcher>& type);

private:
    void Deliver(std::string_view evt, const std::type_info& signature, Arguments arguments) const;

    TextMap<std::vector<Callback>> m_listeners;
};

}  // namespace vorn
