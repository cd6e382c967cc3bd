/*
 * Words errors as a script's author sees them, numbering arguments as the call was written and
 * giving C++ exceptions a script position or their Lua traceback.
 */
#include "script/lua_error.h"

#include <fmt/format.h>

#include "base/types/type.h"

namespace vorn {

int ArgumentNumber(lua_State* L, int position, int before) {
    // The bool counts as 1: position 3 with one value before it is argument 1 after a colon and
    // argument 2 otherwise.
    return position - before - IsMethodCall(L);
}

bool IsMethodCall(lua_State* L) {
    lua_Debug call{};
    // Level 0 is the running function. A call that Lua cannot describe counts as one without a
    // colon.
    return lua_getstack(L, 0, &call) && lua_getinfo(L, "n", &call) && call.namewhat &&
           std::string_view(call.namewhat) == "method";
}

std::string ArgumentAt(lua_State* L, int position, int before) {
    const int number = ArgumentNumber(L, position, before);
    return number == 0 ? "self" : fmt::format("argument {}", number);
}

std::string LuaLiteral(const Variant& value) {
    switch (value.GetKind()) {
        case Kind::Nil: return "nil";
        case Kind::Bool: return value.Bool() ? "true" : "false";
        case Kind::Text: return fmt::format("\"{}\"", value.Text());
        case Kind::Enum:
            return fmt::format("{}.{}", value.GetType().Name(), value.GetType().EnumName(value.Integer()));
        default: return value.ToString();
    }
}

void PushError(lua_State* L, const std::exception& exception) {
    // One that began in Lua has its position already, and its traceback would otherwise end here.
    const std::string traceback = StackTraceOf(exception);
    // Each branch pushes exactly two strings, which the concat below joins into one.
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
