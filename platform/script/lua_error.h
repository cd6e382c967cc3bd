// A failure inside Lua as C++ sees it, and the other way round.
#pragma once

#include <lua.hpp>

#include "base/error.h"

namespace vorn {

class LuaError : public Error {
public:
    explicit LuaError(const std::string& message, std::string traceback = {})
        : Error(message), m_traceback(std::move(traceback)) {}

    std::string StackTrace() const override { return m_traceback; }

private:
    std::string m_traceback;
};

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
