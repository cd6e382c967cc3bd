/*
 * Replaces some of Lua's globals so that output goes to the log and scripts are read through the
 * current FileLoader, and limits how deep scripts can nest on the C stack. LoadScript serves
 * `require`, `loadfile` and `dofile`, which treat its failures differently. OpenGlobalFunctions
 * has to run before BoundNestingOf, since it stores the wrapping function that the latter fetches
 * from the registry.
 */
#include "script/global_functions.h"

#include "base/embedded_files.h"
#include "base/text.h"
#include "script/class_tables.h"
#include "script/file_loader.h"
#include "script/lua_state.h"

namespace vorn {
namespace {

constexpr const char* kChecking = "vorn.checking";

// `tostring` is an upvalue, so a script that later replaces the global does not change what
// `print` calls.
int Print(lua_State* L) {
    std::string line;
    for (int index = 1, count = lua_gettop(L); index <= count; ++index) {
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_pushvalue(L, index);
        lua_call(L, 1, 1);
        if (!lua_isstring(L, -1)) throw Error("'tostring' must return a string to 'print'");
        line.append(index > 1 ? "\t" : "").append(TextAt(L, -1));
        lua_pop(L, 1);
    }
    Log::Info(line);
    return 0;
}

int TypeOfClass(lua_State* L) {
    LuaState& state = LuaState::Of(L);
    const Type* type = state.Classes().TypeOfClassAt(L, 1);
    if (!type) throw Error("typeof: a class expected, got {}", state.Translator().TypeNameAt(L, 1));
    state.Translator().Push(L, Box(*type));
    return 1;
}

// Missing and Faulty stay apart because a missing script lets `require` go on and list the places,
// while one that does not compile stops it at once.
enum class Loaded { Function, Missing, Faulty };

// Pushes the script's function, or else what is wrong with it.
Loaded LoadScript(lua_State* L, const std::string& fileName) {
    const std::optional<std::string> chunk = FileLoader::Current().ReadFile(fileName);
    if (chunk) return LoadChunk(L, *chunk, fileName) ? Loaded::Function : Loaded::Faulty;
    const std::string message =
        fmt::format("no script '{}' ({})", fileName, FileLoader::Current().Searched(fileName));
    lua_pushstring(L, message.c_str());
    return Loaded::Missing;
}

// As Lua's own searchers do, names each place where the script is not.
int SearchScripts(lua_State* L) {
    const std::string fileName = ReplaceAll(luaL_checkstring(L, 1), ".", "/");
    const Loaded loaded = LoadScript(L, fileName);
    if (loaded == Loaded::Faulty) return lua_error(L);
    if (loaded == Loaded::Missing) {
        std::string places;
        for (const std::string& place : FileLoader::Current().PlacesOf(fileName)) {
            places += fmt::format("\n\tno file '{}'", place);
        }
        // `require` joins the strings its searchers return into its error. With no places to list,
        // the message that LoadScript left on the stack is used instead.
        lua_pushstring(L,
                       places.empty() ? fmt::format("\n\t{}", lua_tostring(L, -1)).c_str() : places.c_str());
    }
    return 1;
}

int LoadFile(lua_State* L) {
    if (LoadScript(L, luaL_checkstring(L, 1)) == Loaded::Function) return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int DoFile(lua_State* L) {
    // With just the name at index 1, all that lies above it after the call is results: two results
    // make the top 3, and 2 is returned.
    lua_settop(L, 1);
    if (LoadScript(L, luaL_checkstring(L, 1)) != Loaded::Function) return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

// After the preload table, and in place of the searches of the machine's own Lua folders.
void ReplaceSearchers(lua_State* L) {
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    // Slot 1, the preload searcher, stays. With four searchers, slots 4, 3 and 2 are cleared
    // before slot 2 is filled.
    for (auto index = static_cast<int>(lua_objlen(L, -1)); index > 1; --index) {
        lua_pushnil(L);
        lua_rawseti(L, -2, index);
    }
    lua_pushcfunction(L, &Catching<SearchScripts>);
    lua_rawseti(L, -2, 2);
    lua_pop(L, 2);
}

// Its upvalue is where the C stack stood when the state was created. The runtime's wrapper calls it, so the
// error is raised at the line of the script that called the wrapper.
int CheckCStack(lua_State* L) {
    constexpr std::intptr_t kMostBytes = 512 << 10;
    const auto start = reinterpret_cast<std::intptr_t>(lua_touserdata(L, lua_upvalueindex(1)));
    const auto now = reinterpret_cast<std::intptr_t>(__builtin_frame_address(0));
    // The stack grows downwards, so the difference is the depth in bytes, of which 512 << 10
    // allows 524288.
    if (start - now <= kMostBytes) return 0;
    luaL_where(L, 2);
    lua_pushliteral(L, "C stack overflow");
    lua_concat(L, 2);
    return lua_error(L);
}

void BoundNesting(lua_State* L) {
    LoadChunk(L, EmbeddedFiles::Read("lua/nesting.lua"), "runtime/nesting.lua");
    lua_pushlightuserdata(L, __builtin_frame_address(0));
    lua_pushcclosure(L, &CheckCStack, 1);
    lua_call(L, 1, 1);
    lua_setfield(L, LUA_REGISTRYINDEX, kChecking);
}

}  // namespace

void OpenGlobalFunctions(lua_State* L) {
    lua_getglobal(L, "tostring");
    lua_pushcclosure(L, &Catching<Print>, 1);
    lua_setglobal(L, "print");
    lua_register(L, "typeof", &Catching<TypeOfClass>);
    lua_register(L, "loadfile", &Catching<LoadFile>);
    lua_register(L, "dofile", &Catching<DoFile>);
    ReplaceSearchers(L);
    BoundNesting(L);
}

void BoundNestingOf(lua_State* L, const char* function) {
    lua_getfield(L, LUA_REGISTRYINDEX, kChecking);
    // The module is at -2 now that the wrapping function lies on top. The call's result replaces
    // the function in the module, which ends up on top again.
    lua_getfield(L, -2, function);
    lua_call(L, 1, 1);
    lua_setfield(L, -2, function);
}

bool LoadChunk(lua_State* L, std::string_view chunk, std::string_view fileName) {
    // The "@" tells Lua that the rest is a file name, so errors start with "name:line:".
    return luaL_loadbuffer(L, chunk.data(), chunk.size(), fmt::format("@{}", fileName).c_str()) == 0;
}

}  // namespace vorn
