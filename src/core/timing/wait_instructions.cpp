#include "core/timing/wait_instructions.h"

#include "base/game_time.h"

namespace vorn {

bool Waiter::KeepWaiting() {
    m_remaining -= Time::DeltaTime();
    return m_remaining > 0;
}

bool ActionOneByOne::KeepWaiting() {
    if (m_remaining.empty()) return false;
    if (m_remaining.front()->IsOver()) m_remaining.erase(m_remaining.begin());
    return true;
}

bool ActionQueue::KeepWaiting() {
    std::erase_if(m_remaining, [](const auto& instruction) { return instruction->IsOver(); });
    return !m_remaining.empty();
}

}  // namespace vorn
