/*
 * Carries a script's call, read or write of a described member over to C++ and brings the results
 * back. There are two ways: the direct one passes numbers and flags as doubles to a plain
 * function, and the general one reads the arguments into Variants as the parameters describe them.
 * The direct way merely declines what it cannot take, and the general way then decides. When no
 * overload fits, RefuseArguments has MisfitOf read the arguments once more, to say in the error
 * what is wrong.
 */
#include "script/member_access.h"

#include "base/delegate.h"
#include "base/types/collections.h"
#include "script/lua_error.h"

namespace vorn {
namespace {

// Below zero, because zero and up are counts of pushed results.
constexpr int kNoFit = -1;

// The arguments of one call: on the stack, unless a script passes a great many.
class ArgumentBuffer {
public:
    explicit ArgumentBuffer(std::size_t count) {
        // An empty m_many marks that m_few is in use. The destructor goes by the same test, so
        // m_many must not change afterwards.
        if (count > Invokable::kMaxParameters) m_many.resize(count);
        m_values = {m_many.empty() ? m_few : m_many.data(), count};
        // The union constructs none of its Variants, so just the ones needed are begun here, and
        // the destructor ends as many.
        if (m_many.empty()) std::uninitialized_default_construct_n(m_few, count);
    }
    ~ArgumentBuffer() {
        if (m_many.empty()) std::destroy_n(m_few, m_values.size());
    }

    std::span<Variant> Values() const { return m_values; }

private:
    // In a union, so that a call with two arguments does not construct and destroy the whole
    // array.
    union {
        Variant m_few[Invokable::kMaxParameters];
    };
    std::vector<Variant> m_many;
    std::span<Variant> m_values;
};

// "argument 2, port", or "argument 2" for a parameter that the description does not name.
std::string ArgumentNamed(lua_State* L, int position, const Parameter& parameter) {
    std::string text = ArgumentAt(L, position);
    if (!parameter.name.empty()) fmt::format_to(std::back_inserter(text), ", {}", parameter.name);
    return text;
}

// "ushort port", or the type alone.
std::string Declared(const Parameter& parameter) {
    return parameter.name.empty() ? parameter.type->Name()
                                  : fmt::format("{} {}", parameter.type->Name(), parameter.name);
}

}  // namespace

// Gives the number of results it pushed, or kNoFit with the stack as it was. `self` is null for a
// static member. `valueAt` is the place of a setter's value, or 0 for a call, whose arguments
// start at 1, or at 2 after an object.
inline int MemberAccess::TryDirect(const Invokable& overload, const Type* self, int valueAt) {
    Object* object = nullptr;
    if (self) {
        const ObjectTranslator::Handle* handle = m_translator.HandleAt(L, 1);
        if (!handle || !handle->held || !handle->type->IsA(*self) || handle->IsNil()) return kNoFit;
        object = handle->held->GetLife()->Alive();
    }
    // The parameters after the object, and where the first of them lies.
    const std::span<const Parameter> parameters = std::span(overload.parameters).subspan(self != nullptr);
    const int first = valueAt != 0 ? valueAt : 1 + (self != nullptr);
    double arguments[Invokable::kMaxParameters];
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        const int position = first + static_cast<int>(index);
        if (parameters[index].type->GetKind() == Kind::Bool) {
            // The type has to be the very one: a string such as "5", which Lua would convert to a
            // number, is left to the general way.
            if (lua_type(L, position) != LUA_TBOOLEAN) return kNoFit;
            arguments[index] = lua_toboolean(L, position);
        } else {
            if (lua_type(L, position) != LUA_TNUMBER) return kNoFit;
            arguments[index] = lua_tonumber(L, position);
        }
    }
    DirectCall call{arguments};
    // The function may still decline. The general way then makes the call afresh, so declining
    // must mean that nothing has been done.
    if (!overload.direct(overload.target, object, call)) return kNoFit;
    switch (overload.result->GetKind()) {
        case Kind::Nil: return 0;
        case Kind::Bool: lua_pushboolean(L, call.result != 0); return 1;
        default: lua_pushnumber(L, call.result); return 1;
    }
}

// Works out once what Call would otherwise read from the description each time. A member gets a
// plan only if it is a function with a single overload that has a direct form.
std::optional<MemberAccess::DirectPlan> MemberAccess::DirectPlan::Of(const Member& member) {
    if (member.sort != Member::Sort::Function || member.overloads.size() != 1) return std::nullopt;
    const Invokable& overload = member.overloads.front();
    if (!overload.direct) return std::nullopt;
    // `given` counts the object too, so a method with two numbers has 3. `self` stays null for a
    // static member.
    DirectPlan plan{.member = &member,
                    .direct = overload.direct,
                    .target = overload.target,
                    .self = member.isStatic ? nullptr : overload.parameters.front().type,
                    .given = static_cast<int>(overload.parameters.size()),
                    .result = overload.result->GetKind()};
    const std::span<const Parameter> parameters = std::span(overload.parameters).subspan(!member.isStatic);
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        // The bits count from the first parameter after the object: for a number and then a flag,
        // isFlag is 2.
        if (parameters[index].type->GetKind() == Kind::Bool) plan.isFlag |= 1u << index;
    }
    return plan;
}

