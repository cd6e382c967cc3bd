// Collections that C++ and scripts share: a change made by either is seen by both.
//
// Array<T>, List<T> and Map<K, V> are typed handles. Copying one shares its contents, and one made from
// nullptr stands for "no collection" and throws when used. Behind them are the untyped Sequence and
// Dictionary.
#pragma once

#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "base/types/value.h"

namespace vorn {

class Callback;

// An array or a list. Elements are converted to the element type on the way in; an index out of range throws.
class Sequence : public Object {
public:
    // The elements must be of the element type already.
    Sequence(const Type& type, std::vector<Variant> elements);
    static Ref<Sequence> Create(const Type& type, std::vector<Variant> elements);

    int Count() const;
    // Packed integers are unpacked for good, into variants, which take several times their memory.
    Arguments Elements() const;
    Variant At(int index) const;
    void Set(int index, const Variant& value);
    int IndexOf(const Variant& value) const;
    bool Contains(const Variant& value) const { return IndexOf(value) >= 0; }

    static void Describe(Class<Sequence>& type);

protected:
    static std::size_t Checked(int index, int count);

    // An array of 32-bit integers may hold them as their little-endian bytes here, four to an integer, in
    // place of the elements.
    mutable std::optional<std::string> m_packed;
    mutable std::vector<Variant> m_elements;
};

// An array, whose length is fixed.
class FixedSequence final : public Sequence {
public:
    using Sequence::Sequence;

    // An array of 32-bit integers that keeps them as they come, four little-endian bytes each, for an array
    // of millions. What is left over after the last whole integer is dropped.
    static Ref<FixedSequence> OfPackedIntegers(std::string bytes);

    static void Describe(Class<FixedSequence, Sequence>& type);
};

// A list, which grows and shrinks.
class GrowingSequence final : public Sequence {
public:
    using Sequence::Sequence;

    void Add(const Variant& value) { Insert(Count(), value); }
    void Insert(int index, const Variant& value);
    bool Remove(const Variant& value);
    void RemoveAt(int index);
    void Clear() { m_elements.clear(); }

    static void Describe(Class<GrowingSequence, Sequence>& type);

private:
    int FindIndex(const Callback& matches) const;
    Variant Find(const Callback& matches) const;
    void ForEach(const Callback& visit) const;
    void Sort(const Callback& compare);
};

// A map in insertion order. Reading a missing key throws, and so does adding one that is there.
// An entry of a map, as scripts read it; its type is that of the map's key and value.
class KeyValuePair final : public Object {
public:
    KeyValuePair(const Type& type, Variant key, Variant value)
        : Object(type), m_key(std::move(key)), m_value(std::move(value)) {}

    const Variant& Key() const { return m_key; }
    const Variant& Value() const { return m_value; }

    static void Describe(Class<KeyValuePair>& type);

private:
    Variant m_key;
    Variant m_value;
};

class Dictionary final : public Object {
public:
    explicit Dictionary(const Type& type) : Object(type) {}

    int Count() const { return m_entries.Count(); }
    const OrderedMap<Variant, Variant>& Entries() const { return m_entries; }
    const Variant* Find(const Variant& key) const { return m_entries.Find(AsKey(key)); }
    const Variant& At(const Variant& key) const;
    void Set(const Variant& key, const Variant& value);
    void Add(const Variant& key, const Variant& value);
    bool Remove(const Variant& key) { return m_entries.Remove(AsKey(key)); }
    void Clear() { m_entries.Clear(); }

    static void Describe(Class<Dictionary>& type);

private:
    Variant AsKey(const Variant& key) const;
    Variant Keys() const;
    Variant Values() const;
    Variant Pairs() const;

    OrderedMap<Variant, Variant> m_entries;
};

// What the typed handles have in common.
template <class Handle, class Contents>
class SharedCollection {
public:
    SharedCollection() : m_contents(TypeOf<Handle>().Create().template As<Ref<Contents>>()) {}
    SharedCollection(std::nullptr_t) {}
    explicit SharedCollection(Ref<Contents> contents) : m_contents(std::move(contents)) {}

    explicit operator bool() const { return static_cast<bool>(m_contents); }
    const Ref<Contents>& Untyped() const { return m_contents; }
    int Count() const { return m_contents->Count(); }
    bool Empty() const { return Count() == 0; }

protected:
    Ref<Contents> m_contents;
};

template <class Handle, class Contents, class T>
class SharedSequence : public SharedCollection<Handle, Contents> {
public:
    // Goes by index, so the loop's body may change the sequence.
    struct Iterator {
        T operator*() const { return Value<T>::Unbox(contents->At(index)); }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= contents->Count(); }

