/*
 * Keeps named values in one vector per type and looks them up by name. Init maps each wrap's name
 * to its position and copies the value out of the typed list into the wrap; the lookups run it on
 * first use. Regenerate goes the other way, emptying the lists and appending each wrap's value,
 * which gives the wrap a new index. Both directions pick the list through WithList. The map holds
 * positions, so Init has to run again after wraps are added, removed or renamed.
 */
#include "core/binders/bindable_values.h"

#include "base/log.h"
#include "base/types/class.h"

namespace vorn {
namespace {

// Relies on Int being the first enumerator and Object the last, without gaps. A stored code of 12
// or -1 fails the test.
constexpr bool IsKnown(ValueType type) {
    return type >= ValueType::Int && type <= ValueType::Object;
}

bool IsNumber(const Variant& value) {
    return value.GetKind() == Kind::Integer || value.GetKind() == Kind::Number;
}

// Call it only after IsNumber has agreed, since every kind but Integer is read as a Number.
double NumberOf(const Variant& value) {
    return value.GetKind() == Kind::Integer ? static_cast<double>(value.Integer()) : value.Number();
}

// The value as the list of its type holds it, or that type's zero.
template <class T>
T Converted(const Variant& value) {
    // C++ counts bool as arithmetic, so it is kept out here and handled below. A number is cast
    // from double, so 2.9 becomes 2 in the int list, and a text becomes 0.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        return IsNumber(value) ? static_cast<T>(NumberOf(value)) : T{};
    } else if constexpr (std::is_same_v<T, bool>) {
        // Numbers are not taken as truth values: an integer 1 gives false.
        return value.GetKind() == Kind::Bool && value.Bool();
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        // An absent text stays distinct from an empty one, so any other kind becomes nullopt and
        // not "".
        return value.GetKind() == Kind::Text ? std::optional(std::string(value.Text())) : std::nullopt;
    } else if constexpr (AnObject<T>) {
        using Pointee = typename T::element_type;
        // An object of another class gives an empty reference.
        return value.Is<Pointee>() ? value.As<T>() : T();
    } else {
        return value.Is<T>() ? value.As<T>() : T{};
    }
}

template <class T>
Variant Boxed(const T& value) {
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        // The reverse of Converted: nullopt turns back into an empty Variant.
        return value ? Variant(*value) : Variant();
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        return Variant(value);
    } else {
        // Takes bools as well as vectors, shapes, colors and references, since the branch above
        // leaves bool out.
        return Box(value);
    }
}

template <class T>
Variant ValueIn(const std::vector<T>& list, int index, const Variant& fallback) {
    // With three elements, the indexes -1 and 3 both give the fallback.
    if (index < 0 || index >= static_cast<int>(list.size())) return fallback;
    // std::vector<bool> stores bits and has no bool to refer to. The cast makes one, so that Boxed
    // deduces bool, and it lives until the call returns.
    return Boxed(static_cast<const T&>(list[index]));
}

template <class T>
int AppendTo(std::vector<T>& list, const Variant& value) {
    list.push_back(Converted<T>(value));
    // The index of the new element, which is 0 for the first one in an empty list.
    return static_cast<int>(list.size()) - 1;
}

// The lists in the order of the type codes, for one operation over all of them.
template <class Self, class F>
decltype(auto) WithList(Self& self, ValueType type, F&& operation) {
    // Self may be const or not, so reading and writing share this switch. The operation must
    // return the same type for every list, because decltype(auto) allows only one.
    switch (type) {
        case ValueType::Int: return operation(self.m_ints);
        case ValueType::Float: return operation(self.m_floats);
        case ValueType::String: return operation(self.m_strings);
        case ValueType::Vector2: return operation(self.m_vector2s);
        case ValueType::Vector3: return operation(self.m_vector3s);
        case ValueType::Vector4: return operation(self.m_vector4s);
        case ValueType::Rect: return operation(self.m_rects);
        case ValueType::Bounds: return operation(self.m_bounds);
        case ValueType::Color: return operation(self.m_colors);
        case ValueType::Curve: return operation(self.m_curves);
        case ValueType::Bool: return operation(self.m_bools);
        case ValueType::Object: return operation(self.m_objects);
    }
    // Reached by a code outside the enum. Init and Regenerate test IsKnown first, so one stale
    // wrap does not stop them.
    throw Error("{} is no value type", static_cast<int>(type));
}

}  // namespace

