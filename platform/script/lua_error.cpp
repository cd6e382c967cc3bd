#include "script/lua_error.h"

namespace vorn {

void PushError(lua_State* L, const std::exception& exception) {
    // One that began in Lua has its position already, and its traceback would otherwise end here.
    const std::string traceback = StackTraceOf(exception);
    if (traceback.empty()) {
        luaL_where(L, 1);
        lua_pushstring(L, exception.what());
    } else {
        lua_pushstring(L, exception.what());
        lua_pushfstring(L, "\n%s", traceback.c_str());
    }
    lua_concat(L, 2);
}

}  // namespace vorn
