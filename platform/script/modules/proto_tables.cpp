/*
 * Copies Protocol Buffers messages into Lua tables and back through the library's reflection, so
 * no generated classes are needed. Both directions walk the fields of the descriptor, not the keys
 * of the table, and call themselves for a nested message with a greater depth. They work on the
 * Lua stack: the writer leaves one new value on top, and the reader fills the message from the
 * value on top and leaves it in place. A shared base keeps the state, the depth limit and a
 * running weight for one conversion. Failures are thrown as C++ exceptions.
 */
#include "script/modules/proto_tables.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <utility>

#include "base/text.h"
#include "script/global_functions.h"
#include "script/lua_state.h"

namespace vorn {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumValueDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using Field = google::protobuf::FieldDescriptor;

// What the library's parser takes, so that all that is written here can be read. It also stops at a cycle.
constexpr int kMaxDepth = 100;
// A few tables that share each other, or a few bytes of empty messages, can stand for any number of values.
constexpr std::size_t kMaxWeight = 256 << 20;
// A flat charge, so that even an empty value costs something: 256 MiB divided by 32 allows at most
// 8388608 charges.
constexpr std::size_t kFieldWeight = 32;
// Slots that one level may use before the next asks for its own. The most is six, for a map entry
// with a 64-bit value: table, field name, map, key, and two while PushLong calls Lua.
constexpr int kStackRoom = 8;

// What the two directions share: the state, and the limits.
class Conversion {
public:
    explicit Conversion(lua_State* state) : L(state), m_translator(LuaState::Of(state).Translator()) {}

protected:
    // Must run before a level pushes anything, as Lua promises a C function just a few free slots.
    // The outermost message has depth 0, so depth 100 still passes and 101 throws.
    void Enter(const Descriptor& type, int depth) {
        if (depth > kMaxDepth || !lua_checkstack(L, kStackRoom)) {
            throw Error("{} is nested too deeply, or holds itself", type.full_name());
        }
        // The writer sizes its table for all declared fields, set or not, so all of them count: a
        // message with 10 fields costs 10 * 32 and the flat 32, 352 in all.
        Weigh(type.field_count() * kFieldWeight);
    }

    void Weigh(std::size_t bytes) {
        m_weight += bytes + kFieldWeight;
        if (m_weight > kMaxWeight) throw Error("the message is too large");
    }

    void PushText(std::string_view text) const { lua_pushlstring(L, text.data(), text.size()); }

    lua_State* const L;
    ObjectTranslator& m_translator;

private:
    // Starts at zero for each conversion, as PushProtoTable and ReadProtoTable make a new object
    // per call.
    std::size_t m_weight = 0;
};

class TableWriter : Conversion {
public:
    using Conversion::Conversion;

    void PushMessage(const Message& message, int depth) {
        const Descriptor& type = *message.GetDescriptor();
        Enter(type, depth);
        lua_createtable(L, 0, type.field_count());
        for (int number = 0; number < type.field_count(); ++number) {
            const Field& field = *type.field(number);
            // Decided before the name is pushed, so a skipped field leaves the stack as it was.
            if (IsLeftOut(message, field)) continue;
            PushText(field.name());
            if (field.is_repeated()) {
                PushCollection(message, field, depth);
            } else {
                PushValue(message, field, 0, depth);
            }
            lua_rawset(L, -3);
        }
    }

private:
    // A field without presence, such as a repeated one, is always written. An unset one with
    // presence is dropped unless it declares a default: with "default = 100" the table gets 100. A
    // oneof member is dropped even then, since it would look set and ReadField refuses two members
    // of one oneof. Dropping unset messages is also what ends a type that contains itself.
    static bool IsLeftOut(const Message& message, const Field& field) {
        if (!field.has_presence() || message.GetReflection()->HasField(message, &field)) return false;
        return !field.has_default_value() || field.containing_oneof();
    }

