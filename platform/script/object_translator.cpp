/*
 * Turns C++ variants into Lua values and back. Pushing chooses by the kind of the variant; reading
 * chooses by the Lua type on the stack and then by what the parameter wants. A userdata starts
 * with a handle, followed by the bytes of an enum value or trivial record, while other values stay
 * in a C++ map under an id. A weak Lua table leads from an object's life to its userdata, so
 * pushing the object again finds the same one. Open must run first, as it fills the registry
 * places that the rest uses.
 */
#include "script/object_translator.h"

#include <cmath>
#include <cstring>

#include "base/embedded_files.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "base/types/collections.h"
#include "script/class_tables.h"
#include "script/global_functions.h"
#include "script/lua_delegate.h"
#include "script/lua_state.h"

namespace vorn {
namespace {

// LuaJIT's type of boxed C values, which its headers leave unnamed.
constexpr int kBoxedType = LUA_TTHREAD + 2;

// A coroutine or another library's userdata, which C++ can only hand back.
class LuaOpaque final : public LuaReference {
public:
    LuaOpaque(LuaState& state, lua_State* L, int index) : LuaReference(state, L, index) {}

    // Asks for a reference that C++ already has to the same Lua value before making another.
    static Ref<LuaReference> At(LuaState& state, lua_State* L, int index) {
        if (LuaReference* existing = Existing(state, L, index)) return existing;
        return New<LuaOpaque>(state, L, index);
    }
};

// For enum handles alone: PushEnum puts their 64-bit number right behind the handle.
std::int64_t& Payload(ObjectTranslator::Handle& handle) {
    return *static_cast<std::int64_t*>(handle.Record());
}

// Where a record has numbers, they must be finite, as a number must.
bool IsFinite(ObjectTranslator::Handle& handle) {
    const Type& type = *handle.type;
    return type.GetKind() != Kind::Record || !type.Traits().finite || type.Traits().finite(handle.Record());
}

// On failure the value stays as it was, so a caller can go on to refuse or try something else.
bool Store(std::optional<Variant> converted, Variant& value) {
    if (converted) value = std::move(*converted);
    return converted.has_value();
}

}  // namespace

void ObjectTranslator::Open(lua_State* L) {
    // The values are weak, so this table does not itself keep a userdata alive, and a collected
    // one drops out of it.
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    m_objects = luaL_ref(L, LUA_REGISTRYINDEX);

    if (!LoadChunk(L, EmbeddedFiles::Read("lua/long.lua"), "runtime/long.lua") ||
        lua_pcall(L, 0, 2, 0) != 0) {
        throw LuaError(lua_tostring(L, -1));
    }
    // The chunk returns the maker first and the test second, and luaL_ref takes from the top, so
    // they are stored in reverse.
    m_isUnsigned = luaL_ref(L, LUA_REGISTRYINDEX);
    m_newLong = luaL_ref(L, LUA_REGISTRYINDEX);
}

// Push has already dealt with Number and Integer, which would come out as nil here. Each case adds
// exactly one value.
void ObjectTranslator::PushOther(lua_State* L, const Variant& value) {
    switch (value.GetKind()) {
        case Kind::Bool: return lua_pushboolean(L, value.Bool());
        case Kind::Long: return PushLong(L, value);
        case Kind::Text: return lua_pushlstring(L, value.Text().data(), value.Text().size());
        case Kind::Pointer: return lua_pushlightuserdata(L, value.Pointer());
        case Kind::Enum: return PushEnum(L, value);
        case Kind::Record:
        case Kind::Callback: return PushRecord(L, value);
        case Kind::Object: return PushObject(L, value);
        default: return lua_pushnil(L);
    }
}

// The extra LUA_MINSTACK slots are for the work of pushing itself: PushObject, for one, has
// several helper values on the stack at once. PushAll skips this for up to 10 values.
void ObjectTranslator::MakeRoom(lua_State* L, int count) {
    if (!lua_checkstack(L, count + LUA_MINSTACK)) throw LuaError("too many values for Lua");
}

Variant ObjectTranslator::ToVariant(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(L, index);
        case LUA_TSTRING: return TextAt(L, index);
        case LUA_TLIGHTUSERDATA: return Variant::OfPointer(lua_touserdata(L, index));
        case LUA_TFUNCTION: return LuaFunction::At(m_state, L, index);
        case LUA_TTABLE: return LuaTable::At(m_state, L, index);
        // Boxed C values that are not 64-bit integers come out as nil.
        case kBoxedType: return ToLong(L, index);
        case LUA_TNONE:
        case LUA_TNIL: return {};
    }
    // Userdata and coroutines arrive here. For a coroutine HandleAt finds no address and gives
    // null, so it becomes a LuaOpaque.
    Handle* handle = HandleAt(L, index);
    if (!handle) return LuaOpaque::At(m_state, L, index);
    // Goes before the other two, which expect the value behind the handle. An object that was
    // removed gives the emptied variant, which is nil.
    if (handle->held) return *handle->held;
    if (handle->type->GetKind() == Kind::Enum) return Variant::OfEnum(*handle->type, Payload(*handle));
    return Variant::OfRecord(*handle->type, handle->Record());
}

