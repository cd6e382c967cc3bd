#include "script/class_tables.h"

#include "base/embedded_files.h"
#include "script/global_functions.h"
#include "script/lua_state.h"
#include "script/member_access.h"
#include "script/metamethods.h"

namespace vorn {
namespace {

using namespace metamethods;

// Pushes the table that the cache has for the type, filling a new one first if it has none. Made with room
// for about `entries`, it need not grow step by step.
template <class Fill>
void PushCached(lua_State* L, std::unordered_map<const Type*, int>& cache, const Type& type, int entries,
                Fill fill) {
    if (const auto known = cache.find(&type); known != cache.end()) {
        return lua_rawgeti(L, LUA_REGISTRYINDEX, known->second);
    }
    lua_createtable(L, 0, entries);
    fill();
    lua_pushvalue(L, -1);
    cache.emplace(&type, luaL_ref(L, LUA_REGISTRYINDEX));
}

// Copies the wanted entries of the table on top of the stack into the one below it, and pops the first.
template <class Wanted>
void MergeDown(lua_State* L, Wanted wanted) {
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
        if (!wanted(TextAt(L, -2), lua_isfunction(L, -1))) continue;
        lua_pushvalue(L, -2);
        lua_pushvalue(L, -2);
        lua_rawset(L, -6);
    }
    lua_pop(L, 1);
}

}  // namespace

void ClassTables::PushMetatable(lua_State* L, const Type& type) {
    PushCached(L, m_metatables, type, 8, [&] {
        PushMembers(L, type);
        MergeDown(
            L, [](std::string_view name, bool isFunction) { return isFunction && name.starts_with("__"); });
        AddAccessor(L, "__index", &Catching<IndexValue>, type);
        FindMethodsInLua(L, type);
        AddAccessor(L, "__newindex", &Catching<AssignToValue>, type);
        const bool isHeld = type.IsObject() || (type.GetKind() != Kind::Enum && !type.Traits().trivial);
        if (isHeld) AddFunction(L, "__gc", &Finalize, type);
        // Scripts get the name in its place, so none can call the finalizer or change what others rely on.
        lua_pushstring(L, type.Name().c_str());
        lua_setfield(L, -2, "__metatable");
    });
}

void ClassTables::MakeClassTable(lua_State* L, const Type& type) {
    PushMembers(L, type);
    MergeDown(L, [](std::string_view, bool isFunction) { return isFunction; });

    lua_createtable(L, 0, 3);
    AddAccessor(L, "__index", &Catching<IndexClass>, type);
    AddAccessor(L, "__newindex", &Catching<AssignToClass>, type);
    AddFunction(L, "__call", &Catching<Construct>, type);
    lua_setmetatable(L, -2);

    m_typesOfClassTables[lua_topointer(L, -1)] = &type;
    lua_pushvalue(L, -1);
    m_classTables[&type] = luaL_ref(L, LUA_REGISTRYINDEX);
    // Made now rather than when the first value is pushed, so that a script's first call costs no more than
    // the next.
    if (!type.IsLibrary()) {
        PushMetatable(L, type);
        lua_pop(L, 1);
    }
    // An enum value is one userdata for good, made the first time it is pushed: here.
    if (type.GetKind() == Kind::Enum) {
        for (const Type::EnumValue& value : type.EnumValues()) {
            m_state.Translator().Push(L, Variant::OfEnum(type, value.value));
            lua_pop(L, 1);
        }
    }
}

const Type* ClassTables::TypeOfClassAt(lua_State* L, int index) const {
    const auto found = m_typesOfClassTables.find(lua_topointer(L, index));
    return found == m_typesOfClassTables.end() ? nullptr : found->second;
}

void ClassTables::PushExtension(lua_State* L, const Type& type, int key) const {
    const bool isInherited = lua_type(L, key) == LUA_TSTRING && TextAt(L, key) != "New";
    for (const Type* each = &type; each && isInherited; each = each->Base()) {
        const auto table = m_classTables.find(each);
        if (table == m_classTables.end()) continue;
        lua_rawgeti(L, LUA_REGISTRYINDEX, table->second);
        lua_pushvalue(L, key);
        lua_rawget(L, -2);
        if (!lua_isnil(L, -1)) return lua_remove(L, -2);
        lua_pop(L, 2);
    }
    lua_pushnil(L);
}

