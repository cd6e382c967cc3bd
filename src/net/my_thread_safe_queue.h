// A first-in, first-out queue for handing items from any thread to the main thread.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

#include "base/log.h"

namespace vorn {

template <class Item>
class MyThreadSafeQueue {
public:
    void Enqueue(Item item) {
        const std::lock_guard lock(m_oMutex);
        m_oQueue.push_back(std::move(item));
        ++m_count;
    }

    std::optional<Item> Dequeue() {
        std::optional<Item> first;
        TakeWhile([&](Item& item) {
            first.emplace(std::move(item));
            return false;
        });
        return first;
    }

    // Replaces what the list holds. A missing list leaves the queue as it is.
    void DequeueAll(std::vector<Item>* items) {
        if (!items) return;
        items->clear();
        TakeWhile([&](Item& item) {
            items->push_back(std::move(item));
            return true;
        });
    }

    int GetCount() const { return m_count; }

private:
    // The taker gets the oldest item, and says whether it wants another.
    void TakeWhile(auto take) {
        if (m_count == 0) return;
        try {
            const std::lock_guard lock(m_oMutex);
            for (bool wanted = true; wanted && m_count > 0; --m_count) {
                wanted = take(*(m_oQueue.end() - m_count));
            }
            if (m_count <= std::ssize(m_oQueue) / 2) {
                m_oQueue.erase(m_oQueue.begin(), m_oQueue.end() - m_count);
            }
        } catch (const std::exception& exception) {
            Log::Error("MyThreadSafeQueue.Dequeue exception: {}", exception.what());
        }
    }

    std::mutex m_oMutex;
    // Its last m_count items are waiting. Unlike a deque, it allocates nothing once it has grown.
    std::vector<Item> m_oQueue;
    std::atomic<int> m_count = 0;
};

}  // namespace vorn