int MemberAccess::Call(lua_State* L, ObjectTranslator& translator, const DirectPlan& plan) {
    // The direct way knows no defaults and no optional arguments, so the count has to match
    // exactly.
    if (lua_gettop(L) == plan.given) {
        Object* object = nullptr;
        int position = 1;
        if (plan.self) {
            const ObjectTranslator::Handle* handle = translator.HandleAt(L, 1);
            if (handle && handle->held && handle->type->IsA(*plan.self) && !handle->IsNil()) {
                object = handle->held->GetLife()->Alive();
            }
            position = 2;
        }
        double arguments[Invokable::kMaxParameters];
        // A method whose object is missing, gone or of another type skips the loop and the direct
        // call.
        bool fits = object || !plan.self;
        for (int index = 0; fits && position <= plan.given; ++index, ++position) {
            // The shift binds more tightly than the &, so this tests the bit at `index`.
            if (plan.isFlag >> index & 1) {
                fits = lua_type(L, position) == LUA_TBOOLEAN;
                arguments[index] = lua_toboolean(L, position);
            } else {
                fits = lua_type(L, position) == LUA_TNUMBER;
                arguments[index] = lua_tonumber(L, position);
            }
        }
        DirectCall call{arguments};
        if (fits && plan.direct(plan.target, object, call)) {
            switch (plan.result) {
                case Kind::Nil: return 0;
                case Kind::Bool: lua_pushboolean(L, call.result != 0); return 1;
                default: lua_pushnumber(L, call.result); return 1;
            }
        }
    }
    // Whatever did not fit starts over here, where defaults and conversions apply and a refusal
    // gets its message.
    return MemberAccess(L, translator, *plan.member).Call();
}

int MemberAccess::Call() {
    m_given = lua_gettop(L);
    // With one overload there is nothing to choose, so it is read loosely at once.
    if (m_member.overloads.size() == 1) {
        const Invokable& overload = m_member.overloads.front();
        // Missing or extra arguments are for TryOverload, which knows defaults and rest
        // parameters.
        if (overload.direct && static_cast<std::size_t>(m_given) == overload.parameters.size()) {
            const int results =
                TryDirect(overload, m_member.isStatic ? nullptr : overload.parameters.front().type);
            if (results != kNoFit) return results;
        }
        const int results = TryOverload(overload, Match::Loose);
        if (results != kNoFit) return results;
        RefuseArguments();
    }
    // All overloads are tried exactly before any is tried loosely, so an early one that fits
    // loosely does not take a call meant for a later one. Within a pass the first that fits wins.
    for (const Match match : {Match::Exact, Match::Loose}) {
        for (const Invokable& overload : m_member.overloads) {
            const int results = TryOverload(overload, match);
            if (results != kNoFit) return results;
        }
    }
    RefuseArguments();
}

void MemberAccess::Get() {
    if (m_member.sort == Member::Sort::Constant) return m_translator.Push(L, m_member.constant);
    const Type* owner = m_member.isStatic ? nullptr : m_member.owner;
    // A declined object raises no error here; ReadSelf below does that.
    if (m_member.getter->direct && TryDirect(*m_member.getter, owner) != kNoFit) return;

    Variant self;
    if (!m_member.isStatic) ReadSelf(self);
    // For a static member the span is empty, and `self` goes unused.
    const Variant value = m_member.getter->Invoke({&self, m_member.isStatic ? 0u : 1u});
    // An event that nobody listens to reads as an empty callback of its type, so a script gets a
    // value of that type and not nil.
    if (m_member.isEvent && value.IsNil()) {
        const Callback empty;
        return m_translator.Push(L, Variant::OfRecord(m_member.ValueType(), &empty));
    }
    m_translator.Push(L, value);
}

