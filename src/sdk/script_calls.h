// How the bridges report to the scripts.
#pragma once

#include <string_view>

namespace vorn {

// Calls the Lua global with the one text. An error in it is thrown.
void CallLuaFunction(std::string_view name, std::string_view text);

}  // namespace vorn
