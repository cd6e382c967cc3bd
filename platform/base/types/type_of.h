// TypeOf<T>(): the run-time Type of a C++ type. This is all that most headers need of the type system;
// class.h is for the .cpp that describes a class.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace vorn {

class Object;
class Type;
class Variant;
template <class T>
class Ref;
template <class T, class Base = void>
class Class;

// How values of a type are held in a Variant, and so how they cross to scripts and templates.
enum class Kind : unsigned char {
    Nil,  // also the result of a function that has none
    Any,
    Bool,
    Integer,  // up to 32 bits
    Long,     // 64 bits
    Number,
    Text,  // also bytes
    Pointer,
    Enum,
    Record,  // copied
    Callback,
    Object,  // shared
    Array,
    List,
    Map,
};

// What it takes to hold a record whose type is known only at run time.
struct RecordTraits {
    std::size_t size;
    bool trivial;
    void (*construct)(void* at);  // null without a default constructor
    void (*copy)(void* at, const void* from);
    void (*destroy)(void* record);
    bool (*equal)(const void* left, const void* right);  // null without operator==
    // Whether its numbers are all finite; null for a record that has no IsFinite of its own.
    bool (*finite)(const void* record);
};

// Specialised in value.h for everything that is not a class of its own: Of(), Box() and Unbox().
template <class T>
struct Value;

namespace detail {

const Type& InternType(const std::type_info& id, Kind kind, const Type* base, const RecordTraits* traits);

template <class T, class Base>
Base* BaseIn(void (*)(Class<T, Base>&), std::type_identity<T>);
// A class without a table of its own inherits Describe, which names the nearest class that has one.
template <class T, class Nearest, class Base>
requires(!std::same_as<T, Nearest>) Nearest* BaseIn(void (*)(Class<Nearest, Base>&), std::type_identity<T>);

}  // namespace detail

template <class T>
const Type& TypeOf() {
    if constexpr (std::is_base_of_v<Object, T>) {
        static const Type& type = []() -> const Type& {
            using Base =
                std::remove_pointer_t<decltype(detail::BaseIn(&T::Describe, std::type_identity<T>()))>;
            if constexpr (std::same_as<T, Object>) {
                return detail::InternType(typeid(T), Kind::Object, nullptr, nullptr);
            } else {
                using Parent = std::conditional_t<std::is_void_v<Base>, Object, Base>;
                return detail::InternType(typeid(T), Kind::Object, &TypeOf<Parent>(), nullptr);
            }
        }();
        return type;
    } else {
        static const Type& type = Value<T>::Of();
        return type;
    }
}

}  // namespace vorn
