#include "script/member_access.h"

#include "base/delegate.h"
#include "base/types/collections.h"
#include "script/lua_error.h"

namespace vorn {
namespace {

constexpr int kNoFit = -1;

// The arguments of one call: on the stack, unless a script passes a great many.
class ArgumentBuffer {
public:
    explicit ArgumentBuffer(std::size_t count) {
        if (count > Invokable::kMaxParameters) m_many.resize(count);
        m_values = {m_many.empty() ? m_few : m_many.data(), count};
        if (m_many.empty()) std::uninitialized_default_construct_n(m_few, count);
    }
    ~ArgumentBuffer() {
        if (m_many.empty()) std::destroy_n(m_few, m_values.size());
    }

    std::span<Variant> Values() const { return m_values; }

private:
    union {
        Variant m_few[Invokable::kMaxParameters];
    };
    std::vector<Variant> m_many;
    std::span<Variant> m_values;
};

}  // namespace

int MemberAccess::Call() {
    m_given = lua_gettop(L);
    int misfit = 0;
    for (const Match match : {Match::Exact, Match::Loose}) {
        if (match == Match::Exact && m_member.overloads.size() == 1) continue;
        for (const Invokable& overload : m_member.overloads) {
            const int results = TryOverload(overload, match, misfit);
            if (results != kNoFit) return results;
        }
    }
    RefuseArguments(misfit);
}

void MemberAccess::Get() {
    if (m_member.sort == Member::Sort::Constant) return m_translator.Push(L, m_member.constant);

    Variant self;
    if (!m_member.isStatic) ReadSelf(self);
    const Variant value = m_member.getter->Invoke({&self, m_member.isStatic ? 0u : 1u});
    if (m_member.isEvent && value.IsNil()) {
        const Callback empty;
        return m_translator.Push(L, Variant::OfRecord(m_member.ValueType(), &empty));
    }
    m_translator.Push(L, value);
}

void MemberAccess::Set(int index) {
    if (!m_member.setter) throw Error("{}.{} is read-only", m_member.owner->Name(), m_member.name);

    Variant arguments[2];
    if (!m_member.isStatic) ReadSelf(arguments[0]);
    const Parameter& parameter = m_member.setter->parameters.back();
    if (!m_translator.Read(L, index, parameter, Match::Loose, arguments[1])) {
        throw Error("invalid value for {}.{}: {} expected, got {}", m_member.owner->Name(), m_member.name,
                    parameter.type->Name(), m_translator.TypeNameAt(L, index));
    }
    m_member.setter->Invoke(std::span(arguments).subspan(m_member.isStatic));
}

inline int MemberAccess::TryOverload(const Invokable& overload, Match match, int& misfit) {
    const std::size_t given = m_given;
    const std::size_t named = overload.parameters.size() - overload.TakesRest();
    if (given > named && !overload.TakesRest()) return kNoFit;

    const ArgumentBuffer buffer(std::max(given, named));
    misfit = ReadArguments(overload, match, buffer.Values());
    if (misfit != 0) return kNoFit;
    if (m_translator.TakeListsFromTables()) return CallFillingTables(overload, buffer.Values());
    return PushResults(overload, overload.Invoke(buffer.Values()), buffer.Values());
}

// Gives the position of the first argument that does not fit, or 0. A script holds an out parameter's place
// with nil, and may leave out the last ones.
inline int MemberAccess::ReadArguments(const Invokable& overload, Match match, std::span<Variant> arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const int position = static_cast<int>(index) + 1;
        const Parameter& parameter = overload.parameters[std::min(index, overload.parameters.size() - 1)];
        if (parameter.passing == Parameter::Passing::Out) continue;
        if (position <= m_given && m_translator.Read(L, position, parameter, match, arguments[index])) {
            continue;
        }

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
    const std::size_t given = std::min(static_cast<std::size_t>(m_given), arguments.size());
    for (std::size_t index = 0; index < given; ++index) {
        const Parameter& parameter = overload.parameters[std::min(index, overload.parameters.size() - 1)];
        const int position = static_cast<int>(index) + 1;
        if (parameter.type->GetKind() != Kind::List || !lua_istable(L, position)) continue;
        const auto list = arguments[index].As<Ref<Sequence>>();
        ObjectTranslator::MakeRoom(L, 1);
        int element = 0;
        for (; element < list->Count(); ++element) {
            m_translator.Push(L, list->At(element));
            lua_rawseti(L, position, element + 1);
        }
        for (lua_rawgeti(L, position, ++element); !lua_isnil(L, -1); lua_rawgeti(L, position, ++element)) {
            lua_pop(L, 1);
            lua_pushnil(L);
            lua_rawseti(L, position, element);
        }
        lua_pop(L, 1);
    }
}

inline int MemberAccess::PushResults(const Invokable& overload, const Variant& result, Arguments arguments) {
    int count = overload.result->GetKind() != Kind::Nil;
    if (count > 0) m_translator.Push(L, result);
    for (std::size_t index = 0; index < overload.parameters.size(); ++index) {
        const Parameter::Passing passing = overload.parameters[index].passing;
        if (passing != Parameter::Passing::Out && passing != Parameter::Passing::InOut) continue;
        m_translator.Push(L, arguments[index]);
        ++count;
    }
    return count;
}

void MemberAccess::RefuseArguments(int misfit) const {
    std::string message =
        fmt::format("invalid arguments to {}method: {}.{}", m_member.name == "New" ? "ctor " : "",
                    m_member.owner->Name(), m_member.name);
    if (m_member.overloads.size() == 1 && misfit > 0 && misfit <= m_given) {
        message += fmt::format(" (argument {}: {} expected, got {})", misfit,
                               m_member.overloads[0].parameters[misfit - 1].type->Name(),
                               m_translator.TypeNameAt(L, misfit));
    }
    throw Error(message);
}

inline void MemberAccess::ReadSelf(Variant& self) {
    if (!m_translator.Read(L, 1, {m_member.owner}, Match::Exact, self)) {
        throw Error("attempt to index {} on a nil value", m_member.name);
    }
}

}  // namespace vorn
