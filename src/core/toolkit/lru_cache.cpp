#include "core/toolkit/lru_cache.h"

#include <limits>

#include "base/error.h"
#include "core/native/native_framework.h"

namespace vorn {
namespace {

constexpr int kWays = LRUCacheLine::kWays;
constexpr int kMostSlots = std::numeric_limits<std::int16_t>::max() + 1;

}  // namespace

int LRUCacheLine::LeastRecentlyUsed() const {
    int way = 0;
    while (way < kWays - 1 && (m_matrix & MaskRow(way)) != 0) ++way;
    return way;
}

ObjectLRUCache::ObjectLRUCache(int MAX) {
    if (MAX % kWays != 0) throw Error("LRU的缓存必须为8的倍数!");
    if (MAX <= 0 || MAX > kMostSlots) throw Error("an LRU cache has 8 to {} slots, not {}", kMostSlots, MAX);
    m_lruArray.resize(MAX / kWays);
    m_valueArray.resize(MAX);
    m_cache.reserve(MAX * 3);
}

void ObjectLRUCache::Push(int key, const Ref<Object>& value) {
    if (!Pop(key)) Seat(key, m_cache[key] = {.handle = value}, value);
}

Ref<Object> ObjectLRUCache::Pop(int key) {
    CheckUsable();
    const auto found = m_cache.find(key);
    return found == m_cache.end() ? nullptr : CacheHit(key, found->second);
}

Ref<Object> ObjectLRUCache::CacheHit(int key, LRUData& entry) {
    Ref<Object> value = entry.handle.Lock();
    if (!value) {
        m_cache.erase(key);
    } else if (entry.index == kUnseated) {
        Seat(key, entry, value);
    } else {
        m_lruArray[entry.index / kWays].Touch(entry.index % kWays);
    }
    return value;
}

void ObjectLRUCache::Seat(int key, LRUData& entry, const Ref<Object>& value) {
    const int index = GenerateLRUIndex();
    const TData evicted = std::exchange(m_valueArray[index], {key, value});
    // A key whose object was destroyed in this slot may sit in another one by now.
    const auto previous = evicted.key ? m_cache.find(*evicted.key) : m_cache.end();
    if (previous != m_cache.end() && previous->second.index == index) previous->second.index = kUnseated;
    entry.index = static_cast<std::int16_t>(index);
}

int ObjectLRUCache::GenerateLRUIndex() {
    CheckUsable();
    const int line = std::exchange(m_AutoIndex, (m_AutoIndex + 1) % m_lruArray.size());
    const int way = m_lruArray[line].LeastRecentlyUsed();
    m_lruArray[line].Touch(way);
    return line * kWays + way;
}

void ObjectLRUCache::Ticker() {
    CheckUsable();
    std::vector<int>& collected = FrameworkConst::IntList();
    for (const auto& [key, entry] : m_cache) {
        if (!entry.handle.Lock()) collected.push_back(key);
    }
    for (const int key : collected) m_cache.erase(key);
    collected.clear();
}

void ObjectLRUCache::Dispose() {
    m_lruArray.clear();
    m_cache.clear();
    m_valueArray.clear();
}

void ObjectLRUCache::CheckUsable() const {
    if (m_lruArray.empty()) throw Error("the LRU cache has been disposed");
}

}  // namespace vorn
