// The Lua tables that stand for described types: the metatable of their values, and the class table that
// scripts reach in a module. Each is made from the description, bases included, so the order in which classes
// are registered does not matter. A registered class has both from its registration on; a value of a type
// that is in no module gets its metatable when it is first pushed.
#pragma once

#include <lua.hpp>

#include <deque>
#include <unordered_map>

#include "script/member_access.h"

namespace vorn {

class LuaState;

class ClassTables {
public:
    explicit ClassTables(LuaState& state) : m_state(state) {}

    void PushMetatable(lua_State* L, const Type& type);
    // Makes the table on top of the stack the type's class table. What is in it already stays.
    void MakeClassTable(lua_State* L, const Type& type);
    // Null for anything but a class table.
    const Type* TypeOfClassAt(lua_State* L, int index) const;
    // Pushes what a script has put into the class table of the type or of a base, or nil.
    void PushExtension(lua_State* L, const Type& type, int key) const;

    // What a function that PushClosure made was given, in its first upvalue. One upvalue costs a call where
    // two would cost two, and a member's function runs on every call of the member.
    struct Closure {
        LuaState* state;
        const void* context;
    };
    static const Closure& ClosureOf(lua_State* L) {
        return *static_cast<const Closure*>(lua_touserdata(L, lua_upvalueindex(1)));
    }

    // Pushes a function whose first upvalue holds the state and `context`.
    void PushClosure(lua_State* L, lua_CFunction function, const void* context, int upvalues = 0) const;

private:
    // One table of all that a type has or inherits: a function for each method, a pointer for each variable.
    void PushMembers(lua_State* L, const Type& type);
    void AddOwnMembers(lua_State* L, const Type& type);
    void FindMethodsInLua(lua_State* L, const Type& type);
    void AddFunction(lua_State* L, const char* name, lua_CFunction function, const Type& type) const;
    void AddAccessor(lua_State* L, const char* name, lua_CFunction function, const Type& type);

    LuaState& m_state;
    // Places in the Lua registry.
    int m_wrapIndex = LUA_NOREF;
    std::unordered_map<const Type*, int> m_members;
    std::unordered_map<const Type*, int> m_sizes;  // about how many entries a table of members has
    std::unordered_map<const Type*, int> m_metatables;
    std::unordered_map<const Type*, int> m_classTables;
    std::unordered_map<const void*, const Type*> m_typesOfClassTables;
    std::deque<MemberAccess::DirectPlan> m_plans;  // the contexts of the functions of direct members
};

}  // namespace vorn
