/*
 * Converts a Json tree into values by walking it alongside the described types. Read, Fill and
 * FillMember enter through From, which starts the path used in error messages; ReadValue then
 * chooses a reader by the kind of the type, and the composite readers come back to it for their
 * parts. Members are set through Set, which passes on the present value of a record or object, so
 * JSON that names a few members leaves the others alone. References go to the resolver, which may
 * start another reader.
 */
#include "content/json_reader.h"

#include "base/maths/color.h"
#include "base/maths/quaternion.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "base/types/collections.h"

namespace vorn {
namespace {

constexpr std::string_view kTypeKey = "$type";
constexpr std::string_view kValueKey = "$value";
constexpr std::string_view kReferenceKey = "$ref";

// A reference reads another file from inside a value, so the depth is counted across all readers.
constexpr int kDeepestValue = 1000;
// Changed without a lock, so values must be read on one thread at a time.
int s_depth = 0;

const Json* Marker(const Json& json, std::string_view key) {
    // Find throws on anything but an object, so the kind is tested first.
    return json.If<Json::Members>() ? json.Find(key) : nullptr;
}

Variant ReadScalar(const Type& type, const Json& json) {
    if (const auto* flag = json.If<bool>()) return *flag;
    if (const auto* text = json.If<std::string>()) return *text;
    if (const auto* number = json.If<double>()) return *number;
    if (const auto* large = json.If<std::uint64_t>()) return *large;
    const auto* whole = json.If<std::int64_t>();
    if (!whole) json.Refuse(type.Name());
    // 7 becomes an int, and 3000000000, which does not fit a 32-bit int, stays a std::int64_t. The
    // type has no part in this: it only names what was expected, and callers convert afterwards.
    return std::in_range<int>(*whole) ? Variant(static_cast<int>(*whole)) : Variant(*whole);
}

// Flags are joined with "|".
Variant ReadEnum(const Type& type, std::string_view names) {
    std::int64_t value = 0;
    for (const std::string& name : Split(names, '|')) {
        const std::optional<std::int64_t> named = type.FindEnumValue(Trim(name));
        if (!named) throw Error("{} has no value \"{}\"", type.ShortName(), Trim(name));
        // Names with the values 1 and 4, joined as "A | B", give 5.
        value |= *named;
    }
    return Variant::OfEnum(type, value);
}

Variant ReadColor(const Type& type, const std::string& text) {
    const std::optional<Color> color = Color::Parse(text);
    if (!color) throw Error("\"{}\" is no colour", text);
    return type == TypeOf<Color>() ? Box(*color) : Box(Color32::From(*color));
}

// A number too large for its member, as an infinity would be, is refused: it would spread to whatever is
// worked out from it, and never go away.
Variant ReadNumber(const Type& type, const Variant& value) {
    Variant number = type.Convert(value);
    // Tested after the conversion, and for Kind::Number alone. Flags, texts and integers pass as
    // Convert made them.
    if (type.GetKind() == Kind::Number && !type.Holds(number.Number()))
        throw Error("{} is not a finite {}", number.Number(), type.Name());
    return number;
}

bool IsColor(const Type& type) {
    return type == TypeOf<Color>() || type == TypeOf<Color32>();
}

bool IsTriple(const Json& json) {
    return json.If<Json::Items>() && json.AsItems().size() == 3;
}

bool IsSequence(const Type& type) {
    return type.GetKind() == Kind::Array || type.GetKind() == Kind::List;
}

}  // namespace

template <class Work>
void JsonReader::From(std::string_view place, Work&& work) {
    // Starting afresh also clears the path that an earlier failure left behind.
    m_place = place;
    try {
        work();
    } catch (const std::exception& exception) {
        // With no path there is nothing to add, so the exception goes on unchanged.
        if (m_place.empty()) throw;
        // The comparison serves as the start index, 0 or 1, so a path ".keys[2]" is shown as
        // "keys[2]" and one that began with a given place is shown whole.
        throw Error("{}: {}", std::string_view(m_place).substr(m_place.starts_with('.')), exception.what());
    }
}

// A failure leaves the place where it happened.
template <class Work>
void JsonReader::Under(std::string_view step, Work&& work) {
    // Going into "keys" and then "[2]" turns an empty path into ".keys" and ".keys[2]". The resize
    // is skipped when the work throws, so that From still sees where it failed; a guard that
    // restored the length would lose the place.
    const std::size_t length = m_place.size();
    if (!step.starts_with('[')) m_place += '.';
    m_place += step;
    work();
    m_place.resize(length);
}

Variant JsonReader::Read(const Type& type, const Json& json) {
    // ReadValue takes null as an empty value, which is fine for a member but not for the whole
    // result.
    if (json.IsNull()) json.Refuse(type.ShortName());
    Variant value;
    From({}, [&] { value = ReadValue(type, json); });
    return value;
}

void JsonReader::Fill(const Variant& object, const Json& json, std::string_view place) {
    From(place, [&] { SetMembers(object, json); });
}

void JsonReader::FillMember(const Variant& object, std::string_view key, const Json& json,
                            std::string_view place) {
    From(place, [&] { SetNamed(object, key, json); });
}

const Type& JsonReader::TypeNamedIn(const Json& json, const Type& base) {
    const Json* name = json.Find(kTypeKey);
    if (!name) throw Error("\"{}\" is missing", kTypeKey);
    return TypeNamed(name->AsText(), base);
}

const Type& JsonReader::TypeNamed(std::string_view name, const Type& base) {
    const Type* type = Type::FindByAnyName(name);
    if (!type) throw Error("there is no class \"{}\"", name);
    // A base of Kind::Any accepts every class.
    if (base.GetKind() != Kind::Any && !type->IsA(base)) throw Error("{} is no {}", name, base.ShortName());
    return *type;
}

Variant JsonReader::ReadValue(const Type& type, const Json& json, Variant current) {
    if (json.IsNull()) return {};
    // Checked before the count goes up, so a refusal here leaves it right. Past this point the
    // ScopeExit lowers it again on return and on exceptions alike.
    if (s_depth == kDeepestValue) {
        throw Error("the values are nested too deeply, with those that refer to them");
    }
    ++s_depth;
    const ScopeExit leave([] { --s_depth; });

    switch (type.GetKind()) {
        case Kind::Any: return ReadAny(json);
        case Kind::Array:
        case Kind::List: return ReadSequence(type, json);
        case Kind::Map: return ReadMap(type, json);
        case Kind::Object:
            // Engine objects are asked for before the fall to ReadComposite, so they are resolved
            // as references and not built from the JSON in place.
            if (type.IsA(TypeOf<EngineObject>())) return ReadReference(type, json);
            // A plain Object says nothing about its contents, so the shape of the JSON decides.
            if (type == TypeOf<Object>()) return type.Convert(ReadAny(json));
            [[fallthrough]];
        case Kind::Record: return ReadComposite(type, json, std::move(current));
        case Kind::Enum:
            // An enum that is not given as text falls through and is converted from a scalar.
            if (const auto* names = json.If<std::string>()) return ReadEnum(type, *names);
            [[fallthrough]];
        default: return ReadNumber(type, ReadScalar(type, json));
    }
}

Variant JsonReader::ReadAny(const Json& json) {
    if (json.If<Json::Items>()) return ReadSequence(TypeOf<List<Variant>>(), json);
    if (!json.If<Json::Members>()) return ReadScalar(TypeOf<Variant>(), json);
    // Among objects, "$type" wins over "$ref", and one with neither becomes a map with text keys.
    if (!json.Find(kTypeKey)) {
        return json.Find(kReferenceKey) ? ReadReference(TypeOf<EngineObject>(), json)
                                        : ReadMap(TypeOf<Map<std::string, Variant>>(), json);
    }
    const Json* value = json.Find(kValueKey);
    // "$value" carries what cannot share an object with "$type", such as an array or a number.
    // Without it the same object is read again as the named type, and SetMembers passes over the
    // "$type" key.
    return ReadValue(TypeNamedIn(json, TypeOf<Variant>()), value ? *value : json);
}

Variant JsonReader::ReadComposite(const Type& type, const Json& json, Variant current) {
    if (IsColor(type) && json.If<std::string>()) return ReadColor(type, json.AsText());
    // A triple sets the first three members in order. Starting from black gives any member after
    // them black's value, and not the one that the target had before.
    if (IsColor(type) && IsTriple(json)) current = ReadColor(type, "black");
    if (type == TypeOf<Quaternion>() && IsTriple(json)) {
        // Three numbers are Euler angles. Other forms go on below and set the stored members
        // themselves.
        return Box(Quaternion::Euler(ReadValue(TypeOf<Vector3>(), json).As<Vector3>()));
    }

    // A named class starts from a new instance, even where there is a current value. Otherwise the
    // current value is filled further, and one is created only when there is none.
    if (Marker(json, kTypeKey)) {
        current = TypeNamedIn(json, type).Create();
    } else if (current.IsNil()) {
        current = type.Create();
    }
    if (json.If<Json::Items>()) {
        SetInOrder(current, json);
    } else {
        SetMembers(current, json);
    }
    return current;
}

Variant JsonReader::ReadReference(const Type& type, const Json& json) {
    // FromJson passes no resolver, so a configuration record cannot hold references.
    if (!m_resolve) throw Error("there can be no reference here");
    // Both "path" and {"$ref": "path"} are accepted.
    const Json* marked = Marker(json, kReferenceKey);
    return m_resolve((marked ? *marked : json).AsText(), type);
}

Variant JsonReader::ReadSequence(const Type& type, const Json& json) {
    std::vector<Variant> elements;
    for (const Json& item : json.AsItems()) {
        // The count of elements so far is the index of this one: the first is "[0]".
        Under(fmt::format("[{}]", elements.size()),
              [&] { elements.push_back(type.Element().Convert(ReadValue(type.Element(), item))); });
    }
    return Sequence::Create(type, std::move(elements));
}

Variant JsonReader::ReadMap(const Type& type, const Json& json) {
    const Ref<Dictionary> map = New<Dictionary>(type);
    // Relies on the kinds from Integer to Number standing together in the enum.
    const bool numbered = type.Key().GetKind() >= Kind::Integer && type.Key().GetKind() <= Kind::Number;
    for (const auto& [key, entry] : json.AsMembers()) {
        Under(key, [&] {
            // JSON keys are texts. For a numeric key type "5" is parsed again into the number 5,
            // while other key types read the text itself, so an enum key is given by its name.
            const Variant typedKey = ReadValue(type.Key(), numbered ? Json::Parse(key) : Json{key});
            map->Add(typedKey, ReadValue(type.Element(), entry));
        });
    }
    return map;
}

void JsonReader::SetMembers(const Variant& target, const Json& json) {
    for (const auto& [key, value] : json.AsMembers()) {
        if (key != kTypeKey) SetNamed(target, key, value);
    }
}

// An array gives the members in their order. Where the only member is a list, as a curve's keys are, it is
// that list.
void JsonReader::SetInOrder(const Variant& target, const Json& json) {
    const auto members = target.GetType().StoredMembers();
    if (members.size() == 1 && IsSequence(members[0]->ValueType())) return Set(target, *members[0], json);

    const Json::Items& items = json.AsItems();
    // Fewer items are allowed: two items for three members leave the third as it was.
    if (items.size() > members.size()) {
        throw Error("{} has {} members, not {}", target.GetType().ShortName(), members.size(), items.size());
    }
    for (std::size_t index = 0; index < items.size(); ++index) {
        Under(members[index]->name, [&] { Set(target, *members[index], items[index]); });
    }
}

void JsonReader::SetNamed(const Variant& target, std::string_view key, const Json& json) {
    // The search runs inside Under, so that the message about an unknown key contains that key.
    Under(key, [&] {
        const auto members = target.GetType().StoredMembers();
        const auto found = std::ranges::find(members, key, &Member::name);
        if (found != members.end()) return Set(target, **found, json);
        if (m_unknownKeys == UnknownKeys::Refuse) {
            throw Error("{} has no such stored member", target.GetType().ShortName());
        }
    });
}

void JsonReader::Set(const Variant& target, const Member& member, const Json& json) {
    const Type& type = member.ValueType();
    const bool hasParts = type.GetKind() == Kind::Record || type.GetKind() == Kind::Object;
    // Where unknown keys are ignored, null means that the member keeps its value. Elsewhere the
    // empty value is set.
    if (json.IsNull() && m_unknownKeys == UnknownKeys::Ignore) return;
    // With a record at 1, 1, 1, the JSON {"y": 2} gives 1, 2, 1, because reading starts from the
    // present value. Other kinds are replaced whole.
    member.Set(target, ReadValue(type, json, hasParts ? member.Get(target) : Variant()));
}

}  // namespace vorn