// `upvalues` more are taken from the top of the stack.
void ClassTables::PushClosure(lua_State* L, lua_CFunction function, const void* context, int upvalues) const {
    *static_cast<Closure*>(lua_newuserdata(L, sizeof(Closure))) = {&m_state, context};
    lua_insert(L, -1 - upvalues);
    lua_pushcclosure(L, function, 1 + upvalues);
}

void ClassTables::PushMembers(lua_State* L, const Type& type) {
    if (m_members.contains(&type)) return lua_rawgeti(L, LUA_REGISTRYINDEX, m_members.at(&type));
    // Its own members, the runtime's few, and as many as the base has, which may count an override twice.
    int entries = static_cast<int>(type.Members().size()) + 5;
    if (type.Base()) {
        PushMembers(L, *type.Base());
        lua_pop(L, 1);
        entries += m_sizes.at(type.Base());
    }
    m_sizes[&type] = entries;
    PushCached(L, m_members, type, entries, [&] {
        if (type.Base()) {
            PushMembers(L, *type.Base());
            MergeDown(L, [](std::string_view name, bool) { return name != "New"; });
        } else if (!type.IsLibrary() || type.Members().empty()) {
            // Lua compares two values only through one and the same function, so this one is inherited.
            lua_pushcfunction(L, &Catching<Equal>);
            lua_setfield(L, -2, "__eq");
            AddFunction(L, "__tostring", &Catching<ToString>, type);
        }
        AddOwnMembers(L, type);
    });
}

void ClassTables::AddOwnMembers(lua_State* L, const Type& type) {
    if (type.GetKind() == Kind::Enum) {
        AddFunction(L, "ToInt", &Catching<EnumToInt>, type);
        AddFunction(L, "IntToEnum", &Catching<IntToEnum>, type);
    } else if (type.GetKind() == Kind::Callback) {
        AddFunction(L, "__add", &Catching<AddCallbacks>, type);
        AddFunction(L, "__sub", &Catching<SubtractCallbacks>, type);
        AddFunction(L, "__call", &Catching<CallCallback>, type);
    } else if (type.GetKind() == Kind::List || type.GetKind() == Kind::Map) {
        AddFunction(L, "New", &Catching<NewCollection>, type);
    }
    for (const Member& member : type.Members()) {
        if (!member.scripted) continue;
        if (member.sort != Member::Sort::Function) {
            lua_pushlightuserdata(L, const_cast<Member*>(&member));
        } else if (const bool isUnary = member.name == "__unm" || member.name == "__len"; isUnary) {
            PushClosure(L, &Catching<CallUnaryMember>, &member);
        } else if (const auto plan = MemberAccess::DirectPlan::Of(member)) {
            PushClosure(L, &Catching<CallPlannedMember>, &m_plans.emplace_back(*plan));
        } else {
            PushClosure(L, &Catching<CallMember>, &member);
        }
        lua_setfield(L, -2, member.name.c_str());
    }
}

void ClassTables::FindMethodsInLua(lua_State* L, const Type& type) {
    if (m_wrapIndex == LUA_NOREF) {
        LoadChunk(L, EmbeddedFiles::Read("lua/index.lua"), "runtime/index.lua");
        m_wrapIndex = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_wrapIndex);
    PushMembers(L, type);
    lua_getfield(L, -3, "__index");
    lua_call(L, 2, 1);
    lua_setfield(L, -2, "__index");
}

void ClassTables::AddFunction(lua_State* L, const char* name, lua_CFunction function,
                              const Type& type) const {
    PushClosure(L, function, &type);
    lua_setfield(L, -2, name);
}

void ClassTables::AddAccessor(lua_State* L, const char* name, lua_CFunction function, const Type& type) {
    PushMembers(L, type);
    PushClosure(L, function, &type, 1);
    lua_setfield(L, -2, name);
}

}  // namespace vorn
