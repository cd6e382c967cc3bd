// The Lua manager's twin for tools. It has a state of its own, without EngineLog, and nothing fires its
// beats.
#pragma once

#include "luahost/lua_host.h"

namespace vorn {

class LuaManagerEditor final : public LuaHost {
public:
    // The first use starts it.
    static LuaManagerEditor& Instance();

    // Runs "main.lua", its `main` and then "InitRequire", the first time.
    void InitStart();
    void Close() { CloseState(); }

private:
    bool m_isInit = false;
};

}  // namespace vorn
