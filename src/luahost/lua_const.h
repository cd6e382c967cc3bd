// Where the scripts are.
#pragma once

#include <string>

#include "host/application.h"

namespace vorn {

struct LuaConst {
    // The script package, and the roots of its asset names for 32-bit and 64-bit builds.
    static constexpr const char* LuaAssetBundleDir = "script";
    static constexpr const char* LuaAssetBundleName = "script.ab";
    static constexpr const char* LuaStreamDir = "Assets/LuaStream";
    static constexpr const char* Lua64StreamDir = "Assets/Lua64Stream";
    static constexpr const char* LuaAssetPrefix = "assets/luastream/";
    static constexpr const char* LuaBytesEx = ".bytes";
    // Searched before the root, in this order.
    static constexpr const char* luaAppDir = "/app";
    static constexpr const char* lua3rdDir = "/3rd";

    // The folders of loose scripts.
    static constexpr const char* osDir = "android";
    static std::string luaDir() { return Application::DataPath() + "/Lua"; }
    static std::string runtimeDir() { return Application::DataPath() + "/Runtime/Lua"; }
    static std::string luaResDir() { return Application::DataFolder() + "/" + osDir + "/Lua"; }
    static std::string debuggerDir() { return luaResDir() + "/debugger/"; }

    static constexpr bool openLuaSocket = true;
    static constexpr bool openLuaDebugger = false;
};

}  // namespace vorn
