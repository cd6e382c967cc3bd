/*
 * Keeps one registry of types and converts values between them. TypeBuilder interns a type by its
 * C++ identity under a provisional name, then names and describes it; array, list, map and pair
 * types are made on demand from their arguments. A description is only stored at first and runs
 * when members or requirements are asked for, so it can refer to types that are registered later.
 * TryConvert is the heart of argument passing: Invokable::Fit and Convert rest on it, and it
 * recurses through the elements of sequences.
 */
#include "base/types/type.h"

#include <cxxabi.h>

#include <cmath>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "base/immortal.h"
#include "base/text.h"
#include "base/types/class.h"
#include "base/types/collections.h"

namespace vorn {
namespace {

struct Registry {
    // A deque, because the maps below and callers keep pointers to its elements, which must not
    // move when a type is added.
    std::deque<Type> types;
    std::unordered_map<std::type_index, const Type*> byId;
    std::map<std::string, const Type*, std::less<>> byName;
    std::multimap<std::string, const Type*, std::less<>> byShortName;
    std::map<std::pair<Kind, std::vector<const Type*>>, const Type*> collections;
};

// What a type is called until, and unless, it is described.
std::string NameFromCompiler(const std::type_info& id) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string bare = ReplaceAll(ReplaceAll(name.get(), "vorn::", ""), "(anonymous namespace)::", "");
    return ReplaceAll(bare, "::", ".");
}

std::optional<Variant> ConvertNumber(const Type& type, const Variant& value) {
    double number = 0;
    switch (value.GetKind()) {
        case Kind::Number: number = value.Number(); break;
        case Kind::Integer: number = static_cast<double>(value.Integer()); break;
        case Kind::Long:
            if (value.GetType() == type) return value;
            // Integer() is signed, so an unsigned Long above the signed range reads as negative
            // here: one that reads as -1 has to count as 18446744073709551615.
            number = value.GetType().IsUnsigned()
                         ? static_cast<double>(static_cast<std::uint64_t>(value.Integer()))
                         : static_cast<double>(value.Integer());
            break;
        default: return std::nullopt;
    }
    if (type.GetKind() == Kind::Number) return Variant(number);
    // The fraction is cut off before the range is tested, so 255.9 is tested as 255 and -0.5 as
    // zero.
    if (!type.Holds(std::trunc(number))) return std::nullopt;

    // A double holds every whole number only up to 2^53: 9007199254740993 would come back as
    // 9007199254740992. Integers are therefore taken from the value itself, and number has served
    // them only for the range test.
    const bool exact = value.GetKind() != Kind::Number;
    if (type.GetKind() == Kind::Long && type.IsUnsigned()) {
        return Variant(exact ? static_cast<std::uint64_t>(value.Integer())
                             : static_cast<std::uint64_t>(number));
    }
    const std::int64_t whole = exact ? value.Integer() : static_cast<std::int64_t>(number);
    if (type.GetKind() == Kind::Long) return Variant(whole);
    if (type.GetKind() == Kind::Enum) return Variant::OfEnum(type, whole);
    // Zero and above go out as unsigned, so 3000000000 survives where a 32-bit int could not hold
    // it; negative numbers go out as int.
    return whole < 0 ? Variant(static_cast<int>(whole)) : Variant(static_cast<unsigned>(whole));
}

// Builds a new sequence, all or nothing: for int elements {1, 2.7} gives {1, 2}, while a single
// element that does not convert, such as a text, refuses the whole. Arrays of arrays work through
// TryConvert, which calls back here.
std::optional<Variant> ConvertSequence(const Type& type, const Variant& value) {
    if (!value.Is<Ref<Sequence>>()) return std::nullopt;
    std::vector<Variant> elements;
    for (const Variant& element : value.As<Ref<Sequence>>()->Elements()) {
        std::optional<Variant> converted = type.Element().TryConvert(element);
        if (!converted) return std::nullopt;
        elements.push_back(std::move(*converted));
    }
    return Sequence::Create(type, std::move(elements));
}

// A type's name is made from its elements' names, so scripts may not nest arrays without end.
const Type& MakeArrayType(const Type& element) {
    constexpr int kDeepestArray = 32;
    // Counts the array about to be made and each array layer of the element: 31 layers give 32 and
    // pass, 32 give 33 and throw before a new type is registered.
    int depth = 1;
    for (const Type* type = &element; type->GetKind() == Kind::Array; type = &type->Element()) ++depth;
    if (depth > kDeepestArray) throw Error("arrays are nested at most {} deep", kDeepestArray);
    return Type::ArrayOf(element);
}

}  // namespace

