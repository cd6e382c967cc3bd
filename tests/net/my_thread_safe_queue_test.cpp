/*
 * Sets a producer thread against a consumer that mixes single and bulk reads, then makes a read
 * fail half-way.
 */
#include "net/my_thread_safe_queue.h"

#include <gmock/gmock.h>

#include <numeric>
#include <thread>

#include "base/error.h"
#include "support/log_capture.h"

namespace vorn {
namespace {

TEST(ThreadSafeQueue, KeepsTheOrderOfAnotherThread) {
    // The -1 would end up in received if DequeueAll added to its target instead of replacing the
    // contents.
    std::vector<int> sent(10'000), received, batch{-1};
    std::iota(sent.begin(), sent.end(), 0);
    MyThreadSafeQueue<int> queue;
    const std::jthread producer([&] {
        for (const int item : sent) queue.Enqueue(item);
    });
    while (received.size() < sent.size()) {
        if (const auto item = queue.Dequeue()) received.push_back(*item);
        // A null target must leave the items queued: were they dropped, received would never fill
        // up and the loop would not end.
        queue.DequeueAll(nullptr);
        queue.DequeueAll(&batch);
        received.insert(received.end(), batch.begin(), batch.end());
    }
    EXPECT_EQ(received, sent);
    EXPECT_EQ(queue.GetCount(), 0);
}

TEST(ThreadSafeQueue, KeepsAnItemThatFailsToMoveOut) {
    static bool stuck = false;
    struct Item {
        Item() = default;
        // Declaring a copy constructor leaves Item without a move, so taking it out copies and can
        // throw.
        Item(const Item&) {
            if (stuck) throw Error("stuck");
        }
    };
    const LogCapture log;
    MyThreadSafeQueue<Item> queue;
    queue.Enqueue({});
    stuck = true;
    EXPECT_FALSE(queue.Dequeue());
    EXPECT_THAT(log.Errors(), testing::ElementsAre("MyThreadSafeQueue.Dequeue exception: stuck"));
    stuck = false;
    EXPECT_TRUE(queue.Dequeue());
}

}  // namespace
}  // namespace vorn
