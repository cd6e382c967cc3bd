// The Lua modules that are written in C or C++ and linked into the program, by the names that scripts
// require.
#pragma once

#include <string_view>

namespace vorn {

class LuaState;

// Runs the module's opener, so that `require` finds it loaded. Both throw for a name that is not one of them.
void OpenNativeModule(LuaState& state, std::string_view name);
// Leaves that to the first `require`.
void PreloadNativeModule(LuaState& state, std::string_view name);

}  // namespace vorn
