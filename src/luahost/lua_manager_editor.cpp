/*
 * Starts a Lua state apart from the shared one on first use, and runs its scripts once.
 */
#include "luahost/lua_manager_editor.h"

#include "base/immortal.h"
#include "script/lua_state.h"

namespace vorn {

LuaManagerEditor& LuaManagerEditor::Instance() {
    LuaManagerEditor& instance = Global<LuaManagerEditor>();
    instance.InitStart();
    return instance;
}

void LuaManagerEditor::InitStart() {
    // Set before the work, so a nested call returns at once and a failed start is not repeated.
    if (std::exchange(m_isInit, true)) return;
    TakeState(LuaState::Create());
    BindApi();
    AddScripts();
    RunMain();
    CallFunction("InitRequire", {});
}

}  // namespace vorn
