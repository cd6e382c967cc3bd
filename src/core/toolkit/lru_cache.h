// Keeps the most recently used objects alive, and still finds older ones while something else holds them.
//
// The strong slots stand in lines of eight, which new entries take in turn. Within a line, the least recently
// used slot is found with an 8 x 8 bit matrix, as in a hardware cache.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/ref.h"

namespace vorn {

// Way 0's row is the most significant byte, and column 0 each row's highest bit.
class LRUCacheLine {
public:
    static constexpr int kWays = 8;

    void Touch(int way) { m_matrix = (m_matrix | MaskRow(way)) & MaskColumn(way); }
    int LeastRecentlyUsed() const;

private:
    static constexpr std::uint64_t MaskRow(int way) { return 0xFF00000000000000 >> kWays * way; }
    static constexpr std::uint64_t MaskColumn(int way) { return ~(0x8080808080808080 >> way); }

    std::uint64_t m_matrix = 0;
};

// All of LRUCache that does not depend on the objects' class.
class ObjectLRUCache {
public:
    // The number of slots is a multiple of 8, and at most 32,768.
    explicit ObjectLRUCache(int MAX);

    // Takes the next line's least recently used slot.
    int GenerateLRUIndex();
    // Forgets the keys whose objects have gone.
    void Ticker();
    // Any use after this throws.
    void Dispose();

    int KeyCount() const { return static_cast<int>(m_cache.size()); }

protected:
    void Push(int key, const Ref<Object>& value);
    Ref<Object> Pop(int key);

private:
    static constexpr std::int16_t kUnseated = -1;

    struct TData {
        std::optional<int> key;
        Ref<Object> value;
    };
    struct LRUData {
        std::int16_t index = kUnseated;
        WeakRef<Object> handle;
    };

    void CheckUsable() const;
    Ref<Object> CacheHit(int key, LRUData& entry);
    void Seat(int key, LRUData& entry, const Ref<Object>& value);

    std::vector<LRUCacheLine> m_lruArray;
    std::vector<TData> m_valueArray;
    std::unordered_map<int, LRUData> m_cache;
    std::uint16_t m_AutoIndex = 0;
};

template <class T>
class LRUCache : public ObjectLRUCache {
public:
    using ObjectLRUCache::ObjectLRUCache;

    // While the key's object is alive this only counts as a use of it, and the value is not stored.
    void Push(int key, const Ref<T>& value) { ObjectLRUCache::Push(key, value); }
    // The key's object, which stays in the cache; empty when there is none.
    Ref<T> Pop(int key) { return ObjectLRUCache::Pop(key).template As<T>(); }
};

}  // namespace vorn
