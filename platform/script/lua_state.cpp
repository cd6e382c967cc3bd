/*
 * Owns a Lua state from its opening to its freeing, and carries the calls from C++ into it. Create
 * opens the handle, lays the error handler at the foot of the stack, and keeps the state in a
 * global set. Work on the stack happens inside a Scope; when a protected call fails,
 * RecordTraceback notes the traceback and ThrowError turns both into a LuaError. Close only marks
 * the state and its references as destroyed, and the last Scope to end calls FreeHandle.
 */
#include "script/lua_state.h"

#include <sanitizer/lsan_interface.h>

#include <unordered_set>

#include "base/embedded_files.h"
#include "base/immortal.h"
#include "base/maths/color.h"
#include "base/maths/matrix.h"
#include "base/maths/quaternion.h"
#include "base/maths/shapes.h"
#include "base/maths/vector.h"
#include "base/profiler_markers.h"
#include "base/types/class.h"
#include "script/class_tables.h"
#include "script/file_loader.h"
#include "script/global_functions.h"
#include "script/lua_module.h"

namespace vorn {
namespace {

struct States {
    std::unordered_set<Ref<LuaState>> open;
    Ref<LuaState> shared;
};

// Only its address counts: it is the registry key under which a Lua state holds its LuaState.
char s_stateKey;

// The sanitizer cannot see into LuaJIT's own heap, and would take what the userdata of a state that is still
// open at exit own for leaks.
lua_State* NewHandle() {
#ifdef __SANITIZE_ADDRESS__
    const lua_Alloc allocate = [](void*, void* block, std::size_t, std::size_t size) -> void* {
        // Searched for pointers, but never reported: LuaJIT points at some of its blocks from outside them.
        const __lsan::ScopedDisabler unreported;
        // Lua asks for a new block with a null one, which realloc takes as an allocation. A size
        // of zero means to free the block.
        if (size > 0) return std::realloc(block, size);
        std::free(block);
        return nullptr;
    };
    return lua_newstate(allocate, nullptr);
#else
    return luaL_newstate();
#endif
}

// Run through CallProtected, with the container at 1 and the key at 2. lua_gettable may run a
// metamethod that fails, and inside a called function that error ends in the protected call.
int GetField(lua_State* L) {
    lua_gettable(L, 1);
    return 1;
}

int SetField(lua_State* L) {
    lua_settable(L, 1);
    return 0;
}

// Calls its first argument with the others, and logs a failure.
int GuardedCall(lua_State* L) {
    LuaState& state = LuaState::Of(L);
    // The state's own pair works on the main thread's stack, while a coroutine's arguments lie on
    // the coroutine's.
    if (L != state.Handle()) return luaL_error(L, "a beat cannot be fired from a coroutine");
    const int arguments = lua_gettop(L) - 1;
    state.PushErrorHandler();
    // The handler goes below the function. With two arguments the stack is then handler, function,
    // first, second, and ProtectedCall finds the handler at -4.
    lua_insert(L, 1);
    Guarded([&] { state.ProtectedCall(arguments, 0); });
    return 0;
}

const ProfilerMarker kCollectMarker("GC.Collect");

// A collection may run finalizers, which can fail, so it too is called as a protected function.
int CollectAll(lua_State* L) {
    lua_gc(L, LUA_GCCOLLECT, 0);
    return 0;
}

}  // namespace

LuaState::LuaState(Key) : m_classes(std::make_unique<ClassTables>(*this)) {}

LuaState::~LuaState() = default;

Ref<LuaState> LuaState::Create() {
    const Ref<LuaState> state = New<LuaState>(Key());
    state->CreateHandle();
    // The set's Ref keeps the state alive when the caller lets go of its own, until FreeHandle
    // takes it out.
    Global<States>().open.insert(state);
    return state;
}

Ref<LuaState> LuaState::Shared() {
    Ref<LuaState>& shared = Global<States>().shared;
    if (!shared) shared = Create();
    return shared;
}

std::vector<const Type*> LuaState::OwnClasses() {
    return {&TypeOf<Type>(),       &TypeOf<Vector2>(),   &TypeOf<Vector3>(), &TypeOf<Vector4>(),
            &TypeOf<Quaternion>(), &TypeOf<Matrix4x4>(), &TypeOf<Color>(),   &TypeOf<Color32>(),
            &TypeOf<Rect>(),       &TypeOf<Bounds>(),    &TypeOf<Ray>(),     &TypeOf<Plane>()};
}

// The registry is shared by all threads of a Lua state, so a coroutine finds the same LuaState as
// the main thread.
LuaState& LuaState::Of(lua_State* L) {
    lua_pushlightuserdata(L, &s_stateKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* state = static_cast<LuaState*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return *state;
}

void LuaState::Start() {
    const Scope scope(*this);
    lua_pushcfunction(m_handle, &GuardedCall);
    const Ref<LuaFunction> guardedCall = LuaFunction::At(*this, m_handle, -1);
    Load(EmbeddedFiles::Read("lua/beats.lua"), "runtime/beats.lua")->Call(guardedCall);
}

void LuaState::Close() {
    if (IsDestroyed()) return;
    // It has to come before MarkDestroyed, after which no Scope can be opened. Where no call is
    // under way, it is also the outermost one, and its end frees the handle.
    const Scope scope(*this);
    MarkDestroyed();
    for (const auto& [value, reference] : m_references) reference->Expire();
}

std::vector<Variant> LuaState::DoString(std::string_view chunk, std::string_view chunkName) {
    return Load(chunk, chunkName)->CallForAll({});
}

std::vector<Variant> LuaState::DoFile(std::string_view fileName) {
    const std::optional<std::string> chunk = FileLoader::Current().ReadFile(fileName);
    if (!chunk) {
        throw LuaError(fmt::format("cannot open {}: no such script ({})", fileName,
                                   FileLoader::Current().Searched(fileName)));
    }
    return DoString(*chunk, fileName);
}

Ref<LuaFunction> LuaState::Load(std::string_view chunk, std::string_view fileName) {
    const Scope scope(*this);
    if (LoadChunk(m_handle, chunk, fileName)) return LuaFunction::At(*this, m_handle, -1);
    // The traceback is pushed above the loader's message, which then lies at -2.
    luaL_traceback(m_handle, m_handle, nullptr, 0);
    throw LuaError(lua_tostring(m_handle, -2),
                   fmt::format("{}\n\t[C]: while loading {}", lua_tostring(m_handle, -1), fileName));
}

Ref<LuaFunction> LuaState::GetFunction(std::string_view path, bool logMissing) {
    const Scope scope(*this);
    return PushFunction(path, logMissing) ? LuaFunction::At(*this, m_handle, -1) : nullptr;
}

Ref<LuaTable> LuaState::GetTable(std::string_view path) {
    const Scope scope(*this);
    PushPath(path);
    return lua_istable(m_handle, -1) ? LuaTable::At(*this, m_handle, -1) : nullptr;
}

Ref<LuaTable> LuaState::Globals() {
    const Scope scope(*this);
    return LuaTable::At(*this, m_handle, LUA_GLOBALSINDEX);
}

Ref<LuaTable> LuaState::NewTable() {
    const Scope scope(*this);
    lua_newtable(m_handle);
    return LuaTable::At(*this, m_handle, -1);
}

Variant LuaState::CallWith(std::string_view path, Arguments arguments) {
    const Scope scope(*this);
    // The handler must lie directly below the function, so it is pushed before the path is looked
    // up.
    scope.PushErrorHandler();
    if (!PushFunction(path, true)) return {};
    scope.ProtectedCall(m_translator.PushAll(m_handle, arguments), 1);
    return m_translator.ToVariant(m_handle, -1);
}

void LuaState::CollectGarbage() {
    const auto measured = kCollectMarker.Measure();
    const Scope scope(*this);
    CallProtected(&CollectAll, 0, 0);
}

std::int64_t LuaState::HeapBytes() const {
    if (!m_handle) return 0;
    // Lua gives whole kilobytes and the remaining bytes apart: 3 and 100 make 3 * 1024 + 100 =
    // 3172.
    return std::int64_t{lua_gc(m_handle, LUA_GCCOUNT, 0)} * 1024 + lua_gc(m_handle, LUA_GCCOUNTB, 0);
}

void LuaState::FreeReleased() {
    const Scope scope(*this);
    for (const int slot : m_released) {
        if (m_logsReleases) Log::Info("released Lua reference {}", slot);
        // This frees the slot alone. The value goes with a later collection, if nothing else in
        // Lua holds it.
        luaL_unref(m_handle, LUA_REGISTRYINDEX, slot);
    }
    m_released.clear();
}

void LuaState::Index() {
    CallProtected(&GetField, 2, 1);
}

// A field that the table itself has needs no protected call.
void LuaState::Index(std::string_view key) {
    lua_State* L = m_handle;
    if (lua_istable(L, -1)) {
        lua_pushlstring(L, key.data(), key.size());
        lua_rawget(L, -2);
        if (!lua_isnil(L, -1)) return lua_replace(L, -2);
        // Nil may just mean that the field comes through __index, so the protected call asks
        // again.
        lua_pop(L, 1);
    }
    lua_pushlstring(L, key.data(), key.size());
    Index();
}

bool LuaState::PushMethod(std::string_view name) {
    lua_pushlstring(m_handle, name.data(), name.size());
    return FindMethod(name);
}

bool LuaState::PushMethod(LastingName name) {
    // A frame asks for one name of every behaviour in turn.
    if (name.text.data() != m_lastName.first.data() || name.text.size() != m_lastName.first.size()) {
        // The key is the text's address and length, not its characters, which is why the text must
        // outlast the state. Equal texts at two addresses get a slot each.
        const auto [known, isNew] =
            m_lastingNames.try_emplace({name.text.data(), name.text.size()}, LUA_NOREF);
        if (isNew) {
            lua_pushlstring(m_handle, name.text.data(), name.text.size());
            known->second = luaL_ref(m_handle, LUA_REGISTRYINDEX);
        }
        m_lastName = {name.text, known->second};
    }
    lua_rawgeti(m_handle, LUA_REGISTRYINDEX, m_lastName.second);
    return FindMethod(name.text);
}

// From table and name the stack becomes table and value, and at the end function and table. A
// value that is no function is dropped and looked up again through a copy of the table, so that
// inherited methods count. On false, the table and what was found are left for the caller's Scope
// to clear.
bool LuaState::FindMethod(std::string_view name) {
    lua_State* L = m_handle;
    lua_rawget(L, -2);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        lua_pushvalue(L, -1);
        Index(name);
        if (!lua_isfunction(L, -1)) return false;
    }
    lua_insert(L, -2);
    return true;
}

void LuaState::Assign() {
    CallProtected(&SetField, 3, 0);
}

int LuaState::RecordTraceback(lua_State* L) {
    // This runs before the stack unwinds, while the failing calls can still be seen. Level 1
    // leaves the handler itself out.
    luaL_traceback(L, L, nullptr, 1);
    Of(L).m_traceback = lua_tostring(L, -1);
    if (lua_isstring(L, 1)) {
        // What is returned is always text: a string as it is, another value through its
        // __tostring, or its type's name, so that error({}) gives "(the error is a table value)".
        lua_settop(L, 1);
    } else if (!luaL_callmeta(L, 1, "__tostring") || !lua_isstring(L, -1)) {
        lua_pushfstring(L, "(the error is a %s value)", luaL_typename(L, 1));
    }
    return 1;
}

void LuaState::CreateHandle() {
    lua_State* L = m_handle = NewHandle();
    if (!L) throw Error("there is no memory for a Lua state");
    // Of reads this entry, so it is set before anything that may ask for the state.
    lua_pushlightuserdata(L, &s_stateKey);
    lua_pushlightuserdata(L, this);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_pushcfunction(L, &RecordTraceback);
    // One copy goes to the registry, for nested calls; the other stays at kFootOfStack, for
    // outermost scopes.
    lua_pushvalue(L, -1);
    m_errorHandler = luaL_ref(L, LUA_REGISTRYINDEX);

    luaL_openlibs(L);
    m_translator.Open(L);
    OpenGlobalFunctions(L);
    // Whatever the opening left behind goes, for an idle stack holds the handler alone. Register
    // opens scopes that count on this.
    lua_settop(L, kFootOfStack);
    for (const Type* type : OwnClasses()) LuaModule(*this).Register(*type);
}

void LuaState::FreeHandle() {
    // The set may hold the last Ref, and the state must not go while its own member function still
    // runs.
    const Ref<LuaState> keep(this);
    lua_close(m_handle);
    m_handle = nullptr;
    Global<States>().open.erase(keep);
}

// Scope calls this before it raises m_depth, since a constructor that throws gets no destructor to
// lower it again.
void LuaState::RefuseEntry() const {
    throw LuaError(IsDestroyed() ? "the Lua state has been closed"
                                 : "calls between Lua and the framework are nested too deeply");
}

void LuaState::ThrowError() {
    const char* message = lua_tostring(m_handle, -1);
    // Taking the traceback out leaves it empty, so a later error for which the handler did not run
    // does not carry this one.
    throw LuaError(message ? message : "unknown Lua error", std::exchange(m_traceback, {}));
}

// Leaves exactly one value, nil where the path breaks off. For "a.b" the first round looks up "a"
// and cuts two characters, and the second looks up "b", which is as long as the rest and so the
// last.
void LuaState::PushPath(std::string_view path) {
    lua_pushvalue(m_handle, LUA_GLOBALSINDEX);
    for (bool last = false; !last;) {
        if (!lua_istable(m_handle, -1) && !lua_isuserdata(m_handle, -1)) {
            lua_pushnil(m_handle);
            return lua_replace(m_handle, -2);
        }
        const std::string_view name = path.substr(0, path.find('.'));
        last = name.size() == path.size();
        path.remove_prefix(name.size() + !last);
        Index(name);
    }
}

bool LuaState::PushFunction(std::string_view path, bool logMissing) {
    PushPath(path);
    if (lua_isfunction(m_handle, -1)) return true;
    if (logMissing) Log::Info("Lua function {} not exists", path);
    return false;
}

void LuaState::CallProtected(lua_CFunction function, int arguments, int results) {
    PushErrorHandler();
    // With a container and a key, the stack grows from container, key to handler, container, key,
    // and then to handler, function, container, key. After the call the handler lies just below
    // the results and is removed. When the call fails, the Scope clears the stack.
    lua_insert(m_handle, -arguments - 1);
    lua_pushcfunction(m_handle, function);
    lua_insert(m_handle, -arguments - 1);
    ProtectedCall(arguments, results);
    lua_remove(m_handle, -results - 1);
}

const Described<LuaState> kLuaState("Script.LuaState");

}  // namespace vorn
