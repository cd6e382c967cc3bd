// Lets scripts run frame-stepped routines of their own: gives them StartCoroutine and the WaitFor functions.
#pragma once

#include "scene/behaviour.h"
#include "script/lua_state.h"

namespace vorn {

class LuaWaits final : public Object {
public:
    explicit LuaWaits(Behaviour& host) : m_host(host) {}

    // The scripts' routines run on the host. Registers the routine's class as well.
    static void Register(LuaState& state, Behaviour& host);
    static std::vector<const Type*> Classes();

    static void Describe(Class<LuaWaits>& type);

private:
    Ref<RunningRoutine> Start(LuaFunction& step);
    // For the checks of the arguments.
    static bool IsOperation(const Variant& value) { return value.Is<Operation>(); }
    static bool IsRoutine(const Variant& value) { return value.Is<RunningRoutine>(); }
    static std::string TypeNameOf(const Variant& value);

    Ref<Behaviour> m_host;
};

}  // namespace vorn