const Type& detail::InternType(const std::type_info& id, Kind kind, const Type* base,
                               const RecordTraits* traits) {
    return TypeBuilder::Intern(id, kind, base, traits);
}

Type::Type(Kind kind, std::string name, const Type* base)
    : m_kind(kind), m_stem(std::move(name)), m_base(base) {}

const Type* Type::Find(std::string_view name) {
    const auto& byName = Global<Registry>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const Type* Type::Find(const std::type_info& id) {
    const auto& byId = Global<Registry>().byId;
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

// A full name wins over short names. With Ui.Color and Print.Color registered, Color throws rather
// than picking one, unless it is itself the full name of a type.
const Type* Type::FindByAnyName(std::string_view name) {
    if (const Type* type = Find(name)) return type;
    const auto [first, last] = Global<Registry>().byShortName.equal_range(name);
    if (first == last) return nullptr;
    if (const auto second = std::next(first); second != last) {
        throw Error("\"{}\" could be {} or {}", name, first->second->Name(), second->second->Name());
    }
    return first->second;
}

std::vector<const Type*> Type::AllNamed() {
    std::vector<const Type*> types;
    for (const auto& [name, type] : Global<Registry>().byName) types.push_back(type);
    return types;
}

const Type& Type::Collection(Kind kind, std::vector<const Type*> arguments) {
    // Makes a null entry when the combination is new. The reference stays good even if TypeOf
    // below registers further types, since map nodes do not move. The key has its own copy of the
    // arguments, so they can be moved into the type later.
    const Type*& known = Global<Registry>().collections[{kind, arguments}];
    if (known) return *known;

    const auto make = [&](const char* stem, const Type& base) -> Type& {
        return Global<Registry>().types.emplace_back(kind, stem, &base);
    };
    Type& type = kind == Kind::Array  ? make("Base.Array", TypeOf<FixedSequence>())
                 : kind == Kind::List ? make("Base.Collections.Typed.List", TypeOf<GrowingSequence>())
                 : kind == Kind::Map  ? make("Base.Collections.Typed.Dictionary", TypeOf<Dictionary>())
                                      : make("Base.Collections.Typed.KeyValuePair", TypeOf<KeyValuePair>());
    type.m_arguments = std::move(arguments);
    known = &type;
    return type;
}

const Type& Type::ArrayOf(const Type& element) {
    return Collection(Kind::Array, {&element});
}

const Type& Type::ListOf(const Type& element) {
    return Collection(Kind::List, {&element});
}

const Type& Type::MapOf(const Type& key, const Type& element) {
    return Collection(Kind::Map, {&key, &element});
}

const Type& Type::PairOf(const Type& key, const Type& element) {
    return Collection(Kind::Object, {&key, &element});
}

const std::string& Type::Name() const {
    if (m_arguments.empty()) return m_stem;
    // Not before it is asked for: the arguments may get their names after this type was made.
    if (m_genericName.empty()) {
        // An array of Base.Type becomes Base.Array_Base_Type. The dots of the arguments must go,
        // as ShortName and Namespace split at the last dot. The name is kept once built, so the
        // arguments must have their final names by then.
        m_genericName = m_stem;
        for (const Type* argument : m_arguments) {
            m_genericName += "_" + ReplaceAll(argument->Name(), ".", "_");
        }
    }
    return m_genericName;
}

std::string_view Type::ShortName() const {
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, which leaves the whole name.
    return std::string_view(Name()).substr(Name().rfind('.') + 1);
}

std::string_view Type::Namespace() const {
    const std::size_t dot = Name().rfind('.');
    return std::string_view(Name()).substr(0, dot == std::string::npos ? 0 : dot);
}

bool Type::IsLibrary() const {
    return m_kind == Kind::Record && std::ranges::all_of(Members(), [](const Member& member) {
               return member.isStatic && member.name != "New";
           });
}

void Type::RunDescription() const {
    // The pointer is cleared before the description runs, so a description that asks for this
    // type's members sees those added so far instead of starting itself again.
    if (m_describe) std::exchange(m_describe, nullptr)(const_cast<Type&>(*this));
}

const std::deque<Member>& Type::Members() const {
    RunDescription();
    return m_members;
}

const Member* Type::FindMember(std::string_view name) const {
    for (const Member& member : Members()) {
        if (member.name == name) return &member;
    }
    return m_base && name != "New" ? m_base->FindMember(name) : nullptr;
}

std::span<const Member* const> Type::StoredMembers() const {
    if (!m_stored) {
        // Members of the base come first: a base that stores A and a type that stores B give {A,
        // B}. The list is built once and points into m_members, so a member added afterwards would
        // not appear in it.
        std::vector<const Member*> stored;
        if (m_base) stored.assign(m_base->StoredMembers().begin(), m_base->StoredMembers().end());
        for (const Member& member : Members()) {
            if (member.stored) stored.push_back(&member);
        }
        m_stored = std::move(stored);
    }
    return *m_stored;
}

std::vector<const Type*> Type::Requirements() const {
    RunDescription();
    std::vector<const Type*> all = m_base ? m_base->Requirements() : std::vector<const Type*>();
    all.insert(all.end(), m_requirements.begin(), m_requirements.end());
    return all;
}

bool Type::CanCreate() const {
    return m_create || m_kind > Kind::Object || (m_traits && m_traits->construct);
}

Variant Type::Create() const {
    if (!CanCreate()) throw Error("{} cannot be created", Name());
    if (m_create) return m_create();
    if (m_kind == Kind::Map) return New<Dictionary>(*this);
    if (m_kind > Kind::Object) return Sequence::Create(*this, {});

    // Units of max_align_t give the alignment that an ordinary record needs. Adding one covers the
    // remainder of the division: where the unit is 32 bytes, a record of 40 gets 2 units, 64
    // bytes.
    std::vector<std::max_align_t> record(m_traits->size / sizeof(std::max_align_t) + 1);
    m_traits->construct(record.data());
    Variant value = Variant::OfRecord(*this, record.data());
    m_traits->destroy(record.data());
    return value;
}

std::optional<Variant> Type::TryConvert(const Variant& value) const {
    if (m_kind == Kind::Any) return value;
    // This relies on the order of the kinds: nil converts to those from Callback on, and to none
    // of the earlier ones except Any, handled above.
    if (value.IsNil()) return m_kind >= Kind::Callback ? std::optional(Variant()) : std::nullopt;
    switch (m_kind) {
        case Kind::Enum:
            if (value.GetType() == *this) return value;
            [[fallthrough]];
        case Kind::Integer:
        case Kind::Long:
        case Kind::Number: return ConvertNumber(*this, value);
        case Kind::Array:
        // A sequence of exactly this type is passed on as it is; another is rebuilt element by
        // element, so elements added to the result do not reach the original.
        case Kind::List: return value.GetType() == *this ? value : ConvertSequence(*this, value);
        // Bytes and texts are one kind of value.
        case Kind::Text: return value.GetKind() == Kind::Text ? std::optional(value) : std::nullopt;
        default: return value.GetType().IsA(*this) ? std::optional(value) : std::nullopt;
    }
}

Variant Type::Convert(const Variant& value) const {
    if (std::optional<Variant> converted = TryConvert(value)) return std::move(*converted);
    const bool isNumber = value.GetKind() >= Kind::Integer && value.GetKind() <= Kind::Number;
    throw Error("{} expected, got {}", Name(),
                isNumber || value.IsNil() ? value.ToString() : value.GetType().Name());
}

std::string Type::EnumName(std::int64_t value) const {
    // Where two names share a number the first wins. A number without a name comes back as digits,
    // which FindEnumValue does not read.
    const auto found = std::ranges::find(m_enumValues, value, &EnumValue::value);
    return found == m_enumValues.end() ? fmt::to_string(value) : found->name;
}

std::optional<std::int64_t> Type::FindEnumValue(std::string_view name) const {
    const auto found = std::ranges::find(m_enumValues, name, &EnumValue::name);
    return found == m_enumValues.end() ? std::nullopt : std::optional(found->value);
}

const Type& TypeBuilder::Intern(const std::type_info& id, Kind kind, const Type* base,
                                const RecordTraits* traits) {
    // The first call decides kind, base and traits; later ones with the same id only look the type
    // up.
    const Type*& known = Global<Registry>().byId[id];
    if (!known) {
        Type& type = Global<Registry>().types.emplace_back(kind, NameFromCompiler(id), base);
        type.m_traits = traits;
        known = &type;
    }
    return *known;
}

const Type& TypeBuilder::Primitive(const std::type_info& id, Kind kind, const char* name, double lowest,
                                   double highest) {
    TypeBuilder builder(Intern(id, kind, nullptr, nullptr));
    if (name) builder.m_type.m_stem = name;
    builder.m_type.m_lowest = lowest;
    builder.m_type.m_highest = highest;
    return builder.m_type;
}

void TypeBuilder::SetName(std::string_view name, std::vector<const Type*> arguments) {
    m_type.m_stem = name;
    m_type.m_arguments = std::move(arguments);
    // Name builds the names of these types on first use. They are not entered in the maps, so Find
    // does not know them, and asking for ShortName here could fix the name before the arguments
    // have theirs.
    if (!m_type.m_arguments.empty()) return;

    Registry& registry = Global<Registry>();
    if (!registry.byName.emplace(name, &m_type).second) throw Error("two types are named {}", name);
    registry.byShortName.emplace(m_type.ShortName(), &m_type);
}

void TypeBuilder::SetDescription(void (*describe)(Type&), Variant (*create)()) {
    m_type.m_describe = describe;
    m_type.m_create = create;
}

void TypeBuilder::SetSourceFile(std::string_view file) {
    m_type.m_sourceFile = file;
}

void TypeBuilder::SetEnumValues(std::vector<Type::EnumValue> values) {
    m_type.m_enumValues = std::move(values);
}

void TypeBuilder::SetSignature(const std::type_info* signature, std::vector<Parameter> parameters,
                               const Type& result) {
    m_type.m_signature = signature;
    m_type.m_parameters = std::move(parameters);
    m_type.m_result = &result;
}

void TypeBuilder::AddRequirement(const Type& type) {
    m_type.m_requirements.push_back(&type);
}

Member& TypeBuilder::AddMember(std::string_view name, Member::Sort sort, bool isStatic) {
    const auto found = std::ranges::find(m_type.m_members, name, &Member::name);
    if (found == m_type.m_members.end()) {
        return m_type.m_members.emplace_back(
            Member{.name = std::string(name), .owner = &m_type, .sort = sort, .isStatic = isStatic});
    }
    // Only a function may come twice, and the caller then gets the existing Member to add an
    // overload to. A variable beside a function of the same name, or two constants of one name,
    // throw.
    if (sort != Member::Sort::Function || found->sort != sort) {
        throw Error("{}.{} is described twice", m_type.Name(), name);
    }
    return *found;
}

void Type::Describe(Class<Type>& type) {
    // What scripts read as Name is the part after the last dot, and FullName is the whole: Type
    // and Base.Type for the type described here.
    type.Property("Name", &Type::ShortName)
        .Property("FullName", &Type::Name)
        .Property("Namespace", &Type::Namespace)
        .Property("BaseType", &Type::Base)
        .Property("IsEnum", [](const Type& self) { return self.m_kind == Kind::Enum; })
        .Property("IsArray", [](const Type& self) { return self.m_kind == Kind::Array; })
        .Method("IsA", &Type::IsA, Names("other"))
        .Method("GetElementType",
                [](const Type& self) { return self.m_kind > Kind::Object ? &self.Element() : nullptr; })
        .Method("MakeArrayType", &MakeArrayType);
}

const Described<Type> kType("Base.Type");

}  // namespace vorn
