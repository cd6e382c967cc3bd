// How each C++ type goes into a Variant and comes out again.
//
//   bool, integers, floats, enums    as they are; 64-bit integers stay exact
//   std::string, std::string_view    text or bytes
//   std::optional<T>                 a T or nil
//   Ref<T>, T*                       an object or nil; T& is an object that must be there
//   std::vector<T>                   copied into an array, and out of any array or list
//   any other copyable class         a record, which is copied
//
// collections.h adds the shared Array, List and Map, and delegate.h the callbacks.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "base/error.h"
#include "base/types/type.h"

namespace vorn {

// Value<T> ties a C++ type to its run-time Type through Of(), and carries its values into a
// Variant with Box() and out again with Unbox(). The free Box() picks the specialisation for its
// argument, while Variant::As() first converts to TypeOf<T>() and then unboxes. Unbox() relies on
// that conversion: for records and objects it casts to T without comparing types. A type without a
// specialisation falls to the primary template, which treats it as a record and hands its
// operations to the Type as RecordTraits.
template <class T>
concept AnObject = std::is_base_of_v<Object, std::remove_cv_t<T>>;

// Whether nil is one of the type's values.
template <class T>
constexpr bool kNullable = requires {
    Value<T>::kNullable;
};

// The argument is taken by reference, so a string literal arrives as an array of char and not as a
// pointer. It is boxed as text up to its first zero byte.
template <class T>
Variant Box(const T& value) {
    if constexpr (std::is_array_v<T>) {
        return std::string(value);
    } else {
        return Value<T>::Box(value);
    }
}

namespace detail {

// Members left out of the initialiser are null, and they stay so unless T supports the operation.
// Code that uses construct, equal or finite has to test for null first.
template <class T>
constexpr RecordTraits TraitsOf() {
    RecordTraits traits{
        .size = sizeof(T),
        .trivial = std::is_trivially_copyable_v<T>,
        .copy =
            [](void* at, const void* from) {
                std::construct_at(static_cast<T*>(at), *static_cast<const T*>(from));
            },
        .destroy = [](void* record) { std::destroy_at(static_cast<T*>(record)); },
    };
    if constexpr (std::is_default_constructible_v<T>) {
        traits.construct = [](void* at) { std::construct_at(static_cast<T*>(at)); };
    }
    // Only an operator== that is a member of T is found here. Without one, equal stays null and
    // two Variants with such records compare as different, even when one is a copy of the other.
    if constexpr (requires(const T& record) { record.operator==(record); }) {
        traits.equal = [](const void* left, const void* right) {
            return *static_cast<const T*>(left) == *static_cast<const T*>(right);
        };
    }
    // IsFinite is a free function found through T's own namespace, and it must return exactly bool
    // to count.
    if constexpr (requires(const T& record) {
                      { IsFinite(record) } -> std::same_as<bool>;
                  }) {
        traits.finite = [](const void* record) { return IsFinite(*static_cast<const T*>(record)); };
    }
    return traits;
}

// One object per record type with static storage, so the pointer that Of() passes to the Type
// stays valid for the life of the process.
template <class T>
inline constexpr RecordTraits kTraits = TraitsOf<T>();

// T gives the range and id the identity; for an enum they differ, T being the underlying type. The
// lowest value also decides Type::IsUnsigned(), which is true when it is 0.
template <class T>
const Type& WholeNumberType(const std::type_info& id, Kind kind, const char* name) {
    using Limits = std::numeric_limits<T>;
    // The largest 64-bit integers round up as doubles, to a value that they cannot hold.
    const auto highest = static_cast<double>(Limits::max());
    // The maximum of a signed 64-bit integer, 2^63 - 1, becomes 2^63 as a double. Stepping one
    // double towards zero gives 2^63 - 1024, which casts back without overflow. Narrower types are
    // exact and need no step.
    return TypeBuilder::Primitive(id, kind, name, static_cast<double>(Limits::min()),
                                  sizeof(T) == 8 ? std::nextafter(highest, 0.0) : highest);
}

// These two let Value<std::vector<T>> build and read sequences without the Array and List classes,
// which collections.h adds.
Variant MakeArray(const Type& type, std::vector<Variant> elements);
Arguments ElementsOf(const Variant& sequence);

}  // namespace detail

template <class T>
struct Value {
    static_assert(std::is_copy_constructible_v<T> && alignof(T) <= 8,
                  "this type cannot be held in a Variant");

