/*
 * Brings up the scripting side of an engine under test on the shared Lua state, and runs chunks of
 * Lua against it, with a raised error turned into its message for the tests that expect one.
 */
#include "support/script_world.h"

#include "binding/delegate_factory.h"
#include "binding/lua_binder.h"
#include "script/beat_driver.h"
#include "script/lua_waits.h"

namespace vorn {

ScriptWorld::ScriptWorld() {
    LuaBinder::Bind(*lua);
    DelegateFactory::Init();
    lua->Start();

    const Ref<BeatDriver> driver = SceneObject::Create("Scripts")->AddComponent<BeatDriver>();
    driver->GetSceneObject().KeepAcrossScenes();
    driver->Drive(*lua);
    LuaWaits::Register(*lua, *driver);
    // Drops what the setup itself has logged, so that a test finds only later lines.
    log.Clear();
}

Variant LuaWorld::Eval(std::string_view chunk) const {
    return lua->Load(chunk, "test")->Call();
}

std::string LuaWorld::ErrorOf(std::string_view chunk) const {
    try {
        Eval(chunk);
        return {};
    } catch (const LuaError& error) {
        return error.what();
    }
}

void LuaWorld::SetGlobal(std::string_view name, const Variant& value) const {
    lua->Globals()->Set(name, value);
}

}  // namespace vorn
