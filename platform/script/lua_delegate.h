// The adapter that makes a Lua function an entry of a callback. It keeps the function, and the self table,
// for as long as any callback has it as an entry.
#pragma once

#include "script/lua_reference.h"

namespace vorn {

// A Lua function as a script hands it over. With `withSelf` it is called with `self` first, be that nil.
struct LuaTarget {
    bool operator==(const LuaTarget&) const = default;

    Ref<LuaFunction> func;
    Ref<LuaTable> self;
    bool withSelf = false;
};

class LuaDelegate final : public Callee {
public:
    // Makes the callbacks of the types that scripts may supply, and throws for any other.
    using Factory = Callback (*)(const Type& type, const LuaTarget& target);

    LuaDelegate(const Type& type, LuaTarget target);
    ~LuaDelegate() override;

    static void SetFactory(Factory factory);
    // A callback of the type, through the factory.
    static Callback Convert(const Type& type, const LuaTarget& target);
    // For the factory. A target has one adapter per signature for as long as that adapter lives.
    static Callback Adapt(const Type& type, const LuaTarget& target);

    // Without the first entry that calls the function, with whatever self.
    static Callback Remove(const Callback& from, const Ref<LuaFunction>& func);
    // Without the first entry equal to a script's callback; any other is removed as usual.
    static Callback Remove(const Callback& from, const Callback& unwanted);

    const LuaTarget& GetTarget() const { return m_target; }

    Variant Call(Arguments arguments) const override;
    bool Equals(const Callee& other) const override;

private:
    Variant ReadResult(LuaState& state) const;

    LuaTarget m_target;
    const Type& m_result;
    // Of the function, kept here so that a call reads them without following it.
    LuaState* m_state = nullptr;
    int m_slot = 0;
    bool m_hasResult;
};

}  // namespace vorn
