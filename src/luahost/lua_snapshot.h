// A diagnostic that logs every table, userdata, thread and function reachable from the Lua registry, with who
// refers to it and under which description, and then their number.
#pragma once

struct lua_State;

namespace vorn {

class LuaSnapshot {
public:
    LuaSnapshot() = delete;

    // Of the Lua manager's state.
    static void Snapshot();
    // Throws when given a coroutine.
    static void Snapshot(lua_State* lua);
};

}  // namespace vorn
