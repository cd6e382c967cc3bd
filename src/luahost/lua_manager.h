// The owner of the game's Lua state. It starts the scripts, and has their beats fired in every frame.
#pragma once

#include "core/manager.h"
#include "luahost/lua_host.h"

namespace vorn {

class BeatDriver;

class LuaManager final : public Manager, public LuaHost {
public:
    static Ref<LuaManager> Instance() { return s_Instance; }

    // Runs "main.lua" and its `main`. A failure ends the start-up, and no beat is fired.
    void InitStart();
    void Close();

    static void Describe(Class<LuaManager, Manager>& type);

private:
    void Awake() override { s_Instance = this; }

    void StartBeats();

    static inline Ref<LuaManager> s_Instance;

    Ref<BeatDriver> m_looper;
};

}  // namespace vorn