        Ref<Contents> contents;
        int index;
    };

    using SharedCollection<Handle, Contents>::SharedCollection;
    SharedSequence(const std::vector<T>& values)
        : SharedSequence(TypeOf<Handle>().Convert(Box(values)).template As<Ref<Contents>>()) {}

    T operator[](int index) const { return Value<T>::Unbox(this->m_contents->At(index)); }
    void Set(int index, const T& value) const { this->m_contents->Set(index, Box(value)); }
    int IndexOf(const T& value) const { return this->m_contents->IndexOf(Box(value)); }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    std::vector<T> ToVector() const { return Value<std::vector<T>>::Unbox(Box(*this->m_contents)); }

    Iterator begin() const { return {this->m_contents, 0}; }
    std::default_sentinel_t end() const { return {}; }
};

template <class T>
class Array : public SharedSequence<Array<T>, FixedSequence, T> {
public:
    using SharedSequence<Array, FixedSequence, T>::SharedSequence;

    static const Type& MakeType() { return Type::ArrayOf(TypeOf<T>()); }
};

template <class T>
class List : public SharedSequence<List<T>, GrowingSequence, T> {
public:
    using SharedSequence<List, GrowingSequence, T>::SharedSequence;

    void Add(const T& value) const { this->m_contents->Add(Box(value)); }
    void Insert(int index, const T& value) const { this->m_contents->Insert(index, Box(value)); }
    bool Remove(const T& value) const { return this->m_contents->Remove(Box(value)); }
    void RemoveAt(int index) const { this->m_contents->RemoveAt(index); }
    void Clear() const { this->m_contents->Clear(); }

    static const Type& MakeType() { return Type::ListOf(TypeOf<T>()); }
};

template <class K, class V>
class Map : public SharedCollection<Map<K, V>, Dictionary> {
public:
    using SharedCollection<Map, Dictionary>::SharedCollection;

    bool Contains(const K& key) const { return this->m_contents->Find(Box(key)) != nullptr; }
    V operator[](const K& key) const { return Value<V>::Unbox(this->m_contents->At(Box(key))); }
    void Set(const K& key, const V& value) const { this->m_contents->Set(Box(key), Box(value)); }
    void Add(const K& key, const V& value) const { this->m_contents->Add(Box(key), Box(value)); }
    bool Remove(const K& key) const { return this->m_contents->Remove(Box(key)); }
    void Clear() const { this->m_contents->Clear(); }

    // A copy, so a loop over it may change the map.
    std::vector<std::pair<K, V>> Entries() const {
        std::vector<std::pair<K, V>> entries;
        for (const auto& [key, value] : this->m_contents->Entries()) {
            entries.emplace_back(Value<K>::Unbox(key), Value<V>::Unbox(value));
        }
        return entries;
    }

    static const Type& MakeType() { return Type::MapOf(TypeOf<K>(), TypeOf<V>()); }
};

// A collection that a member cannot do without, such as one that it fills: nil does not fit, so a script that
// gives nil hears so from the argument check.
template <class Collection>
struct Required : Collection {
    Required(Collection collection) : Collection(std::move(collection)) {}
};

namespace detail {

template <class Handle, class Contents>
struct CollectionValue {
    static constexpr bool kNullable = true;
    static const Type& Of() { return Handle::MakeType(); }
    static Variant Box(const Handle& handle) { return handle.Untyped(); }
    static Handle Unbox(const Variant& value) { return Handle(Ref<Contents>::Unchecked(value.GetLife())); }
};

}  // namespace detail

template <class T>
struct Value<Array<T>> : detail::CollectionValue<Array<T>, FixedSequence> {};
template <class T>
struct Value<List<T>> : detail::CollectionValue<List<T>, GrowingSequence> {};
template <class K, class V>
struct Value<Map<K, V>> : detail::CollectionValue<Map<K, V>, Dictionary> {};

template <class Collection>
struct Value<Required<Collection>> {
    static const Type& Of() { return Value<Collection>::Of(); }
    static Variant Box(const Collection& collection) { return Value<Collection>::Box(collection); }
    static Required<Collection> Unbox(const Variant& value) { return Value<Collection>::Unbox(value); }
};

}  // namespace vorn