std::vector<Variant> ObjectTranslator::ToVariants(lua_State* L, int first) {
    std::vector<Variant> values;
    for (int index = first; index <= lua_gettop(L); ++index) values.push_back(ToVariant(L, index));
    return values;
}

bool ObjectTranslator::ReadOther(lua_State* L, int index, const Parameter& parameter, Match match,
                                 Variant& value) {
    const Type& type = *parameter.type;
    const Kind kind = type.GetKind();
    if (kind == Kind::Any) {
        value = ToVariant(L, index);
        return true;
    }
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        // The value is left nil, and whether that is acceptable is up to the parameter.
        case LUA_TNIL: return parameter.nullable;
        case LUA_TNUMBER: return ReadNumber(L, index, type, match, value);
        case LUA_TSTRING:
            // Borrowed, so the string has to stay on the stack while the value is in use. A text
            // is not converted, even loosely: "5" does not pass for a number.
            if (kind == Kind::Text) value.Borrow(TextAt(L, index));
            return kind == Kind::Text;
        case LUA_TUSERDATA: {
            Handle* handle = HandleAt(L, index);
            return handle && ReadHandle(*handle, parameter, match, value);
        }
        case LUA_TFUNCTION: return ReadFunction(L, index, type, value);
        case LUA_TTABLE: return ReadTable(L, index, type, match, value);
        default: {
            const Variant plain = ToVariant(L, index);
            // Exactly, a boxed integer fits a parameter of its own kind alone; loosely, TryConvert
            // decides. A nil means that the boxed value was no integer, and is refused.
            const bool converts = match == Match::Loose || plain.GetKind() == kind;
            return !plain.IsNil() && converts && Store(type.TryConvert(plain), value);
        }
    }
}

Variant ObjectTranslator::ToLong(lua_State* L, int index) {
    if (lua_type(L, index) != kBoxedType) return {};
    const void* box = lua_topointer(L, index);
    // The argument is copied before the function is pushed, because a relative index such as -1
    // would otherwise name the function. lua_insert then puts the two in calling order.
    lua_pushvalue(L, index);
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_isUnsigned);
    lua_insert(L, -2);
    lua_call(L, 1, 1);
    // The Lua function answers in three ways: nil for no 64-bit integer, false for a signed one,
    // true for an unsigned one. It matters, as the same bits are -1 or 18446744073709551615.
    const bool isLong = !lua_isnil(L, -1);
    const bool isUnsigned = lua_toboolean(L, -1);
    lua_pop(L, 1);
    if (!isLong) return {};
    return isUnsigned ? Variant(*static_cast<const std::uint64_t*>(box))
                      : Variant(*static_cast<const std::int64_t*>(box));
}

std::string ObjectTranslator::TypeNameAt(lua_State* L, int index) const {
    const Handle* handle = HandleAt(L, index);
    if (!handle) return luaL_typename(L, index);
    // The handle keeps its type after the object is gone, so the message can still name it.
    return handle->IsNil() ? "a destroyed " + handle->type->Name() : handle->type->Name();
}

