/*
 * Ties C++ objects to Lua functions and tables through slots in the Lua registry. The At functions
 * first look the value's address up in the state's m_references, so a value that already has a
 * reference gets the same one again. Calls and accesses open a Scope, push the value from its
 * slot, and turn what comes back into Variants before the Scope restores the stack.
 */
#include "script/lua_reference.h"

#include "base/types/class.h"
#include "script/lua_state.h"

namespace vorn {

LuaReference::LuaReference(LuaState& state, lua_State* L, int index)
    : m_state(state), m_keepsState(state), m_value(lua_topointer(L, index)) {
    // luaL_ref pops what it stores, so it is given a copy. The slot keeps the value from being
    // collected, and thus its address from being reused while m_references holds it as a key.
    lua_pushvalue(L, index);
    m_slot = luaL_ref(L, LUA_REGISTRYINDEX);
    state.m_references.emplace(m_value, this);
    // Close has already gone through the references that existed then, so one made after it, while
    // an outer call is still returning, has to expire by itself.
    if (state.IsDestroyed()) Expire();
}

LuaReference::~LuaReference() {
    m_state.m_references.erase(m_value);
    // No Lua call is made here, as the state's handle may be closed by now. FreeReleased gives the
    // slot back.
    m_state.m_released.push_back(m_slot);
}

void LuaReference::Push(lua_State* L) const {
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_slot);
}

LuaReference* LuaReference::Existing(LuaState& state, lua_State* L, int index) {
    const auto found = state.m_references.find(lua_topointer(L, index));
    return found == state.m_references.end() ? nullptr : found->second;
}

Ref<LuaFunction> LuaFunction::At(LuaState& state, lua_State* L, int index) {
    auto* existing = static_cast<LuaFunction*>(Existing(state, L, index));
    return existing ? existing : New<LuaFunction>(state, L, index);
}

// The call may drop the last Ref to this function, so neither of these touches a member after it.
Variant LuaFunction::CallWith(Arguments arguments) const {
    LuaState& state = State();
    const LuaState::Scope scope(state);
    scope.PushErrorHandler();
    Push(scope.L);
    scope.ProtectedCall(state.Translator().PushAll(scope.L, arguments), 1);
    return state.Translator().ToVariant(scope.L, -1);
}

std::vector<Variant> LuaFunction::CallForAll(Arguments arguments) const {
    LuaState& state = State();
    const LuaState::Scope scope(state);
    scope.PushErrorHandler();
    // The results replace the function and its arguments, so they begin where the function lay. In
    // an outermost scope the handler is at 1 and three results lie at 2 to 4.
    const int first = lua_gettop(scope.L) + 1;
    Push(scope.L);
    scope.ProtectedCall(state.Translator().PushAll(scope.L, arguments), LUA_MULTRET);
    return state.Translator().ToVariants(scope.L, first);
}

Ref<LuaTable> LuaTable::At(LuaState& state, lua_State* L, int index) {
    auto* existing = static_cast<LuaTable*>(Existing(state, L, index));
    return existing ? existing : New<LuaTable>(state, L, index);
}

Variant LuaTable::Get(const Variant& key) const {
    LuaState& state = State();
    const LuaState::Scope scope(state);
    Push(scope.L);
    state.Translator().Push(scope.L, key);
    state.Index();
    return state.Translator().ToVariant(scope.L, -1);
}

void LuaTable::Set(const Variant& key, const Variant& value) const {
    LuaState& state = State();
    const LuaState::Scope scope(state);
    Push(scope.L);
    state.Translator().Push(scope.L, key);
    state.Translator().Push(scope.L, value);
    state.Assign();
}

int LuaTable::Length() const {
    const LuaState::Scope scope(State());
    Push(scope.L);
    return static_cast<int>(lua_objlen(scope.L, -1));
}

std::vector<std::pair<Variant, Variant>> LuaTable::Entries() const {
    const LuaState::Scope scope(State());
    ObjectTranslator& translator = State().Translator();
    std::vector<std::pair<Variant, Variant>> entries;
    Push(scope.L);
    // Popping the value leaves the key on top, from which lua_next goes on. At the end lua_next
    // pops the key itself.
    for (lua_pushnil(scope.L); lua_next(scope.L, -2); lua_pop(scope.L, 1)) {
        entries.emplace_back(translator.ToVariant(scope.L, -2), translator.ToVariant(scope.L, -1));
    }
    return entries;
}

void LuaReference::Describe(Class<LuaReference>&) {}

const Described<LuaReference> kLuaReference("Script.LuaReference");
const Described<LuaFunction> kLuaFunction("Script.LuaFunction");
const Described<LuaTable> kLuaTable("Script.LuaTable");

}  // namespace vorn
