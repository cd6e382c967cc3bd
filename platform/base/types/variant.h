// A value of any described type: what crosses between C++, scripts and templates.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/ref.h"

namespace vorn {

class Variant {
public:
    Variant() {}
    Variant(std::nullptr_t) {}
    template <std::same_as<bool> T>
    Variant(T value) : m_kind(Kind::Bool), m_integer(value) {}
    Variant(int value) : m_kind(Kind::Integer), m_integer(value) {}
    Variant(unsigned value) : m_kind(Kind::Integer), m_integer(value) {}
    Variant(std::int64_t value);
    Variant(std::uint64_t value);
    Variant(double value) : m_kind(Kind::Number), m_number(value) {}
    Variant(std::string value) : m_kind(Kind::Text), m_storage(Storage::Text), m_text(std::move(value)) {}
    Variant(std::string_view value) : Variant(std::string(value)) {}
    Variant(const char* value) : Variant(std::string(value)) {}
    // An empty Ref makes nil. An object destroyed later stays in the variant, which then counts as nil.
    template <class T>
    Variant(const Ref<T>& object) {
        if (!object) return;
        m_kind = Kind::Object;
        m_storage = Storage::Object;
        std::construct_at(&m_object, object);
    }

    static Variant OfPointer(void* pointer);
    static Variant OfEnum(const Type& type, std::int64_t value);
    // A copy of a record or a callback.
    static Variant OfRecord(const Type& type, const void* record);

    Variant(const Variant& other) { CopyFrom(other); }
    Variant(Variant&& other) noexcept { MoveFrom(other); }
    Variant& operator=(Variant other) noexcept {
        Clear();
        MoveFrom(other);
        return *this;
    }
    ~Variant() { Clear(); }

    // Make a nil variant refer to a text or a record that outlives it, as an argument's does. A copy of such
    // a variant owns its value again.
    void Borrow(std::string_view text) {
        m_kind = Kind::Text;
        m_storage = Storage::Borrowed;
        m_view = text;
    }
    void Borrow(const Type& type, void* record);

    // Arrays, lists and maps are objects here.
    Kind GetKind() const { return m_storage == Storage::Object && !m_object ? Kind::Nil : m_kind; }
    bool IsNil() const { return GetKind() == Kind::Nil; }
    const Type& GetType() const;

    // The value as a T. Numbers convert into each other where the value fits; any other mismatch throws.
    // Both are defined in value.h.
    template <class T>
    decltype(auto) As() const;
    template <class T>
    bool Is() const;

    // Unchecked: the caller knows the kind.
    bool Bool() const { return m_integer != 0; }
    std::int64_t Integer() const { return m_integer; }  // Integer, Long and Enum
    double Number() const { return m_number; }
    void* Pointer() const { return m_pointer; }
    std::string_view Text() const { return m_storage == Storage::Text ? std::string_view(m_text) : m_view; }
    Life* GetLife() const { return m_storage == Storage::Object ? m_object.GetLife() : nullptr; }
    void* Record() const { return m_storage == Storage::Plain ? const_cast<std::byte*>(m_bytes) : m_pointer; }

    std::string ToString() const;
    bool operator==(const Variant& other) const;
    std::size_t Hash() const;

private:
    enum class Storage : unsigned char { Plain, Borrowed, Text, Object, Heap };
    static constexpr std::size_t kInlineSize = sizeof(std::string);

    void Clear() {
        if (m_storage >= Storage::Text) Destroy();
    }
    void MoveFrom(Variant& other) {
        if (other.m_storage != Storage::Plain || other.m_kind == Kind::Record) return MoveCompound(other);
        m_kind = other.m_kind;
        m_storage = Storage::Plain;
        m_type = other.m_type;
        std::memcpy(m_bytes, other.m_bytes, sizeof m_integer);
    }
    void Destroy();
    void MoveCompound(Variant& other);
    void CopyFrom(const Variant& other);
    void CopyRecord(const Type& type, const void* record);

    Kind m_kind = Kind::Nil;
    Storage m_storage = Storage::Plain;
    const Type* m_type = nullptr;  // of a Long, an Enum, a Record or a Callback
    union {
        std::int64_t m_integer;
        double m_number;
        void* m_pointer;
        std::string_view m_view;
        std::string m_text;
        Ref<Object> m_object;
        std::byte m_bytes[kInlineSize];
    };
};

}  // namespace vorn

template <>
struct std::hash<vorn::Variant> {
    std::size_t operator()(const vorn::Variant& value) const { return value.Hash(); }
};
