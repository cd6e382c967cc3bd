// The behaviours that the frame loop calls in each phase, in the order they were enabled.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class TickLists {
public:
    static TickLists& Instance();

    // The behaviour has been enabled: it is due its Start, and joins the lists in the next frame.
    void Announce(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);

    void BeginFrame();
    // Starts the behaviours announced so far, and those that their Start announces.
    void RunStarts();
    void RunFixedUpdate() { Run<&Behaviour::FixedUpdate>(Behaviour::kFixedUpdate); }
    void RunUpdate() { Run<&Behaviour::Update>(Behaviour::kUpdate); }
    void RunLateUpdate() { Run<&Behaviour::LateUpdate>(Behaviour::kLateUpdate); }

private:
    // A list does not grow or close its gaps while it runs: that waits for the next frame.
    template <void (Behaviour::*Hook)()>
    void Run(Behaviour::Phase phase) {
        const std::vector<Behaviour*>& list = m_lists[phase];
        for (std::size_t index = 0; index < list.size(); ++index) {
            // The next one is fetched from memory while this one runs.
            if (index + 1 < list.size()) __builtin_prefetch(list[index + 1]);
            if (Behaviour* behaviour = list[index]) Guarded([&] { (behaviour->*Hook)(); });
        }
    }

    void Add(Behaviour& behaviour);
    void CloseGaps();

    std::array<std::vector<Behaviour*>, Behaviour::kPhases> m_lists;
    std::vector<Ref<Behaviour>> m_announced;
    bool m_hasGaps = false;
};

}  // namespace vorn
