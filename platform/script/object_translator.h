// Moves values between C++ and the Lua stack, and keeps the table of what Lua holds.
//
// An object is one userdata for as long as Lua holds it, and nil once it is destroyed. A record is copied
// into its userdata. An enum value is one userdata too, so equal values are the same table key. A 64-bit
// integer is LuaJIT's own boxed one, with its arithmetic.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include "base/types/type.h"

namespace vorn {

class LuaState;

// Overloads are tried exactly first. Loosely, a fraction passes for an integer, a number for a text or an
// enum value, and a list for an array.
enum class Match { Exact, Loose };

class ObjectTranslator final : public Object {
public:
    // What a userdata of ours holds.
    struct Handle {
        void* Record() { return held ? held->Record() : this + 1; }
        bool IsNil() const { return held && held->IsNil(); }

        std::uintptr_t mark;
        const Type* type;
        Variant* held;  // null when the value follows the handle: an enum value or a trivial record
        std::int64_t id;
    };

    explicit ObjectTranslator(LuaState& state) : m_state(state) {}

    // For the state, as it is created.
    void Open(lua_State* L);

    void Push(lua_State* L, const Variant& value) {
        if (value.GetKind() == Kind::Number) return lua_pushnumber(L, value.Number());
        if (value.GetKind() == Kind::Integer) return lua_pushnumber(L, static_cast<double>(value.Integer()));
        PushOther(L, value);
    }
    // Gives their number.
    int PushAll(lua_State* L, Arguments values) {
        const int count = static_cast<int>(values.size());
        if (count > LUA_MINSTACK / 2) MakeRoom(L, count);
        for (const Variant& value : values) Push(L, value);
        return count;
    }
    // Throws when the stack cannot grow by that many values.
    static void MakeRoom(lua_State* L, int count);

    // By its Lua type. Every number is a Number, and a coroutine or a foreign userdata a LuaReference.
    Variant ToVariant(lua_State* L, int index);
    // From that place to the top.
    std::vector<Variant> ToVariants(lua_State* L, int first);
    // Into a nil variant, as the parameter takes it; false when it does not. Texts and records are borrowed
    // from the stack.
    [[gnu::always_inline]] bool Read(lua_State* L, int index, const Parameter& parameter, Match match,
                                     Variant& value) {
        // Nearly every argument is one of these two, and they are worth not making a call for.
        const Type& type = *parameter.type;
        if (type.GetKind() == Kind::Number && lua_type(L, index) == LUA_TNUMBER) {
            return type.Holds(std::construct_at(&value, lua_tonumber(L, index))->Number());
        }
        const Handle* handle = type.GetKind() == Kind::Object ? HandleAt(L, index) : nullptr;
        if (!handle || !handle->type->IsA(type) || handle->IsNil()) {
            return ReadOther(L, index, parameter, match, value);
        }
        std::construct_at(&value, Ref<Object>::Unchecked(handle->held->GetLife()));
        return true;
    }
    // Whether a table was read as a list since the last time this was asked. A member may fill the list, and
    // the table is to take it back then.
    bool TakeListsFromTables() {
        if (!m_listsFromTables) return false;
        m_listsFromTables = false;
        return true;
    }
    // A 64-bit integer, signed or not, or nil for any other value.
    Variant ToLong(lua_State* L, int index);

    // Null for anything but a userdata of ours.
    Handle* HandleAt(lua_State* L, int index) const {
        // A light userdata has no length.
        auto* handle = static_cast<Handle*>(lua_touserdata(L, index));
        return handle && lua_objlen(L, index) >= sizeof(Handle) && handle->mark == Mark() ? handle : nullptr;
    }
    // For error messages.
    std::string TypeNameAt(lua_State* L, int index) const;
    // Why the value there does not fit the parameter: "int expected, got string", "70000 is not within 0 to
    // 65535".
    std::string MisfitAt(lua_State* L, int index, const Parameter& parameter) const;

    // The id under which Lua holds the object at that place on the stack. No id is ever given out twice.
    std::optional<std::int64_t> IdAt(lua_State* L, int index) const;
    // Cuts an object loose from Lua: what scripts still hold of it behaves like a destroyed object.
    void Remove(std::int64_t id);
    // The same for the object, by what it is, when Lua holds it. Whether it did.
    bool Remove(Life& life);
    // For the handle's finalizer.
    void Forget(Handle& handle);

private:
    std::uintptr_t Mark() const { return ~reinterpret_cast<std::uintptr_t>(this); }

    void PushOther(lua_State* L, const Variant& value);
    Handle& PushHandle(lua_State* L, const Type& type, std::size_t payload);
    void PushHeld(lua_State* L, const Type& type, const Variant& value);
    void PushObject(lua_State* L, const Variant& value);
    void PushRecord(lua_State* L, const Variant& value);
    void PushEnum(lua_State* L, const Variant& value);
    void PushLong(lua_State* L, const Variant& value);

    bool ReadOther(lua_State* L, int index, const Parameter& parameter, Match match, Variant& value);
    bool ReadNumber(lua_State* L, int index, const Type& type, Match match, Variant& value);
    bool ReadHandle(Handle& handle, const Parameter& parameter, Match match, Variant& value);
    bool ReadFunction(lua_State* L, int index, const Type& type, Variant& value);
    bool ReadTable(lua_State* L, int index, const Type& type, Match match, Variant& value);

    LuaState& m_state;
    std::unordered_map<std::int64_t, Variant> m_held;
    std::int64_t m_lastId = 0;
    std::map<std::pair<const Type*, std::int64_t>, int> m_enumValues;

    // Places in the Lua registry.
    int m_objects = LUA_NOREF;  // from an object's life to its userdata, weakly
    int m_newLong = LUA_NOREF;
    int m_isUnsigned = LUA_NOREF;
    bool m_listsFromTables = false;
};

}  // namespace vorn
