// What Lua calls on the values and class tables of described types. Each is a closure: its first upvalue
// holds the LuaState and the Member or the Type, and an accessor's second is the type's table of members.
#pragma once

#include <lua.hpp>

namespace vorn::metamethods {

int CallMember(lua_State* L);
// For a member that has a quicker way: its context is the MemberAccess::DirectPlan.
int CallPlannedMember(lua_State* L);
// Lua passes a unary operator its operand twice.
int CallUnaryMember(lua_State* L);

int IndexValue(lua_State* L);
int AssignToValue(lua_State* L);
int Equal(lua_State* L);
int ToString(lua_State* L);
int Finalize(lua_State* L);

int IndexClass(lua_State* L);
int AssignToClass(lua_State* L);
int Construct(lua_State* L);
// An empty list or map of the type.
int NewCollection(lua_State* L);

int EnumToInt(lua_State* L);
int IntToEnum(lua_State* L);

int ConstructCallback(lua_State* L);
int CallCallback(lua_State* L);
int AddCallbacks(lua_State* L);
int SubtractCallbacks(lua_State* L);

}  // namespace vorn::metamethods
