/*
 * Visits the registered pools in a ring, a few in each pass. The map owns the pools and m_queue
 * holds the same names in visiting order, so Register and Remove change both together.
 */
#include "core/native/native_pool_manager.h"

#include "base/game_time.h"

namespace vorn {

void NativePoolManager::Register(const std::string& name, std::shared_ptr<IPoolInterface> pool) {
    if (m_mapping.try_emplace(name, std::move(pool)).second) m_queue.push_back(name);
}

void NativePoolManager::Remove(const std::string& name) {
    const auto entry = m_mapping.extract(name);
    if (!entry) return;
    std::erase(m_queue, entry.key());
    entry.mapped()->Dispose();
}

void NativePoolManager::FrameTurn() {
    if (Time::FrameCount() - m_lastFrame < DELAY) return;
    for (int step = 0; step < STEP && !m_queue.empty(); ++step) {
        // Steps before reading: with three pools the first pass visits 1 and 2, the next 0 and 1.
        // The wrap also covers a queue that has shrunk.
        if (++m_index >= m_queue.size()) m_index = 0;
        // A copy, since a pool may remove itself.
        const std::shared_ptr<IPoolInterface> pool = m_mapping.at(m_queue[m_index]);
        pool->UnloadUnused();
        m_lastFrame = Time::FrameCount();
    }
}

void NativePoolManager::Dispose() {
    while (!m_queue.empty()) Remove(m_queue.front());
}

}  // namespace vorn
