// What every state has before anything is registered: `print` into the log, `typeof`, and `require`, `dofile`
// and `loadfile` through the current FileLoader. Recursion through coroutines or `gsub` ends in an error.
#pragma once

#include <lua.hpp>

#include <string_view>

namespace vorn {

void OpenGlobalFunctions(lua_State* L);

// Has a function of the module on top of the stack fail when scripts recurse through it without end.
void BoundNestingOf(lua_State* L, const char* function);

// Pushes the chunk's function, or else the error message.
bool LoadChunk(lua_State* L, std::string_view chunk, std::string_view fileName);

// Of a string or a number on the stack, for as long as it is there.
inline std::string_view TextAt(lua_State* L, int index) {
    std::size_t size = 0;
    const char* text = lua_tolstring(L, index, &size);
    return {text, size};
}

}  // namespace vorn
