/*
 * Announced behaviours wait until BeginFrame runs their Start and gives them a place in the list
 * of each phase they tick in. Removal leaves a null in that place, so a loop that is running keeps
 * its indices, and the next BeginFrame closes the gaps.
 */
#include "scene/tick_lists.h"

#include "base/immortal.h"

namespace vorn {

TickLists& TickLists::Instance() {
    return Global<TickLists>();
}

void TickLists::Announce(Behaviour& behaviour) {
    m_announced.emplace_back(behaviour);
}

void TickLists::Remove(Behaviour& behaviour) {
    if (!std::exchange(behaviour.m_listed, false)) return;
    for (int phase = 0; phase < Behaviour::kPhases; ++phase) {
        if (!behaviour.m_ticks[phase]) continue;
        m_lists[phase][behaviour.m_places[phase]] = nullptr;
        m_hasGaps = true;
    }
}

void TickLists::BeginFrame() {
    // Counted before the Starts run: a behaviour that a Start announces is started in this same
    // pass, but joins the lists one frame later.
    const auto earlier = std::ssize(m_announced);
    RunStarts();
    CloseGaps();
    for (const Ref<Behaviour>& behaviour : std::span(m_announced).first(earlier)) {
        if (behaviour && behaviour->m_running && behaviour->m_started && !behaviour->m_listed) {
            Add(*behaviour);
        }
    }
    m_announced.erase(m_announced.begin(), m_announced.begin() + earlier);
}

void TickLists::RunStarts() {
    // By index, since a Start may announce more and so move the vector's storage.
    for (std::size_t index = 0; index < m_announced.size(); ++index) {
        Behaviour* behaviour = m_announced[index].Get();
        if (!behaviour || !behaviour->m_running || std::exchange(behaviour->m_started, true)) continue;
        Guarded([&] { behaviour->Start(); });
    }
}

void TickLists::Add(Behaviour& behaviour) {
    behaviour.m_listed = true;
    for (int phase = 0; phase < Behaviour::kPhases; ++phase) {
        if (!behaviour.m_ticks[phase]) continue;
        behaviour.m_places[phase] = static_cast<int>(m_lists[phase].size());
        m_lists[phase].push_back(&behaviour);
    }
}

void TickLists::CloseGaps() {
    if (!std::exchange(m_hasGaps, false)) return;
    for (int phase = 0; phase < Behaviour::kPhases; ++phase) {
        // With a gap at place 1, the entry at 2 moves to 1 and must be told, or Remove would clear
        // another's entry.
        std::erase(m_lists[phase], nullptr);
        int place = 0;
        for (Behaviour* behaviour : m_lists[phase]) behaviour->m_places[phase] = place++;
    }
}

}  // namespace vorn
