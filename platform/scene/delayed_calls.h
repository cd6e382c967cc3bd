// Calls of a behaviour's own methods by name, after a delay of game time, once or again and again. The calls
// wait as routines of the behaviour, so they end with it; CancelAll ends those still waiting, as a behaviour
// does when it is disabled.
#pragma once

#include <string>
#include <vector>

#include "scene/behaviour.h"

namespace vorn {

class DelayedCalls {
public:
    // Throws, at once, unless the behaviour's class describes a method of that name that takes no arguments.
    void Add(Behaviour& owner, std::string method, float seconds);
    // The first call after `first` seconds, then one every `interval` seconds (at most one a frame) until
    // cancelled.
    void AddRepeating(Behaviour& owner, std::string method, float first, float interval);
    void CancelAll();
    int PendingCount() const;

private:
    std::vector<Ref<RunningRoutine>> m_pending;
};

}  // namespace vorn
