// The table behind the repeating timers of framework code and of scripts: a fixed number of slots, ticked
// once a frame in slot order. A slot expires when strictly more than its delay has passed since its start or
// its last expiry, so at most once a frame, and elapsed time is not caught up. One with a limit above 0 is
// called at its first `limit` expiries and freed, without a call, at the next one.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "base/error.h"
#include "base/game_time.h"
#include "base/log.h"

namespace vorn {

// What a slot holds besides its calls.
struct TimerSlot {
    float delay = 0;
    int limit = 0;   // none when 0 or less
    int count = 0;   // expiries so far
    float last = 0;  // game time of the start or of the last expiry
    bool enabled = false;
};

template <class Slot>
class TimerSlots {
public:
    static constexpr int Capacity = 100;

    TimerSlots() : m_slots(Capacity) {}

    const Slot& operator[](std::size_t index) const { return m_slots[index]; }

    // Into the first free slot, whose index it gives. With every slot in use it warns, with the capacity that
    // the table started with, and drops the timer.
    std::optional<std::size_t> Take(Slot slot) {
        const auto free = std::ranges::find(m_slots, false, &Slot::enabled);
        if (free == m_slots.end()) {
            Log::Warning("timer count overflow! capacity: {}", Capacity);
            return std::nullopt;
        }
        *free = std::move(slot);
        return free - m_slots.begin();
    }
    void Free(std::size_t index) { m_slots[index] = {}; }
    void Expand(int range) {
        if (range > kMostSlots - std::ssize(m_slots))
            throw Error("a timer table has at most {} slots", kMostSlots);
        m_slots.resize(m_slots.size() + std::max(range, 0));
    }
    void Clear() { m_slots.clear(); }

    // Calls `fire` with each slot that expires and stays, as it was before. The expiry is counted first, so
    // that a call that throws does not come again in every frame; and the call gets a copy, since it may
    // grow or empty the table.
    template <class Fire>
    void Tick(const Fire& fire) {
        const float now = Time::Now();
        for (std::size_t index = 0; index < m_slots.size(); ++index) {
            Slot& slot = m_slots[index];
            if (!slot.enabled || now - slot.last <= slot.delay) continue;
            if (slot.limit > 0 && slot.count >= slot.limit) {
                Free(index);
                continue;
            }
            const Slot expired = slot;
            ++slot.count;
            slot.last = now;
            fire(expired);
        }
    }

private:
    static constexpr int kMostSlots = 100'000;

    std::vector<Slot> m_slots;
};

}  // namespace vorn