void MemberAccess::Set(int index) {
    if (!m_member.setter) throw Error("{}.{} is read-only", m_member.owner->Name(), m_member.name);
    const Type* owner = m_member.isStatic ? nullptr : m_member.owner;
    if (m_member.setter->direct && TryDirect(*m_member.setter, owner, index) != kNoFit) return;

    Variant arguments[2];
    if (!m_member.isStatic) ReadSelf(arguments[0]);
    // The value is the last parameter, whether or not an object comes before it.
    const Parameter& parameter = m_member.setter->parameters.back();
    if (!m_translator.Read(L, index, parameter, Match::Loose, arguments[1])) {
        throw Error("invalid value for {}.{}: {}", m_member.owner->Name(), m_member.name,
                    m_translator.MisfitAt(L, index, parameter));
    }
    // arguments[1] holds the value in both cases. A static setter is given that alone, and any
    // other the object as well.
    m_member.setter->Invoke(std::span(arguments).subspan(m_member.isStatic));
}

inline int MemberAccess::TryOverload(const Invokable& overload, Match match) {
    const std::size_t given = m_given;
    // `named` leaves out the rest parameter. An overload with an object, a number and a rest has 2
    // named ones: five arguments make a buffer of 5, and a single one still makes a buffer of 2,
    // whose second place needs a default.
    const std::size_t named = overload.parameters.size() - overload.TakesRest();
    if (given > named && !overload.TakesRest()) return kNoFit;

    const ArgumentBuffer buffer(std::max(given, named));
    if (ReadArguments(overload, match, buffer.Values()) != 0) return kNoFit;
    // True when reading the arguments made a list from a script's table, which then has to get the
    // elements back.
    if (m_translator.TakeListsFromTables()) return CallFillingTables(overload, buffer.Values());
    return PushResults(overload, overload.Invoke(buffer.Values()), buffer.Values());
}

// Gives the position of the first argument that does not fit, or 0. A script holds an out parameter's place
// with nil, and may leave out the last ones.
inline int MemberAccess::ReadArguments(const Invokable& overload, Match match, std::span<Variant> arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const int position = static_cast<int>(index) + 1;
        // Arguments beyond the last parameter share it: with a text and a rest parameter, the
        // fifth argument is read as the rest's type.
        const Parameter& parameter = overload.parameters[std::min(index, overload.parameters.size() - 1)];
        // The place stays an empty Variant, and whatever a script put there is ignored.
        if (parameter.passing == Parameter::Passing::Out) continue;
        if (position <= m_given && m_translator.Read(L, position, parameter, match, arguments[index])) {
            continue;
        }

        // A default stands in for nil or for nothing, never for a wrong value. A nil that the
        // parameter itself accepts has been taken above and does not get here.
        const Variant* fallback = lua_isnoneornil(L, position) ? overload.DefaultOf(index) : nullptr;
        if (!fallback) return position;
        arguments[index] = *fallback;
    }
    return 0;
}

// A member may fill a list that it is given. Where a script gave its own table, the member had a copy, so
// the table takes the list's elements back.
int MemberAccess::CallFillingTables(const Invokable& overload, std::span<Variant> arguments) {
    const Variant result = overload.Invoke(arguments);
    FillTables(overload, arguments);
    return PushResults(overload, result, arguments);
}

void MemberAccess::FillTables(const Invokable& overload, Arguments arguments) {
    // Places that were filled from defaults have no table on the stack.
    const std::size_t given = std::min(static_cast<std::size_t>(m_given), arguments.size());
    for (std::size_t index = 0; index < given; ++index) {
        const Parameter& parameter = overload.parameters[std::min(index, overload.parameters.size() - 1)];
        const int position = static_cast<int>(index) + 1;
        // A list that a script passes as an object is no table, and needs nothing copied back.
        if (parameter.type->GetKind() != Kind::List || !lua_istable(L, position)) continue;
        const auto list = arguments[index].As<Ref<Sequence>>();
        // One place is enough, as both loops below hold a single value at a time.
        ObjectTranslator::MakeRoom(L, 1);
        int element = 0;
        for (; element < list->Count(); ++element) {
            m_translator.Push(L, list->At(element));
            lua_rawseti(L, position, element + 1);
        }
        // Clears what the table had beyond the list. If the list shrank from four elements to two,
        // the first loop wrote 1 and 2, and this one sets 3 and 4 to nil and stops at 5, where it
        // finds nil.
        for (lua_rawgeti(L, position, ++element); !lua_isnil(L, -1); lua_rawgeti(L, position, ++element)) {
            lua_pop(L, 1);
            lua_pushnil(L);
            lua_rawseti(L, position, element);
        }
        // The nil that ended the loop is still on the stack.
        lua_pop(L, 1);
    }
}