    static const Type& Of() {
        return detail::InternType(typeid(T), Kind::Record, nullptr, &detail::kTraits<T>);
    }
    static Variant Box(const T& record) { return Variant::OfRecord(TypeOf<T>(), &record); }
    // The reference points into the storage that the Variant uses, so it must not outlive the
    // Variant, and writing through it changes the held record.
    static T& Unbox(const Variant& value) { return *static_cast<T*>(value.Record()); }
};

template <>
struct Value<void> {
    static const Type& Of() { return TypeBuilder::Primitive(typeid(void), Kind::Nil, "void"); }
};

template <>
struct Value<Variant> {
    static constexpr bool kNullable = true;
    static const Type& Of() { return TypeBuilder::Primitive(typeid(Variant), Kind::Any, "object"); }
    static Variant Box(const Variant& value) { return value; }
    static const Variant& Unbox(const Variant& value) { return value; }
};

template <>
struct Value<bool> {
    static const Type& Of() { return TypeBuilder::Primitive(typeid(bool), Kind::Bool, "bool"); }
    static Variant Box(bool value) { return value; }
    static bool Unbox(const Variant& value) { return value.Bool(); }
};

template <std::integral T>
struct Value<T> {
    static const Type& Of() {
        return detail::WholeNumberType<T>(typeid(T), sizeof(T) == 8 ? Kind::Long : Kind::Integer, Name());
    }
    // The plus promotes types narrower than int to int, so that a char16_t 'A' is boxed as the
    // integer 65. Wider types keep their own type.
    static Variant Box(T value) { return +value; }
    static T Unbox(const Variant& value) { return static_cast<T>(value.Integer()); }

    static constexpr const char* Name() {
        constexpr const char* kNames[][2] = {
            {"byte", "sbyte"}, {"ushort", "short"}, {"uint", "int"}, {"ulong", "long"}};
        // The row is the base-2 logarithm of the size and the column the signedness: a signed
        // 4-byte integer gives row 2, column 1, "int". char16_t would otherwise read as "ushort".
        return std::same_as<T, char16_t> ? "char" : kNames[std::countr_zero(sizeof(T))][std::is_signed_v<T>];
    }
};

template <std::floating_point T>
struct Value<T> {
    static const Type& Of() {
        using Limits = std::numeric_limits<T>;
        return TypeBuilder::Primitive(typeid(T), Kind::Number, sizeof(T) == 4 ? "float" : "double",
                                      Limits::lowest(), Limits::max());
    }
    static Variant Box(T value) { return static_cast<double>(value); }
    static T Unbox(const Variant& value) { return static_cast<T>(value.Number()); }
};

template <class T>
requires std::is_enum_v<T>
struct Value<T> {
    static const Type& Of() {
        // The type gets no name at this point, only the range of its underlying type.
        return detail::WholeNumberType<std::underlying_type_t<T>>(typeid(T), Kind::Enum, nullptr);
    }
    // An unsigned 64-bit value above the signed range wraps to a negative number here; the cast in
    // Unbox restores it.
    static Variant Box(T value) { return Variant::OfEnum(TypeOf<T>(), static_cast<std::int64_t>(value)); }
    static T Unbox(const Variant& value) { return static_cast<T>(value.Integer()); }
};

template <class T>
requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Value<T> {
    // Both string classes share the Type of std::string, so a view and a string look the same at
    // run time.
    static const Type& Of() { return TypeBuilder::Primitive(typeid(std::string), Kind::Text, "string"); }
    static Variant Box(std::string_view text) { return text; }
    // As a string_view the result points into the Variant's own text and is valid only as long as
    // that text is.
    static T Unbox(const Variant& value) { return T(value.Text()); }
};

// Bytes that a script holds as a Lua string, and that it gets back as one: the text type is for UTF-8.
struct LuaByteBuffer {
    bool operator==(const LuaByteBuffer&) const = default;