    void PushCollection(const Message& message, const Field& field, int depth) {
        const Reflection& reflection = *message.GetReflection();
        const int count = reflection.FieldSize(message, &field);
        lua_createtable(L, field.is_map() ? 0 : count, 0);
        for (int index = 0; index < count; ++index) {
            if (field.is_map()) {
                // Reflection shows a map as a repeated field of entry messages, each with a key
                // and a value field.
                const Message& entry = reflection.GetRepeatedMessage(message, &field, index);
                PushKey(entry, *field.message_type()->map_key());
                // An entry is a level of its own on the wire, so a message in a map lies two
                // levels below the map's owner. ReadMap counts the same way.
                PushValue(entry, *field.message_type()->map_value(), 0, depth + 1);
            } else {
                lua_pushinteger(L, index + 1);
                PushValue(message, field, index, depth);
            }
            lua_rawset(L, -3);
        }
    }

    // The bound is strict because 2^53 is also what 2^53 + 1 rounds to as a double:
    // 9007199254740991 becomes a number, 9007199254740992 a text. IntegerText reads both forms
    // back.
    void PushKey(const Message& entry, const Field& field) {
        const Variant key = Scalar(entry, field, 0);
        if (key.GetKind() != Kind::Long) return m_translator.Push(L, key);
        const double number = key.As<double>();
        m_translator.Push(L, std::abs(number) < 0x1p53 ? Variant(number) : Variant(key.ToString()));
    }

    // The index counts only in a repeated field.
    void PushValue(const Message& message, const Field& field, int index, int depth) {
        if (field.cpp_type() != Field::CPPTYPE_MESSAGE) {
            return m_translator.Push(L, Scalar(message, field, index));
        }
        const Reflection& reflection = *message.GetReflection();
        PushMessage(field.is_repeated() ? reflection.GetRepeatedMessage(message, &field, index)
                                        : reflection.GetMessage(message, &field),
                    depth + 1);
    }

    static Variant Scalar(const Message& message, const Field& field, int index) {
        using R = Reflection;
        const auto get = [&, &reflection = *message.GetReflection()](auto single, auto repeated) {
            return field.is_repeated() ? (reflection.*repeated)(message, &field, index)
                                       : (reflection.*single)(message, &field);
        };
        switch (field.cpp_type()) {
            case Field::CPPTYPE_INT32: return get(&R::GetInt32, &R::GetRepeatedInt32);
            case Field::CPPTYPE_UINT32: return get(&R::GetUInt32, &R::GetRepeatedUInt32);
            case Field::CPPTYPE_INT64: return get(&R::GetInt64, &R::GetRepeatedInt64);
            case Field::CPPTYPE_UINT64: return get(&R::GetUInt64, &R::GetRepeatedUInt64);
            // Widening is exact but shows the float's own rounding: 0.1 comes out as
            // 0.10000000149011612.
            case Field::CPPTYPE_FLOAT: return double{get(&R::GetFloat, &R::GetRepeatedFloat)};
            case Field::CPPTYPE_DOUBLE: return get(&R::GetDouble, &R::GetRepeatedDouble);
            case Field::CPPTYPE_BOOL: return get(&R::GetBool, &R::GetRepeatedBool);
            case Field::CPPTYPE_ENUM:
                return EnumValue(field, get(&R::GetEnumValue, &R::GetRepeatedEnumValue));
            default: return get(&R::GetString, &R::GetRepeatedString);
        }
    }

    // A newer peer may know more values.
    static Variant EnumValue(const Field& field, int number) {
        // Where several names share a number, the first one declared is given, so a table may come
        // back with another name than it was written with.
        const EnumValueDescriptor* value = field.enum_type()->FindValueByNumber(number);
        return value ? Variant(value->name()) : Variant(number);
    }
};

// Its functions read the value on top of the stack, and leave it there.
class TableReader : Conversion {
public:
    using Conversion::Conversion;

