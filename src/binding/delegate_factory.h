// Turns Lua functions into typed callbacks, and takes them out of multicast callbacks again. Every function
// that a script hands to the framework as a callback passes through it.
#pragma once

#include "base/ordered_map.h"
#include "script/lua_delegate.h"

namespace vorn {

class DelegateFactory {
public:
    // With `flag` the callback calls the function with `self` first. Without a function it is the type's
    // empty default, which does nothing and gives zero.
    using DelegateCreate =
        std::function<Callback(const Ref<LuaFunction>& func, const Ref<LuaTable>& self, bool flag)>;

    DelegateFactory() = delete;

    static void Init() { Register(); }
    // Fills `dict` anew, and makes this the factory of the binding runtime.
    static void Register();

    // Both throw for a type that is not in `dict`.
    static Callback CreateDelegate(const Type& t, const Ref<LuaFunction>& func);
    static Callback CreateDelegate(const Type& t, const Ref<LuaFunction>& func, const Ref<LuaTable>& self);

    // Without the first entry that calls `func`, or that equals `dg`.
    static Callback RemoveDelegate(const Callback& obj, const Ref<LuaFunction>& func);
    static Callback RemoveDelegate(const Callback& obj, const Callback& dg);

    static inline OrderedMap<const Type*, DelegateCreate> dict;

private:
    static Callback Create(const Type& t, const LuaTarget& target);
};

}  // namespace vorn
