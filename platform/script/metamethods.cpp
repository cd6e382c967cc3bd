/*
 * Answers Lua's reads, writes, calls and operators on described values and their class tables, by
 * finding the member meant and handing the stack to MemberAccess, or by converting values through
 * the translator. Nearly all of the functions take their LuaState and their Type, Member or plan
 * from the running closure, so they depend on having been bound with the right context. Accessors
 * look first for a variable in their table of members, and go on to enum values, extensions or an
 * indexer if there is none. Since MemberAccess::Call takes the whole stack as arguments, whatever
 * a lookup has pushed must be cut off before it.
 */
#include "script/metamethods.h"

#include "script/class_tables.h"
#include "script/global_functions.h"
#include "script/lua_delegate.h"
#include "script/lua_error.h"
#include "script/lua_state.h"
#include "script/member_access.h"

namespace vorn::metamethods {
namespace {

// FindVariable looks keys up in it, so a closure for IndexValue, AssignToValue, IndexClass or
// AssignToClass needs a table here.
constexpr int kMembers = lua_upvalueindex(2);

LuaState& State(lua_State* L) {
    return *ClassTables::ClosureOf(L).state;
}

// The cast is unchecked, so T has to be the type of the context that the closure was bound with.
template <class T>
const T& Context(lua_State* L) {
    return *static_cast<const T*>(ClassTables::ClosureOf(L).context);
}

MemberAccess Access(lua_State* L, const Member& member) {
    return {L, State(L).Translator(), member};
}

// Looks up the key at position 2, and leaves what it finds on the stack. Null for anything but a variable.
const Member* FindVariable(lua_State* L) {
    lua_pushvalue(L, 2);
    // A raw lookup runs no metamethod, so a miss cannot lead back into these accessors.
    lua_rawget(L, kMembers);
    return static_cast<const Member*>(lua_touserdata(L, -1));
}

// A sequence's indexer takes only numbers, so other keys are not its concern.
const Member* FindIndexer(lua_State* L, const char* name) {
    const Member* indexer = Context<Type>(L).FindMember(name);
    if (!indexer || lua_type(L, 2) == LUA_TNUMBER) return indexer;
    // With an Integer key parameter, the key "x" gives null: IndexValue then returns the nil that
    // its extension lookup left, while AssignToValue throws.
    return indexer->overloads[0].parameters[1].type->GetKind() == Kind::Integer ? nullptr : indexer;
}

std::string KeyText(lua_State* L) {
    return std::string(lua_isstring(L, 2) ? TextAt(L, 2) : luaL_typename(L, 2));
}

// In Lua's own words, naming the class whose constructor or callback was called. `before` counts the values
// below the arguments that the script did not write.
[[noreturn]] void RefuseArgument(lua_State* L, int index, std::string_view why, int before = 0) {
    throw Error("bad argument #{} to '{}' ({})", ArgumentNumber(L, index, before), Context<Type>(L).Name(),
                why);
}

[[noreturn]] void RefuseArgument(lua_State* L, int index, const char* expected) {
    RefuseArgument(L, index,
                   fmt::format("{} expected, got {}", expected, State(L).Translator().TypeNameAt(L, index)));
}

// Reads one argument or throws, so callers need no check of their own. `before` is 1 in
// CallCallback, where stack index 2 holds the script's first argument.
Variant Argument(lua_State* L, int index, const Parameter& parameter, int before = 0) {
    Variant value;
    if (!State(L).Translator().Read(L, index, parameter, Match::Loose, value)) {
        RefuseArgument(L, index, State(L).Translator().MisfitAt(L, index, parameter), before);
    }
    return value;
}

Callback CallbackArgument(lua_State* L, int index) {
    return Value<Callback>::Unbox(Argument(L, index, {&Context<Type>(L), true}));
}

int Return(lua_State* L, const Variant& value) {
    State(L).Translator().Push(L, value);
    return 1;
}

// An empty callback goes out as an empty Variant instead of a record of the type, so AddCallbacks
// and SubtractCallbacks need not check for one.
int Return(lua_State* L, const Callback& callback) {
    return Return(L, callback ? Variant::OfRecord(Context<Type>(L), &callback) : Variant());
}

}  // namespace

int CallMember(lua_State* L) {
    const ClassTables::Closure& closure = ClassTables::ClosureOf(L);
    return MemberAccess(L, closure.state->Translator(), *static_cast<const Member*>(closure.context)).Call();
}

int CallPlannedMember(lua_State* L) {
    const ClassTables::Closure& closure = ClassTables::ClosureOf(L);
    return MemberAccess::Call(L, closure.state->Translator(),
                              *static_cast<const MemberAccess::DirectPlan*>(closure.context));
}

int CallUnaryMember(lua_State* L) {
    // For -v the stack arrives as v, v, and Call would take the second as an argument of its own.
    lua_settop(L, 1);
    return CallMember(L);
}

int IndexValue(lua_State* L) {
    if (const Member* variable = FindVariable(L)) {
        Access(L, *variable).Get();
        return 1;
    }

    lua_settop(L, 2);
    State(L).Classes().PushExtension(L, Context<Type>(L), 2);
    // An extension goes before the indexer, which is looked for only when there is none.
    const Member* indexer = lua_isnil(L, -1) ? FindIndexer(L, ".geti") : nullptr;
    // On a type with an indexer, `this` gives the object itself, ahead of an extension or entry of
    // that name, so list.this[3] reads what list[3] does.
    if (lua_type(L, 2) == LUA_TSTRING && TextAt(L, 2) == "this" && Context<Type>(L).FindMember(".geti")) {
        lua_settop(L, 1);
    } else if (indexer) {
        // Drops the nil of the extension lookup, which Call would otherwise take as a third
        // argument.
        lua_settop(L, 2);
        return Access(L, *indexer).Call();
    }
    return 1;
}

int AssignToValue(lua_State* L) {
    if (const Member* variable = FindVariable(L)) {
        Access(L, *variable).Set(3);
        return 0;
    }
    // Leaves the object, key and value, which are the arguments that the indexer's Call takes.
    lua_settop(L, 3);
    const Member* indexer = FindIndexer(L, ".seti");
    if (!indexer) throw Error("{} has no variable {}", Context<Type>(L).Name(), KeyText(L));
    return Access(L, *indexer).Call();
}

// Values that compare equal still count as different if their GetLife differs.
int Equal(lua_State* L) {
    ObjectTranslator& translator = LuaState::Of(L).Translator();
    const Variant left = translator.ToVariant(L, 1), right = translator.ToVariant(L, 2);
    lua_pushboolean(L, left == right && left.GetLife() == right.GetLife());
    return 1;
}

int ToString(lua_State* L) {
    return Return(L, State(L).Translator().ToVariant(L, 1).ToString());
}

int Finalize(lua_State* L) {
    ObjectTranslator& translator = State(L).Translator();
    if (ObjectTranslator::Handle* handle = translator.HandleAt(L, 1)) translator.Forget(*handle);
    return 0;
}

int IndexClass(lua_State* L) {
    const Type& type = Context<Type>(L);
    if (const Member* variable = FindVariable(L)) {
        Access(L, *variable).Get();
        return 1;
    }
    // Asks lua_type because lua_isstring would let numbers through as well.
    if (const auto value = lua_type(L, 2) == LUA_TSTRING ? type.FindEnumValue(TextAt(L, 2)) : std::nullopt) {
        return Return(L, Variant::OfEnum(type, *value));
    }
    State(L).Classes().PushExtension(L, type, 2);
    return 1;
}

int AssignToClass(lua_State* L) {
    // lua_rawset does not check that its target is a table, so this has to come first.
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_settop(L, 3);
    if (Context<Type>(L).GetKind() == Kind::Enum) throw Error("{} is read-only", Context<Type>(L).Name());
    if (const Member* variable = FindVariable(L)) {
        Access(L, *variable).Set(3);
    } else {
        // Drops what FindVariable pushed, so that lua_rawset takes the key at 2 and the value at
        // 3. A write that honours metamethods could call this function again without end.
        lua_settop(L, 3);
        lua_rawset(L, 1);
    }
    return 0;
}

int Construct(lua_State* L) {
    const Type& type = Context<Type>(L);
    const Member* constructor = type.FindMember("New");
    const bool isCollection = type.GetKind() == Kind::List || type.GetKind() == Kind::Map;
    // A collection needs no described constructor, since NewCollection makes it with Type::Create.
    if (!isCollection && (!constructor || !constructor->scripted))
        throw Error("{} has no constructor", type.Name());
    // The class table that was called lies at the bottom: T(5) arrives as the table and 5, and the
    // constructor must see the 5 alone.
    if (lua_gettop(L) > 0) lua_remove(L, 1);
    // NewCollection is a plain C++ call here, so it still reads the context of this closure.
    return isCollection ? NewCollection(L) : Access(L, *constructor).Call();
}

int NewCollection(lua_State* L) {
    const Type& type = Context<Type>(L);
    if (lua_gettop(L) > 0) {
        throw Error("invalid arguments to ctor method: {}.New (takes no arguments, got {})", type.Name(),
                    lua_gettop(L));
    }
    return Return(L, type.Create());
}

int EnumToInt(lua_State* L) {
    return Return(L, static_cast<double>(Argument(L, 1, {&Context<Type>(L)}).Integer()));
}

int IntToEnum(lua_State* L) {
    return Return(L, Argument(L, 1, {&Context<Type>(L)}));
}

int ConstructCallback(lua_State* L) {
    // Goes by the number of arguments: C(f) has no self, while C(f, nil) has one that is left
    // empty.
    LuaTarget target{.withSelf = lua_gettop(L) > 1};
    if (!lua_isfunction(L, 1) && !lua_isnil(L, 1)) RefuseArgument(L, 1, "function");
    if (target.withSelf && !lua_istable(L, 2) && !lua_isnil(L, 2)) RefuseArgument(L, 2, "table");
    if (lua_isfunction(L, 1)) target.func = LuaFunction::At(State(L), L, 1);
    if (lua_istable(L, 2)) target.self = LuaTable::At(State(L), L, 2);
    return Return(L, LuaDelegate::Convert(Context<Type>(L), target));
}

int CallCallback(lua_State* L) {
    const std::span<const Parameter> parameters = Context<Type>(L).Parameters();
    const Parameter anything{&TypeOf<Variant>(), true};
    std::vector<Variant> arguments;
    // Covers the longer of the two lists. With three parameters and one argument the top is 2, so
    // count is 3 and stack indexes 2 to 4 are read, the last two past the top. Arguments beyond
    // the parameters are read as Variant.
    for (int index = 0, count = std::max<int>(lua_gettop(L) - 1, parameters.size()); index < count; ++index) {
        // The callback itself is below its arguments.
        arguments.push_back(
            Argument(L, index + 2, index < std::ssize(parameters) ? parameters[index] : anything, 1));
    }
    return Return(L, CallbackArgument(L, 1).Call(arguments));
}

int AddCallbacks(lua_State* L) {
    return Return(L, CallbackArgument(L, 1).Plus(CallbackArgument(L, 2)));
}

int SubtractCallbacks(lua_State* L) {
    const Callback from = CallbackArgument(L, 1);
    // A bare function goes to Remove as it is; anything else has to read as a callback of this
    // type.
    if (lua_isfunction(L, 2)) return Return(L, LuaDelegate::Remove(from, LuaFunction::At(State(L), L, 2)));
    return Return(L, LuaDelegate::Remove(from, CallbackArgument(L, 2)));
}

}  // namespace vorn::metamethods