    std::string bytes;
};

template <>
struct Value<LuaByteBuffer> {
    // A Type of its own tells a function's parameter apart from plain text. The boxed value does
    // not keep it: Box() makes ordinary text, whose GetType() is that of std::string.
    static const Type& Of() {
        return TypeBuilder::Primitive(typeid(LuaByteBuffer), Kind::Text, "LuaByteBuffer");
    }
    static Variant Box(const LuaByteBuffer& buffer) { return std::string_view(buffer.bytes); }
    static LuaByteBuffer Unbox(const Variant& value) { return {std::string(value.Text())}; }
};

// Goes one way only: there is no Unbox(), since a bare pointer would not keep the text alive.
template <>
struct Value<const char*> {
    static const Type& Of() { return TypeOf<std::string>(); }
    static Variant Box(const char* text) { return text; }
};

template <>
struct Value<void*> {
    static const Type& Of() { return TypeBuilder::Primitive(typeid(void*), Kind::Pointer, "pointer"); }
    static Variant Box(void* pointer) { return Variant::OfPointer(pointer); }
    static void* Unbox(const Variant& value) { return value.Pointer(); }
};

template <class T>
struct Value<std::optional<T>> {
    static constexpr bool kNullable = true;
    // The Type is that of T itself, so the Type does not show that nil is allowed; kNullable does.
    static const Type& Of() { return TypeOf<T>(); }
    static Variant Box(const std::optional<T>& value) { return value ? Value<T>::Box(*value) : Variant(); }
    static std::optional<T> Unbox(const Variant& value) {
        return value.IsNil() ? std::nullopt : std::optional<T>(Value<T>::Unbox(value));
    }
};

template <class T>
struct Value<Ref<T>> {
    static constexpr bool kNullable = true;
    static const Type& Of() { return TypeOf<T>(); }
    static Variant Box(const Ref<T>& object) { return object; }
    // The cast to T is not checked here. As() has already had the Type converted or refused by
    // then.
    static Ref<T> Unbox(const Variant& value) { return Ref<T>::Unchecked(value.GetLife()); }
};

template <AnObject T>
struct Value<T> {
    static const Type& Of() { return TypeOf<T>(); }
    // Shares the object through its Life and does not copy it.
    static Variant Box(const T& object) { return Ref<Object>::Unchecked(&object.GetLife()); }
    static T& Unbox(const Variant& value) {
        Life* life = value.GetLife();
        // Throws both for nil and for an object that is gone; the argument tells the two cases
        // apart.
        if (!life || !life->Alive()) Life::ThrowEmpty(life != nullptr);
        return static_cast<T&>(*life->Alive());
    }
};

template <AnObject T>
struct Value<T*> {
    using Plain = std::remove_const_t<T>;

    static constexpr bool kNullable = true;
    static const Type& Of() { return TypeOf<Plain>(); }
    // A null pointer becomes nil and nil becomes a null pointer, where a reference would throw.
    static Variant Box(T* object) { return object ? Value<Plain>::Box(*object) : Variant(); }
    static T* Unbox(const Variant& value) { return value.IsNil() ? nullptr : &Value<Plain>::Unbox(value); }
};

template <class T>
struct Value<std::vector<T>> {
    static const Type& Of() { return Type::ArrayOf(TypeOf<T>()); }
    static Variant Box(const std::vector<T>& values) {
        std::vector<Variant> elements;
        elements.reserve(values.size());
        for (const T& value : values) elements.push_back(Value<T>::Box(value));
        return detail::MakeArray(TypeOf<std::vector<T>>(), std::move(elements));
    }
    static std::vector<T> Unbox(const Variant& value) {
        std::vector<T> values;
        // Each element is unboxed as it stands, so the elements must already be of T's type. As()
        // sees to that, because Convert() also converts the elements of a collection.
        for (const Variant& element : detail::ElementsOf(value)) values.push_back(Value<T>::Unbox(element));
        return values;
    }
};

template <class T>
decltype(auto) Variant::As() const {
    // Returns a reference to the shared object itself, not to anything inside the temporary
    // Variant that Convert() gives. It does not keep the object alive.
    if constexpr (AnObject<T>) {
        return Value<T>::Unbox(TypeOf<T>().Convert(*this));
    } else {
        static_assert(!std::same_as<T, std::string_view>, "the text would not outlive the call: use Text()");
        // Nil skips Convert() for nullable types, because the Type may refuse it:
        // std::optional<int> has the Type of int, yet nil has to give an empty optional. The
        // static_cast makes a copy, since the converted Variant ends with this statement.
        return static_cast<T>(
            Value<T>::Unbox(kNullable<T> && IsNil() ? Variant() : TypeOf<T>().Convert(*this)));
    }
}

// Whether it holds a T as it is, without conversion.
template <class T>
bool Variant::Is() const {
    // Nil is never a T, not even for a nullable one. A derived object counts as its base, but
    // numbers must match exactly: a boxed short reports int, so Is<short>() is false and Is<int>()
    // true.
    return !IsNil() && GetType().IsA(TypeOf<T>());
}

}  // namespace vorn