// The result comes first, then the out and in-out parameters in their order. A function that gives
// a flag and fills one out parameter returns two values to the script.
inline int MemberAccess::PushResults(const Invokable& overload, const Variant& result, Arguments arguments) {
    int count = overload.result->GetKind() != Kind::Nil;
    if (count > 0) m_translator.Push(L, result);
    if (!overload.givesBack) return count;
    for (std::size_t index = 0; index < overload.parameters.size(); ++index) {
        const Parameter::Passing passing = overload.parameters[index].passing;
        // The test comes before the access for a reason: when no argument reached the rest
        // parameter, `arguments` is one shorter than the parameters.
        if (passing != Parameter::Passing::Out && passing != Parameter::Passing::InOut) continue;
        m_translator.Push(L, arguments[index]);
        ++count;
    }
    return count;
}

void MemberAccess::RefuseArguments() {
    std::string message =
        fmt::format("invalid arguments to {}method: {}.{}", m_member.name == "New" ? "ctor " : "",
                    m_member.owner->Name(), m_member.name);
    if (m_member.overloads.size() == 1) {
        message += fmt::format(" ({})", MisfitOf(m_member.overloads[0]));
    } else {
        message += "; none of its forms fits:";
        for (const Invokable& overload : m_member.overloads) {
            message += fmt::format("\n\t{}: {}", FormOf(overload), MisfitOf(overload));
        }
    }
    // With a colon the class itself arrives as the first argument, which the misfit alone would
    // not make plain.
    if (m_member.isStatic && m_member.name != "New" && IsMethodCall(L)) {
        message +=
            fmt::format("; {} is a function of the class: call it with a dot, not a colon", m_member.name);
    }
    // Reading the arguments again may have read a table as a list, for no call.
    m_translator.TakeListsFromTables();
    throw Error(message);
}

// As a script writes the call: "Pick(string text, int times = 2)". The object and what comes back as a result
// are left out.
std::string MemberAccess::FormOf(const Invokable& overload) const {
    std::vector<std::string> parameters;
    // The object is the first parameter of a member that is not static, and a script writes it
    // before the colon.
    for (std::size_t index = m_member.isStatic ? 0 : 1; index < overload.parameters.size(); ++index) {
        const Parameter& parameter = overload.parameters[index];
        if (parameter.passing == Parameter::Passing::Out) continue;
        if (parameter.passing == Parameter::Passing::Rest) {
            parameters.emplace_back("...");
        } else if (const Variant* fallback = overload.DefaultOf(index)) {
            parameters.push_back(fmt::format("{} = {}", Declared(parameter), LuaLiteral(*fallback)));
        } else {
            parameters.push_back(Declared(parameter));
        }
    }
    return fmt::format("{}({})", m_member.name, fmt::join(parameters, ", "));
}

std::string MemberAccess::MisfitOf(const Invokable& overload) {
    const std::size_t named = overload.parameters.size() - overload.TakesRest();
    // The same test as in TryOverload, so a wrong count is reported before any wrong type.
    if (static_cast<std::size_t>(m_given) > named && !overload.TakesRest()) {
        // With a colon, a function of the class that takes nothing is given the class as `self`.
        const int most = ArgumentNumber(L, static_cast<int>(named));
        const int got = ArgumentNumber(L, m_given);
        if (most < 0)
            return got == 0 ? "takes no arguments, got self"
                            : fmt::format("takes no arguments, got self and {}", got);
        if (most == 0) return fmt::format("takes no arguments, got {}", got);
        return fmt::format("takes at most {} argument{}, got {}", most, most == 1 ? "" : "s", got);
    }
    const ArgumentBuffer buffer(std::max<std::size_t>(m_given, named));
    // Loose is the last match that a call tries, so what does not fit now is what made it fail.
    const int misfit = ReadArguments(overload, Match::Loose, buffer.Values());
    if (misfit == 0) return "the arguments do not fit";
    // The position counts from 1, and extra arguments share the last parameter, as in
    // ReadArguments.
    const Parameter& parameter =
        overload.parameters[std::min<std::size_t>(misfit - 1, overload.parameters.size() - 1)];
    // The script passed fewer arguments, so there is no value to describe, and the expected type
    // is named instead.
    if (misfit > m_given) {
        return fmt::format("{}: {} expected, got no value", ArgumentNamed(L, misfit, parameter),
                           parameter.type->Name());
    }
    return fmt::format("{}: {}", ArgumentNamed(L, misfit, parameter),
                       m_translator.MisfitAt(L, misfit, parameter));
}

inline void MemberAccess::ReadSelf(Variant& self) {
    // The object is always at 1 and has to fit the owner exactly. The error is worded much like
    // Lua's own for indexing nil.
    if (!m_translator.Read(L, 1, {m_member.owner}, Match::Exact, self)) {
        throw Error("attempt to index {} on a nil value ({})", m_member.name,
                    m_translator.MisfitAt(L, 1, {m_member.owner}));
    }
}

}  // namespace vorn
