// A failure inside Lua as C++ sees it, and the other way round.
#pragma once

#include <lua.hpp>

#include "base/error.h"
#include "base/types/variant.h"

namespace vorn {

class LuaError : public Error {
public:
    explicit LuaError(const std::string& message, std::string traceback = {})
        : Error(message), m_traceback(std::move(traceback)) {}

    std::string StackTrace() const override { return m_traceback; }

private:
    std::string m_traceback;
};

// How the script numbers the argument at that place of the running function's stack. As in Lua's own
// messages, a call with a colon does not count the object it is made on: `obj:M(x)` calls x argument 1 and
// obj "self". `before` counts the values below the arguments that the script did not write in the call.
int ArgumentNumber(lua_State* L, int position, int before = 0);
// Whether the running function was called with a colon.
bool IsMethodCall(lua_State* L);
// "argument 2", or "self".
std::string ArgumentAt(lua_State* L, int position, int before = 0);

// A value as a script would write it: nil, false, 0.5, "text", Engine.KeyCode.Space.
std::string LuaLiteral(const Variant& value);

// Pushes the exception's message, after the position of the calling script.
void PushError(lua_State* L, const std::exception& exception);

// Makes a function fit for Lua to call: what it throws becomes an error of the calling script.
template <lua_CFunction Function>
int Catching(lua_State* L) {
    try {
        return Function(L);
    } catch (const std::exception& exception) {
        PushError(L, exception);
    }
    return lua_error(L);
}

}  // namespace vorn