// Looks for the reasons in the order of their precision: NaN, then the range, then a part that is
// not finite, and at last the bare type names.
std::string ObjectTranslator::MisfitAt(lua_State* L, int index, const Parameter& parameter) const {
    const Type& type = *parameter.type;
    const bool isRanged = type.GetKind() == Kind::Number || type.GetKind() == Kind::Integer;
    if (lua_type(L, index) == LUA_TNUMBER) {
        const double number = lua_tonumber(L, index);
        if (std::isnan(number)) return fmt::format("{} expected, got nan", type.Name());
        // A whole-number parameter cuts a fraction off, so only the whole part must fit.
        const double taken = type.GetKind() == Kind::Integer ? std::trunc(number) : number;
        // For a range of 0 to 255, 255.9 is taken as 255 and fits, while 256 does not. The message
        // shows the number as the script gave it.
        if (isRanged && !type.Holds(taken)) {
            return fmt::format("{} is not within {} to {}", number, type.Lowest(), type.Highest());
        }
    }
    // Such a record has the right type, so without this the message would name the same type
    // twice.
    if (Handle* handle = HandleAt(L, index); handle && handle->type->IsA(type) && !IsFinite(*handle)) {
        return fmt::format("{} has a part that is not finite",
                           Variant::OfRecord(*handle->type, handle->Record()).ToString());
    }
    return fmt::format("{} expected, got {}", type.Name(), TypeNameAt(L, index));
}

// Held records have an id too, but are not objects and give none here.
std::optional<std::int64_t> ObjectTranslator::IdAt(lua_State* L, int index) const {
    const Handle* handle = HandleAt(L, index);
    return handle && handle->type->IsObject() ? std::optional(handle->id) : std::nullopt;
}

void ObjectTranslator::Remove(std::int64_t id) {
    const auto found = m_held.find(id);
    // The userdata may have been finalized, which took the entry away, or the object was already
    // removed, which left it empty.
    if (found == m_held.end() || !found->second.GetLife()) return;

    const LuaState::Scope scope(m_state);
    lua_rawgeti(scope.L, LUA_REGISTRYINDEX, m_objects);
    lua_pushlightuserdata(scope.L, found->second.GetLife());
    // The lookup uses up the copy; the first one stays as the key for clearing the entry.
    lua_pushvalue(scope.L, -1);
    lua_rawget(scope.L, -3);
    // Unless this userdata was garbage already, and the object has a newer one.
    if (IdAt(scope.L, -1) == id) {
        lua_pop(scope.L, 1);
        // With the entry gone, pushing the object again makes a new userdata and does not find the
        // one cut loose.
        lua_pushnil(scope.L);
        lua_rawset(scope.L, -3);
    }
    // The entry itself has to stay, as the handle points to it until Forget takes it out. It is
    // emptied before the old value is released, so code run by that release already sees it as
    // nil.
    const Variant last = std::exchange(found->second, {});
}

// Finds the id through the weak table and leaves the rest to the other overload, which opens its
// own scope. After a removal the table has no entry, so a second call gives false.
bool ObjectTranslator::Remove(Life& life) {
    std::optional<std::int64_t> id;
    {
        const LuaState::Scope scope(m_state);
        lua_rawgeti(scope.L, LUA_REGISTRYINDEX, m_objects);
        lua_pushlightuserdata(scope.L, &life);
        lua_rawget(scope.L, -2);
        id = IdAt(scope.L, -1);
    }
    if (id) Remove(*id);
    return id.has_value();
}

void ObjectTranslator::Forget(Handle& handle) {
    // HandleAt no longer recognises the userdata from here on, should a script still reach it.
    handle.mark = 0;
    // The entry leaves the map before its value is destroyed, so a destructor that comes back here
    // finds the map whole. Handles without a held value have id 0, which is never given out.
    const auto last = m_held.extract(handle.id);
}

// The caller must fill the payload, which Record() finds right behind the handle. The handle is
// complete before the metatable is put on.
ObjectTranslator::Handle& ObjectTranslator::PushHandle(lua_State* L, const Type& type, std::size_t payload) {
    auto* handle = static_cast<Handle*>(lua_newuserdata(L, sizeof(Handle) + payload));
    *handle = {.mark = Mark(), .type = &type};
    m_state.Classes().PushMetatable(L, type);
    lua_setmetatable(L, -2);
    return *handle;
}

