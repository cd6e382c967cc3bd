/*
 * Finds a native module's opener by name in a fixed table and wraps it as a Lua function, which is
 * either run at once, with its result stored in package.loaded, or left in package.preload for
 * `require` to run.
 */
#include "script/modules/native_modules.h"

#include "script/global_functions.h"
#include "script/lua_state.h"
#include "script/modules/pb_module.h"

extern "C" {
int luaopen_lpeg(lua_State* L);
int luaopen_socket_core(lua_State* L);
int luaopen_mime_core(lua_State* L);
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_compat53_string(lua_State* L);
}

namespace vorn {
namespace {

// The module has to be on top again after BoundNestingOf, since the top value is what is returned.
int OpenLpeg(lua_State* L) {
    luaopen_lpeg(L);
    BoundNestingOf(L, "match");
    return 1;
}

constexpr std::pair<std::string_view, lua_CFunction> kOpeners[] = {
    {"lpeg", &OpenLpeg},
    {"bit", &luaopen_bit},
    {"socket.core", &luaopen_socket_core},
    {"mime.core", &luaopen_mime_core},
    {"cjson", &luaopen_cjson},
    {"cjson.safe", &luaopen_cjson_safe},
    {"pack", &luaopen_compat53_string},
    {"pb", &OpenPbModule},
};

Ref<LuaFunction> Opener(LuaState& state, std::string_view name) {
    const auto* found = std::ranges::find(kOpeners, name, &std::pair<std::string_view, lua_CFunction>::first);
    if (found == std::end(kOpeners)) throw Error("there is no native Lua module \"{}\"", name);
    const LuaState::Scope scope(state);
    lua_pushcfunction(scope.L, found->second);
    return LuaFunction::At(state, scope.L, -1);
}

}  // namespace

void OpenNativeModule(LuaState& state, std::string_view name) {
    // The opener gets the module's name as its argument, as it would from `require`.
    state.GetTable("package.loaded")->Set(name, Opener(state, name)->Call(name));
}

// The name is looked up now, so an unknown one throws here and not at the first `require`.
void PreloadNativeModule(LuaState& state, std::string_view name) {
    state.GetTable("package.preload")->Set(name, Opener(state, name));
}

}  // namespace vorn