void BindableValues::Init() {
    _nameIndexMap.clear();
    for (int position = 0; position < wraps.Count(); ++position) {
        ValueWrap& wrap = *wraps[position];
        // For the names a, b, a the map ends with a at 2 and b at 1.
        _nameIndexMap[wrap.name] = position;
        if (!IsKnown(wrap.type)) {
            // The exchange sets the flag and returns its old state, so an object warns once,
            // however many wraps are unknown or times Init runs.
            if (!std::exchange(m_unknownLogged, true)) {
                Log::Warning("the value {} has the type {}, which is no longer known", wrap.name,
                             static_cast<int>(wrap.type));
            }
            // The name stays mapped, so GetData returns whatever the wrap's value already holds.
            continue;
        }
        // Replaces what the wrap held. Changes made to a wrap's value are lost here unless
        // Regenerate has written them to the lists first.
        wrap.value = ValueAt(wrap.type, wrap.index);
    }
    _initDone = true;
}

Variant BindableValues::ValueAt(ValueType type, int index) const {
    // Past the end a text, a curve and an object are nothing.
    const bool isNothing = type == ValueType::String || type == ValueType::Curve || type == ValueType::Object;
    // This matters for curves: GetDefault would make a new AnimationCurve, while a missing curve
    // has to read as nothing. For the other two it returns nothing anyway.
    const Variant fallback = isNothing ? Variant() : GetDefault(type);
    return WithList(*this, type, [&](const auto& list) { return ValueIn(list, index, fallback); });
}

Variant BindableValues::GetData(const std::string& key) {
    if (!_initDone) Init();
    const auto found = _nameIndexMap.find(key);
    // The position is checked against the current count, since wraps may have been removed after
    // Init.
    if (found == _nameIndexMap.end() || found->second >= wraps.Count()) return {};
    // Reads the wrap and not the typed list, so a value set on the wrap shows at once.
    return wraps[found->second]->value;
}

BindableValues::Dictionary BindableValues::GetDataDict() {
    if (!_initDone) Init();
    _valDict.Clear();
    for (const Ref<ValueWrap>& wrap : wraps) {
        // GetData answers with the last wrap of a name, so for a, b, a the entry for a is made at
        // the first wrap but holds the third one's value.
        if (!_valDict.Contains(wrap->name)) _valDict.Set(wrap->name, GetData(wrap->name));
    }
    return _valDict;
}

BindableValues::Dictionary BindableValues::GetDataEnumerator() {
    _enumerator = GetDataDict();
    return _enumerator;
}

Variant BindableValues::GetDefault(ValueType type) {
    switch (type) {
        case ValueType::Int: return 0;
        case ValueType::Float: return 0.0;
        case ValueType::Vector2: return Box(Vector2{});
        case ValueType::Vector3: return Box(Vector3{});
        case ValueType::Vector4: return Box(Vector4{});
        case ValueType::Rect: return Box(Rect{});
        case ValueType::Bounds: return Box(Bounds{});
        // All four channels are given as zero, so the result does not depend on Color's own
        // default.
        case ValueType::Color: return Box(Color{0, 0, 0, 0});
        // A new curve on each call, so callers can edit theirs without changing another's.
        case ValueType::Curve: return Variant(New<AnimationCurve>());
        case ValueType::Bool: return false;
        default: return {};
    }
}

void BindableValues::ClearAll() {
    // Counts through the codes 0 to 11. A gap in the enum would make WithList throw here.
    for (int code = 0; code <= static_cast<int>(ValueType::Object); ++code) {
        WithList(*this, static_cast<ValueType>(code), [](auto& list) { list.clear(); });
    }
}

void BindableValues::Regenerate(const Wraps& newWraps) {
    // An empty argument, which is the default for scripts, means the object's own wraps.
    const Wraps& source = newWraps ? newWraps : wraps;
    // The lists can be emptied first because the values are taken from the wraps. Those must be
    // filled by then, through Init or by assignment: a wrap with an empty value writes its type's
    // zero or nothing.
    ClearAll();
    for (const Ref<ValueWrap>& wrap : source) {
        // Places are counted per list: an Int, a Float and another Int get 0, 0 and 1. An unknown
        // type has no list, so it gets -1.
        wrap->index = IsKnown(wrap->type) ? Append(wrap->type, wrap->value) : -1;
    }
}

int BindableValues::Append(ValueType type, const Variant& value) {
    return WithList(*this, type, [&](auto& list) { return AppendTo(list, value); });
}

// Searches from the front and returns the first wrap of a name, whereas GetData goes by the last.
Ref<ValueWrap> BindableValuesEx::GetWrap(const BindableValues& values, std::string_view key) {
    for (const Ref<ValueWrap>& wrap : values.wraps) {
        if (wrap->name == key) return wrap;
    }
    return nullptr;
}

void BindableValuesEx::RemoveWrap(const BindableValues& values, std::string_view key) {
    // A missing key changes nothing. Later wraps move up, so Init must run again before the next
    // lookup by name.
    if (const Ref<ValueWrap> wrap = GetWrap(values, key)) values.wraps.Remove(wrap);
}

// The map holds positions in `_list`, so call this again after entries are added, removed or
// reordered.
void BindableObjects::Init() {
    _keyIndexMap.clear();
    for (int position = 0; position < static_cast<int>(_list.size()); ++position) {
        _keyIndexMap[_list[position].key] = position;
    }
    _initDone = true;
}