    // The top must already be a table: ReadValue checks that for nested messages, the caller of
    // ReadProtoTable must for the outermost. The raw lookup runs no metamethods, so fields that a
    // metatable would supply count as missing.
    void ReadMessage(Message& message, int depth) {
        const Descriptor& type = *message.GetDescriptor();
        Enter(type, depth);
        for (int number = 0; number < type.field_count(); ++number) {
            const Field& field = *type.field(number);
            PushText(field.name());
            lua_rawget(L, -2);
            if (!lua_isnil(L, -1)) ReadField(message, field, depth);
            lua_pop(L, 1);
        }
    }

private:
    void ReadField(Message& message, const Field& field, int depth) {
        const auto* choice = field.real_containing_oneof();
        // Checked before the value is read, since setting a second member would silently clear the
        // first.
        if (choice && message.GetReflection()->HasOneof(message, choice)) {
            throw Error("{} has more than one of its fields set", choice->full_name());
        }
        if (!field.is_repeated()) return ReadValue(message, field, depth);
        Expect(LUA_TTABLE, field);
        field.is_map() ? ReadMap(message, field, depth) : ReadSequence(message, field, depth);
    }

    void ReadSequence(Message& message, const Field& field, int depth) {
        // The length is Lua's border, so in a table with holes it may stop at one of them; a hole
        // within it reaches ReadValue as nil.
        for (int index = 1, count = static_cast<int>(lua_objlen(L, -1)); index <= count; ++index) {
            lua_rawgeti(L, -1, index);
            ReadValue(message, field, depth);
            lua_pop(L, 1);
        }
    }

    void ReadMap(Message& message, const Field& field, int depth) {
        // Gives the entry its level, and the stack room for the key and value that lua_next keeps
        // there.
        Enter(*field.message_type(), depth + 1);
        for (lua_pushnil(L); lua_next(L, -2);) {
            Message& entry = *message.GetReflection()->AddMessage(&message, &field);
            ReadValue(entry, *field.message_type()->map_value(), depth + 1);
            lua_pop(L, 1);
            // The value is popped first, which brings the key to the top, where lua_next needs it
            // unchanged for the next step.
            ReadValue(entry, *field.message_type()->map_key(), depth + 1);
        }
    }

    // A repeated field gets one more element.
    void ReadValue(Message& message, const Field& field, int depth) {
        using R = Reflection;
        const Reflection& reflection = *message.GetReflection();
        const auto put = [&](auto single, auto repeated, auto value) {
            (reflection.*(field.is_repeated() ? repeated : single))(&message, &field, std::move(value));
        };
        // The type is asked first because lua_objlen would turn a number into a text in place, and
        // that would upset lua_next when it is a map key. A text of 1000 bytes weighs 1032.
        Weigh(lua_type(L, -1) == LUA_TSTRING ? lua_objlen(L, -1) : 0);
        switch (field.cpp_type()) {
            case Field::CPPTYPE_INT32: return put(&R::SetInt32, &R::AddInt32, Integer<std::int32_t>(field));
            case Field::CPPTYPE_UINT32:
                return put(&R::SetUInt32, &R::AddUInt32, Integer<std::uint32_t>(field));
            case Field::CPPTYPE_INT64: return put(&R::SetInt64, &R::AddInt64, Integer<std::int64_t>(field));
            case Field::CPPTYPE_UINT64:
                return put(&R::SetUInt64, &R::AddUInt64, Integer<std::uint64_t>(field));
            case Field::CPPTYPE_FLOAT: return put(&R::SetFloat, &R::AddFloat, Single(field));
            case Field::CPPTYPE_DOUBLE: return put(&R::SetDouble, &R::AddDouble, Number(field));
            case Field::CPPTYPE_BOOL: return put(&R::SetBool, &R::AddBool, Boolean(field));
            case Field::CPPTYPE_ENUM: return put(&R::SetEnumValue, &R::AddEnumValue, EnumNumber(field));
            case Field::CPPTYPE_STRING: return put(&R::SetString, &R::AddString, Text(field));
            case Field::CPPTYPE_MESSAGE:
                // Adding or fetching the nested message marks it as present, so an empty table
                // still gives an empty message and not a missing one.
                Expect(LUA_TTABLE, field);
                return ReadMessage(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                                       : *reflection.MutableMessage(&message, &field),
                                   depth + 1);
        }
    }

