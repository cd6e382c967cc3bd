// A hash map that keeps its entries in the order they were added, for maps whose order can be seen.
#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace vorn {

template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) { AddAll(entries); }
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool Empty() const { return m_entries.empty(); }
    bool Contains(const Key& key) const { return m_index.contains(key); }

    // Null when the key is missing.
    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    const Mapped* Find(const Key& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }

    // False, and nothing changes, when the key is there already.
    bool TryAdd(const Key& key, Mapped value) {
        if (Contains(key)) return false;
        m_index.emplace(key, m_entries.emplace(m_entries.end(), key, std::move(value)));
        return true;
    }

    // Adds the key when it is missing; one that is there keeps its place.
    Mapped& operator[](const Key& key) {
        if (Mapped* value = Find(key)) return *value;
        TryAdd(key, Mapped());
        return m_entries.back().second;
    }

    bool Remove(const Key& key) {
        const auto node = m_index.extract(key);
        if (node) m_entries.erase(node.mapped());
        return !node.empty();
    }

    void Clear() { *this = {}; }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    template <class Entries>
    void AddAll(const Entries& entries) {
        for (const auto& [key, value] : entries) TryAdd(key, value);
    }

    std::list<Entry> m_entries;
    std::unordered_map<Key, typename std::list<Entry>::iterator> m_index;
};

}  // namespace vorn