Ref<EngineObject> BindableObjects::Get(const std::string& key) {
    if (!_initDone) Init();
    const auto found = _keyIndexMap.find(key);
    // An unknown key gives an empty reference, the same as an entry whose object was never set.
    return found == _keyIndexMap.end() ? nullptr : _list[found->second].value;
}

// Only `value` goes without the Stored mark, since Init fills it from the typed lists.
void ValueWrap::Describe(Class<ValueWrap>& type) {
    type.Constructor()
        .Field("type", &ValueWrap::type, Stored)
        .Field("name", &ValueWrap::name, Stored)
        .Field("index", &ValueWrap::index, Stored)
        .Field("value", &ValueWrap::value);
}

void BindableValues::Describe(Class<BindableValues>& type) {
    using Self = BindableValues;
    // The indexer and GetData share one function, so both forms run Init on first use.
    type.Constructor()
        .Indexer(&Self::GetData, "key")
        .Method("GetData", &Self::GetData, Names("key"))
        .Method("GetDataDict", &Self::GetDataDict)
        .Method("GetDataEnumerator", &Self::GetDataEnumerator)
        .Method("Init", &Self::Init)
        .Function("GetDefault", &Self::GetDefault, Names("type"))
        .Method("ClearAll", &Self::ClearAll)
        .Method("Regenerate", &Self::Regenerate, Names("newWraps"), Defaults(nullptr))
        .Field("wraps", &Self::wraps, Stored)
        .Stored("m_ints", &Self::m_ints)
        .Stored("m_floats", &Self::m_floats)
        .Stored("m_strings", &Self::m_strings)
        .Stored("m_vector2s", &Self::m_vector2s)
        .Stored("m_vector3s", &Self::m_vector3s)
        .Stored("m_vector4s", &Self::m_vector4s)
        .Stored("m_rects", &Self::m_rects)
        .Stored("m_bounds", &Self::m_bounds)
        .Stored("m_colors", &Self::m_colors)
        .Stored("m_curves", &Self::m_curves)
        .Stored("m_bools", &Self::m_bools)
        .Stored("m_objects", &Self::m_objects);
}

void BindableValuesEx::Describe(Class<BindableValuesEx>& type) {
    type.Function("GetWrap", &GetWrap, Names("values", "key"))
        .Function("RemoveWrap", &RemoveWrap, Names("values", "key"));
}

void BindableObject::Describe(Class<BindableObject>& type) {
    type.Stored("key", &BindableObject::key).Stored("value", &BindableObject::value);
}

void BindableObjects::Describe(Class<BindableObjects>& type) {
    type.Indexer(&BindableObjects::Get, "key")
        .Method("Init", &BindableObjects::Init)
        .Stored("_list", &BindableObjects::_list);
}

void BindableExpose::Describe(Class<BindableExpose>& type) {
    type.Stored("key", &BindableExpose::key).Stored("value", &BindableExpose::value);
}

void BindableExposes::Describe(Class<BindableExposes>& type) {
    type.Stored("_list", &BindableExposes::_list);
}

void LuaPath::Describe(Class<LuaPath>& type) {
    type.Field("path", &LuaPath::path, Stored);
}

// A new value type needs a pair here, its own list, a case in WithList and a look at IsKnown's
// upper bound.
const DescribedEnum<ValueType> kValueType("GameApp.DataBinder.ValueType", {{"Int", ValueType::Int},
                                                                           {"Float", ValueType::Float},
                                                                           {"String", ValueType::String},
                                                                           {"Vector2", ValueType::Vector2},
                                                                           {"Vector3", ValueType::Vector3},
                                                                           {"Vector4", ValueType::Vector4},
                                                                           {"Rect", ValueType::Rect},
                                                                           {"Bounds", ValueType::Bounds},
                                                                           {"Color", ValueType::Color},
                                                                           {"Curve", ValueType::Curve},
                                                                           {"Bool", ValueType::Bool},
                                                                           {"Object", ValueType::Object}});
const Described<ValueWrap> kValueWrap("GameApp.DataBinder.ValueWrap");
const Described<BindableValues> kBindableValues("GameApp.DataBinder.BindableValues");
const Described<BindableValuesEx> kBindableValuesEx("GameApp.DataBinder.BindableValuesEx");
const Described<BindableObject> kBindableObject("GameApp.DataBinder.BindableObject");
const Described<BindableObjects> kBindableObjects("GameApp.DataBinder.BindableObjects");
const Described<BindableExpose> kBindableExpose("GameApp.DataBinder.BindableExpose");
const Described<BindableExposes> kBindableExposes("GameApp.DataBinder.BindableExposes");
const Described<LuaPath> kLuaPath("GameApp.DataBinder.LuaPath");

}  // namespace vorn
