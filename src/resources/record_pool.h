// The pool of one class of the loader's records, so that a steady stream of requests allocates nothing.
// Returned records wait in a queue until the free ones run out.
#pragma once

#include <vector>

#include "base/immortal.h"
#include "base/ref.h"
#include "net/my_thread_safe_queue.h"

namespace vorn {

// Record derives from this, and has a Reset().
template <class Record, int InitFreeItem>
class Pooled {
public:
    static constexpr int s_iInitFreeItem = InitFreeItem;

    static Ref<Record> GetNewObject() {
        Pool& pool = Global<Pool>();
        auto& free = pool.s_oFreeObjectList;
        if (free.empty()) pool.TakeReturns();
        if (free.empty()) return New<Record>();

        Ref<Record> record = std::move(free.back());
        free.pop_back();
        if (std::ssize(free) > 2 * s_iInitFreeItem) pool.Trim();
        return record;
    }

    static void ReturnToQueue(Record& record) {
        record.Reset();
        if (record.m_bCanSurvive) Global<Pool>().s_oMyThreadSafeQueue.Enqueue(&record);
    }

private:
    struct Pool {
        Pool() : s_oFreeObjectList(s_iInitFreeItem) {
            std::ranges::generate(s_oFreeObjectList, &New<Record>);
        }

        void TakeReturns() {
            s_oMyThreadSafeQueue.DequeueAll(&s_oTempList);
            s_oFreeObjectList.assign(s_oTempList.rbegin(), s_oTempList.rend());
            s_oTempList.clear();
        }

        void Trim() {
            const auto kept = s_oFreeObjectList.end() - s_iInitFreeItem;
            std::for_each(s_oFreeObjectList.begin(), kept,
                          [](auto& record) { record->m_bCanSurvive = false; });
            s_oFreeObjectList.erase(s_oFreeObjectList.begin(), kept);
        }

        // The next to be taken is the last.
        std::vector<Ref<Record>> s_oFreeObjectList;
        std::vector<Ref<Record>> s_oTempList;
        MyThreadSafeQueue<Ref<Record>> s_oMyThreadSafeQueue;
    };

    bool m_bCanSurvive = true;
};

}  // namespace vorn