void ObjectTranslator::PushHeld(lua_State* L, const Type& type, const Variant& value) {
    // Copied first: making the userdata may run finalizers, and they may free where the value lies.
    Variant copy = value;
    Handle& handle = PushHandle(L, type, 0);
    handle.id = ++m_lastId;
    // The handle can keep this address because an unordered_map does not move its elements when it
    // grows.
    handle.held = &m_held.emplace(handle.id, std::move(copy)).first->second;
}

void ObjectTranslator::PushObject(lua_State* L, const Variant& value) {
    Life* life = value.GetLife();
    const Type& type = life->Alive()->GetType();
    // Lua's own tables, functions and opaque values go back as what they are, not wrapped in a
    // userdata. Their registry place means something in their own state alone.
    if (type.Base() == &TypeOf<LuaReference>()) {
        const auto& reference = static_cast<const LuaReference&>(*life->Alive());
        if (&reference.State() != &m_state) throw LuaError("the value belongs to another Lua state");
        return reference.Push(L);
    }

    lua_rawgeti(L, LUA_REGISTRYINDEX, m_objects);
    lua_pushlightuserdata(L, life);
    lua_rawget(L, -2);
    // Either the object was not in Lua, or its userdata was collected and the weak entry went with
    // it.
    if (!HandleAt(L, -1)) {
        lua_pop(L, 1);
        PushHeld(L, type, value);
        lua_pushlightuserdata(L, life);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    // Drops the table of objects from under the userdata, so that one value is added in all.
    lua_replace(L, -2);
}

void ObjectTranslator::PushRecord(lua_State* L, const Variant& value) {
    const Type& type = value.GetType();
    // A plain copy of bytes will do for a trivial record; others need a variant in m_held to
    // manage their lifetime.
    if (!type.Traits().trivial) return PushHeld(L, type, value);
    std::memcpy(PushHandle(L, type, type.Traits().size).Record(), value.Record(), type.Traits().size);
}

void ObjectTranslator::PushEnum(lua_State* L, const Variant& value) {
    const std::pair key(&value.GetType(), value.Integer());
    if (const auto known = m_enumValues.find(key); known != m_enumValues.end()) {
        return lua_rawgeti(L, LUA_REGISTRYINDEX, known->second);
    }
    Payload(PushHandle(L, *key.first, sizeof(std::int64_t))) = key.second;
    // luaL_ref takes this copy and leaves the original as the result. The reference keeps the
    // userdata alive, so later pushes of the same type and number give the same one.
    lua_pushvalue(L, -1);
    m_enumValues.emplace(key, luaL_ref(L, LUA_REGISTRYINDEX));
}

// The C API cannot make a boxed integer, so Lua makes a fresh one and it is filled in here.
void ObjectTranslator::PushLong(lua_State* L, const Variant& value) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_newLong);
    lua_pushboolean(L, value.GetType().IsUnsigned());
    lua_call(L, 1, 1);
    *static_cast<std::int64_t*>(const_cast<void*>(lua_topointer(L, -1))) = value.Integer();
}

bool ObjectTranslator::ReadNumber(lua_State* L, int index, const Type& type, Match match, Variant& value) {
    const double number = lua_tonumber(L, index);
    switch (type.GetKind()) {
        case Kind::Integer:
            // The range is tested after cutting: for 0 to 255, 255.9 gives 255 loosely but is
            // refused exactly. The test also has to come before the casts below, which are
            // undefined for a number out of range.
            if (!type.Holds(std::trunc(number)) || (match == Match::Exact && number != std::trunc(number))) {
                return false;
            }
            // Two casts are needed because neither type covers both ends: 3000000000 overflows an
            // int, and -1 is no unsigned.
            value = number < 0 ? Variant(static_cast<int>(number)) : Variant(static_cast<unsigned>(number));
            return true;
        case Kind::Long:
            return (match == Match::Loose || number == std::trunc(number)) &&
                   Store(type.TryConvert(number), value);
        case Kind::Enum: return match == Match::Loose && Store(type.TryConvert(number), value);
        case Kind::Text:
            if (match == Match::Exact || !std::isfinite(number)) return false;
            // A copy is converted, as Lua would turn the argument itself into a text in place,
            // which breaks lua_next when it is a key. The result is not borrowed, because the copy
            // is popped at once.
            lua_pushnumber(L, number);
            value = TextAt(L, -1);
            lua_pop(L, 1);
            return true;
        default: return false;
    }
}

