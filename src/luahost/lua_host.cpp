/*
 * Holds the start-up and shutdown steps of a Lua state and the calls into it. A derived class runs
 * TakeState, BindApi, AddScripts and RunMain in that order, because the later steps use the state
 * and the loader that TakeState stores. Calls from outside pass through OpenState, which turns a
 * missing state into an exception.
 */
#include "luahost/lua_host.h"

#include "binding/delegate_factory.h"
#include "binding/lua_binder.h"
#include "content/package.h"
#include "core/app_const.h"
#include "luahost/lua_const.h"
#include "luahost/lua_loader.h"
#include "resources/res_utils.h"
#include "script/lua_state.h"
#include "script/modules/native_modules.h"

namespace vorn {
namespace {

void OpenNativeModules(LuaState& state) {
    for (const char* name : {"pb", "lpeg", "bit", "socket.core", "pack", "cjson", "cjson.safe"}) {
        OpenNativeModule(state, name);
    }
    // The flag governs only the preloading below; the modules above are opened either way.
    if (!LuaConst::openLuaSocket) return;
    for (const char* name : {"socket.core", "mime.core"}) PreloadNativeModule(state, name);
}

Ref<Package> OpenScriptPackage() {
    const std::string name = fmt::format("{}/{}", LuaConst::LuaAssetBundleDir, LuaConst::LuaAssetBundleName);
    const ResUtils::Path path = ResUtils::GetRealPath(name);
    if (!path) throw Error("this platform has no folder for {}", name);
    return Package::Open(*path);
}

}  // namespace

// Returns a counted reference by value. In a call such as OpenState()->DoFile(...) that temporary
// lives until the call is over, so a script that closes the host does not free the state it is
// running in.
Ref<LuaState> LuaHost::OpenState() const {
    if (!m_LuaState) throw Error("there is no Lua state: it has not been started, or has been closed");
    return m_LuaState;
}

void LuaHost::DoFile(std::string_view filename) const {
    OpenState()->DoFile(filename);
}

void LuaHost::DoString(std::string_view chunk) const {
    OpenState()->DoString(chunk);
}

LuaHost::Results LuaHost::CallFunction(std::string_view funcName, Arguments args) const {
    const Ref<LuaFunction> function = OpenState()->GetFunction(funcName);
    // An empty optional means that there is no such function, whereas a function that returns no
    // values gives an empty list. RunMain relies on this difference.
    return function ? Results(function->CallForAll(args)) : std::nullopt;
}

void LuaHost::LuaGC() const {
    OpenState()->CollectGarbage();
}

void LuaHost::TakeState(Ref<LuaState> state) {
    // The loader is made and becomes current before the native modules are opened in the state.
    m_Loader = LuaLoader::Create();
    m_LuaState = std::move(state);
    OpenNativeModules(*m_LuaState);
}

void LuaHost::BindApi() const {
    LuaBinder::Bind(*m_LuaState);
    DelegateFactory::Init();
}

void LuaHost::AddScripts() const {
    if (AppConst::LuaDebugMode) {
        m_Loader->AddSearchPath(LuaConst::luaDir());
        m_Loader->AddSearchPath(LuaConst::runtimeDir());
    }
    // In bundle mode LuaLoader reads from the package alone, so the loose folders added above
    // serve only the other mode.
    if (AppConst::LuaBundleMode) m_Loader->AddLuaBundle(OpenScriptPackage());
}

void LuaHost::RunMain() const {
    OpenState()->Start();
    // Running the file is expected to define the global `main`, which the next line looks up and
    // calls.
    DoFile("main.lua");
    if (!CallFunction("main", {})) throw Error("main.lua does not define the function main");
}

void LuaHost::CloseState() {
    // Throws when the state is already gone, so a second close is an error and not a silent no-op.
    OpenState()->Close();
    m_LuaState = nullptr;
    m_Loader = nullptr;
}

}  // namespace vorn
