/*
 * Starts the shared Lua state for the game, attaches the frame beats to it and takes both down
 * again. InitStart has a fixed order: log and API are bound and the waits registered before
 * main.lua runs, since scripts may use them at once.
 */
#include "luahost/lua_manager.h"

#include "base/types/class.h"
#include "binding/lua_binder.h"
#include "luahost/lua_loader.h"
#include "script/beat_driver.h"
#include "script/lua_waits.h"

namespace vorn {

void LuaManager::InitStart() {
    TakeState(LuaState::Shared());
    LuaBinder::BindLog(*State());
    BindApi();
    LuaWaits::Register(*State(), *this);
    AddScripts();
    RunMain();
    StartBeats();
}

void LuaManager::StartBeats() {
    // Asked for first: if `main` has closed the state, this throws before a driver is added.
    const Ref<LuaState> state = OpenState();
    if (!m_looper) m_looper = GetSceneObject().AddComponent<BeatDriver>();
    m_looper->Drive(*state);
}

void LuaManager::Close() {
    // Throws without a state, so the two steps below run only when one was open.
    CloseState();
    StopAllRoutines();
    // The member is emptied before the driver is destroyed. It is null when start-up failed before
    // StartBeats.
    if (m_looper) std::exchange(m_looper, nullptr)->DestroyNow();
}

void LuaManager::Describe(Class<LuaManager, Manager>& type) {
    type.Method("InitStart", &LuaManager::InitStart)
        .Method("DoFile", &LuaManager::DoFile, Names("filename"))
        .Method("DoString", &LuaManager::DoString, Names("chunk"))
        .Method("CallFunction", &LuaManager::CallFunction, Names("funcName", "args"))
        .Method("LuaGC", &LuaManager::LuaGC)
        .Method("Close", &LuaManager::Close)
        .Variable("Instance", &Instance)
        .Property("State", &LuaManager::State)
        .Property("Loader", &LuaManager::Loader);
}

const Described<LuaManager> kLuaManager("LuaManager");

}  // namespace vorn
