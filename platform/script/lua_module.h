// A table of the module tree, and the means to register things in it.
#pragma once

#include "script/lua_state.h"

namespace vorn {

class LuaModule {
public:
    // The root: the table of globals.
    explicit LuaModule(LuaState& state) : m_table(state.Globals()) {}

    // The module at a dotted path below this one, created where it is missing. A class counts as the module
    // of the types nested in it, and the empty path is this module.
    LuaModule Enter(std::string_view path) const;

    // A class, an enum or a static library, under its short name. Gives its class table.
    Ref<LuaTable> AddClass(const Type& type) const;
    // The function that makes a callback of the type from a Lua function and an optional self.
    void AddCallbackConstructor(const Type& type) const;

    // Each puts the type where its full name says, counted from this module.
    void Register(const Type& type) const;
    // The class is registered when a script first requires its full name.
    void Preload(const Type& type) const;
    // The opener runs, with the type as its closure's context, when a script first requires `name`, and
    // leaves what the require gives on the stack.
    void Preload(std::string_view name, lua_CFunction opener, const Type& type) const;
    // For an opener: registers the class where its full name says, and pushes its class table.
    static void OpenClass(lua_State* L, const Type& type);

private:
    explicit LuaModule(Ref<LuaTable> table) : m_table(std::move(table)) {}

    static int OpenPreloaded(lua_State* L);
    LuaModule Child(std::string_view name) const;
    // Pops the value.
    void Store(std::string_view name) const;

    Ref<LuaTable> m_table;
};

}  // namespace vorn