    // Every form goes through its decimal text, which is exact and so makes the one range check.
    template <class Whole>
    Whole Integer(const Field& field) const {
        // An int32 field refuses 3000000000 here, and a uint32 field refuses -1.
        const std::optional<Whole> whole = ParseNumber<Whole>(IntegerText());
        if (!whole) Refuse(field);
        return *whole;
    }

    // Twenty digits are enough to write any whole double in the 64-bit range without an exponent,
    // up to 18446744073709551616, which is one too many for uint64. Just real strings go to
    // TopText, so a number used as a map key is not converted in place.
    std::string IntegerText() const {
        if (lua_type(L, -1) == LUA_TSTRING) return TopText();
        if (lua_type(L, -1) != LUA_TNUMBER) return m_translator.ToLong(L, -1).ToString();
        // Adding zero turns a negative zero into a plain one.
        return fmt::format("{:.20g}", lua_tonumber(L, -1) + 0.0);
    }

    // The check keeps out a text such as "5", which lua_tonumber would take.
    double Number(const Field& field) const {
        Expect(LUA_TNUMBER, field);
        return lua_tonumber(L, -1);
    }

    // Infinities and NaN pass, but a finite 1e39 is refused, as a float cannot hold it. Lost
    // precision is accepted.
    float Single(const Field& field) const {
        const double number = Number(field);
        if (std::isfinite(number) && !TypeOf<float>().Holds(number)) Refuse(field);
        return static_cast<float>(number);
    }

    // Without the check, 0 and the empty text would count as true, as they do in Lua.
    bool Boolean(const Field& field) const {
        Expect(LUA_TBOOLEAN, field);
        return lua_toboolean(L, -1);
    }

    // A text is looked up as a name and never read as a number, so "3" fails unless a value is
    // called that.
    int EnumNumber(const Field& field) const {
        if (lua_type(L, -1) == LUA_TSTRING) {
            const EnumValueDescriptor* value = field.enum_type()->FindValueByName(TopText());
            if (!value) Refuse(field);
            return value->number();
        }
        const int number = Integer<int>(field);
        // A proto2 parser sets an unlisted number aside as an unknown field, so it is refused
        // here. Proto3 keeps such numbers, and what EnumValue wrote as a number can be read back.
        if (!IsProto3(field) && !field.enum_type()->FindValueByNumber(number)) Refuse(field);
        return number;
    }

    // The text passes if it survives the trip through UTF-16 and back unchanged. Bytes fields and
    // proto2 strings may hold anything.
    std::string Text(const Field& field) const {
        Expect(LUA_TSTRING, field);
        std::string text = TopText();
        // The peer would refuse the whole message.
        if (field.type() == Field::TYPE_STRING && IsProto3(field) && ToUtf8(ToUtf16(text)) != text) {
            throw Error("{} takes only UTF-8", field.full_name());
        }
        return text;
    }

    static bool IsProto3(const Field& field) {
        return field.file()->syntax() == FileDescriptor::SYNTAX_PROTO3;
    }

    std::string TopText() const { return std::string(TextAt(L, -1)); }

    void Expect(int luaType, const Field& field) const {
        if (lua_type(L, -1) != luaType) Refuse(field);
    }

    // Reads for example "game.Hero.level (int32) cannot take this string". Since it does not
    // return, callers may use their result right after the test.
    [[noreturn]] void Refuse(const Field& field) const {
        throw Error("{} ({}{}) cannot take this {}", field.full_name(),
                    field.is_repeated() ? "repeated " : "", field.type_name(), luaL_typename(L, -1));
    }
};

}  // namespace

void PushProtoTable(lua_State* L, const Message& message) {
    TableWriter(L).PushMessage(message, 0);
}

// The message is filled in place and not cleared first: repeated fields grow, and after a throw
// the fields read so far remain.
void ReadProtoTable(lua_State* L, Message& message) {
    TableReader(L).ReadMessage(message, 0);
}

}  // namespace vorn
