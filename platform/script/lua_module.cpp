/*
 * Places types in a tree of Lua tables that follows their dotted names, with a class table or a
 * callback's constructor at the end of the path. Register fills the tree at once, while Preload
 * stores an opener in package.preload that does so at the first require. Both rest on Child, which
 * finds or creates one table, and on Store, which moves the value on top of the stack into a
 * module's table.
 */
#include "script/lua_module.h"

#include "base/text.h"
#include "script/class_tables.h"
#include "script/metamethods.h"

namespace vorn {

LuaModule LuaModule::Enter(std::string_view path) const {
    LuaModule module = *this;
    if (path.empty()) return module;
    for (const std::string& name : Split(path, '.')) module = module.Child(name);
    return module;
}

Ref<LuaTable> LuaModule::AddClass(const Type& type) const {
    // A type nested in this one may have come first and made the table; Child then finds that one
    // instead of putting a new one in its place.
    const Ref<LuaTable> table = Child(type.ShortName()).m_table;
    const LuaState::Scope scope(table->State());
    table->Push(scope.L);
    table->State().Classes().MakeClassTable(scope.L, type);
    return table;
}

void LuaModule::AddCallbackConstructor(const Type& type) const {
    const LuaState::Scope scope(m_table->State());
    m_table->State().Classes().PushClosure(scope.L, &Catching<metamethods::ConstructCallback>, &type);
    Store(type.ShortName());
}

void LuaModule::Register(const Type& type) const {
    const LuaModule module = Enter(type.Namespace());
    if (type.GetKind() == Kind::Callback) {
        module.AddCallbackConstructor(type);
    } else {
        module.AddClass(type);
    }
}

void LuaModule::Preload(const Type& type) const {
    Preload(type.Name(), &Catching<OpenPreloaded>, type);
}

void LuaModule::Preload(std::string_view name, lua_CFunction opener, const Type& type) const {
    LuaState& state = m_table->State();
    const LuaState::Scope scope(state);
    state.Classes().PushClosure(scope.L, opener, &type);
    LuaModule(state).Enter("package.preload").Store(name);
}

void LuaModule::OpenClass(lua_State* L, const Type& type) {
    LuaModule(LuaState::Of(L)).Enter(type.Namespace()).AddClass(type)->Push(L);
}

int LuaModule::OpenPreloaded(lua_State* L) {
    OpenClass(L, *static_cast<const Type*>(ClassTables::ClosureOf(L).context));
    return 1;
}

LuaModule LuaModule::Child(std::string_view name) const {
    const LuaState::Scope scope(m_table->State());
    m_table->Push(scope.L);
    lua_pushlstring(scope.L, name.data(), name.size());
    lua_rawget(scope.L, -2);
    if (lua_isnil(scope.L, -1)) {
        lua_newtable(scope.L);
        // Store pops one copy of the new table, and the other stays for LuaTable::At.
        lua_pushvalue(scope.L, -1);
        Store(name);
    }
    if (!lua_istable(scope.L, -1)) throw Error("create table {} fail", name);
    return LuaModule(LuaTable::At(m_table->State(), scope.L, -1));
}

void LuaModule::Store(std::string_view name) const {
    lua_State* L = m_table->State().Handle();
    m_table->Push(L);
    lua_pushlstring(L, name.data(), name.size());
    // With the module's table and the name pushed, the value to store lies third from the top.
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

}  // namespace vorn
