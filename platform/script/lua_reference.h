// Lua functions and tables, held from C++. A Lua value has one reference for as long as any Ref holds it, so
// they compare as the values do. When the last Ref goes, the value is released at the state's next
// FreeReleased.
#pragma once

#include <array>
#include <vector>

#include "base/delegate.h"

struct lua_State;

namespace vorn {

class LuaState;

// C++ values as the arguments of one call. Texts are lent, not copied.
template <class... Args>
class LentArguments {
public:
    explicit LentArguments(const Args&... arguments) {
        [[maybe_unused]] std::size_t index = 0;
        (detail::Lend(m_values[index++], arguments), ...);
    }

    operator Arguments() const { return m_values; }

private:
    std::array<Variant, sizeof...(Args)> m_values;
};

class LuaReference : public Object {
public:
    ~LuaReference() override;

    LuaState& State() const { return m_state; }
    // Its place in the Lua registry.
    int Slot() const { return m_slot; }
    // Onto any thread of its state.
    void Push(lua_State* L) const;

    static void Describe(Class<LuaReference>& type);

protected:
    LuaReference(LuaState& state, lua_State* L, int index);

    static LuaReference* Existing(LuaState& state, lua_State* L, int index);

private:
    friend class LuaState;

    void Expire() { MarkDestroyed(); }

    LuaState& m_state;
    Ref<Object> m_keepsState;
    const void* m_value;
    int m_slot;
};

class LuaFunction final : public LuaReference {
public:
    LuaFunction(LuaState& state, lua_State* L, int index) : LuaReference(state, L, index) {}

    // Of the function at that place on the stack.
    static Ref<LuaFunction> At(LuaState& state, lua_State* L, int index);

    // These give the first result.
    template <class... Args>
    Variant Call(const Args&... arguments) const {
        return CallWith(LentArguments(arguments...));
    }
    Variant CallWith(Arguments arguments) const;

    std::vector<Variant> CallForAll(Arguments arguments) const;
};

class LuaTable final : public LuaReference {
public:
    LuaTable(LuaState& state, lua_State* L, int index) : LuaReference(state, L, index) {}

    // Of the table at that place on the stack.
    static Ref<LuaTable> At(LuaState& state, lua_State* L, int index);

    // As Lua indexes it, metamethods included.
    Variant Get(const Variant& key) const;
    void Set(const Variant& key, const Variant& value) const;

    // These pass its metatable by.
    int Length() const;
    std::vector<std::pair<Variant, Variant>> Entries() const;
};

}  // namespace vorn