bool ObjectTranslator::ReadHandle(Handle& handle, const Parameter& parameter, Match match, Variant& value) {
    const Type& type = *parameter.type;
    // A callback serves as any other type of its signature, which the engine may take where scripts construct
    // only the one.
    const bool twin = type.GetKind() == Kind::Callback && match == Match::Loose && type.Signature() &&
                      handle.type->Signature() == type.Signature();
    if (twin && !handle.IsNil()) {
        value = Variant::OfRecord(type, handle.Record());
        return true;
    }
    // Of unrelated types, just a collection passes, and only loosely. It has to be held, as there
    // is no variant to convert otherwise.
    if (!handle.type->IsA(type)) {
        const bool isSequence = type.GetKind() == Kind::Array || type.GetKind() == Kind::List;
        return isSequence && match == Match::Loose && handle.held && !handle.IsNil() &&
               Store(type.TryConvert(*handle.held), value);
    }
    // A destroyed object counts as nil.
    if (handle.IsNil()) return parameter.nullable;

    if (type.IsObject()) {
        value = *handle.held;
    } else if (type.GetKind() == Kind::Enum) {
        value = Variant::OfEnum(type, Payload(handle));
    } else {
        if (!IsFinite(handle)) return false;
        // Keeps the handle's own type, which may derive from the parameter's, and points to the
        // record where it lies.
        value.Borrow(*handle.type, handle.Record());
    }
    return true;
}

bool ObjectTranslator::ReadFunction(lua_State* L, int index, const Type& type, Variant& value) {
    if (type == TypeOf<LuaFunction>()) {
        value = LuaFunction::At(m_state, L, index);
    } else if (type.GetKind() == Kind::Callback) {
        // The function is wrapped in a delegate that has the signature of the callback type.
        const Callback callback = LuaDelegate::Convert(type, {LuaFunction::At(m_state, L, index)});
        value = Variant::OfRecord(type, &callback);
    } else {
        return false;
    }
    return true;
}

// A table passes for a collection, which is filled from it.
bool ObjectTranslator::ReadTable(lua_State* L, int index, const Type& type, Match match, Variant& value) {
    if (type == TypeOf<LuaTable>()) {
        value = LuaTable::At(m_state, L, index);
        return true;
    }
    // Relies on the order of Kind, where the collections come after Object.
    if (type.GetKind() <= Kind::Object) return false;

    const int top = lua_gettop(L);
    // The loops push values, so a relative index would drift: with 5 values on the stack, -2
    // becomes 4.
    const int table = index > 0 ? index : top + 1 + index;
    // Covers the early returns too, which leave a key, a value or the final nil behind.
    const ScopeExit restore([&] { lua_settop(L, top); });
    // Kinds from Callback on may be nil. A table has no nil elements, but it can hold a destroyed
    // object, which reads as one.
    const Parameter element{&type.Element(), type.Element().GetKind() >= Kind::Callback};

    if (type.GetKind() == Kind::Map) {
        const Ref<Dictionary> dictionary = New<Dictionary>(type);
        for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 1)) {
            Variant key, entry;
            // One misfit refuses the whole table.
            if (!Read(L, -2, {&type.Key()}, match, key) || !Read(L, -1, element, match, entry)) return false;
            dictionary->Set(key, entry);
        }
        value = dictionary;
        return true;
    }

    std::vector<Variant> elements;
    // Stops at the first nil, so { 1, 2, nil, 4 } gives two elements.
    for (int position = 1; lua_rawgeti(L, table, position), !lua_isnil(L, -1); ++position, lua_pop(L, 1)) {
        Variant entry;
        if (!Read(L, -1, element, match, entry)) return false;
        elements.push_back(entry);
    }
    value = Sequence::Create(type, std::move(elements));
    // Added to the flag and not assigned, so an array read after a list does not hide the list
    // from TakeListsFromTables.
    m_listsFromTables |= type.GetKind() == Kind::List;
    return true;
}

const Described<LuaOpaque> kLuaOpaque("Script.LuaOpaque");
const Described<ObjectTranslator> kObjectTranslator("Script.ObjectTranslator");

}  // namespace vorn
