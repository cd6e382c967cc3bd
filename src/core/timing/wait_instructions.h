// Waits that can be put together, to run one after another or side by side.
#pragma once

#include <memory>
#include <vector>

#include "base/routine.h"

namespace vorn {

class WaitInstruction : public Wait {
public:
    using List = std::vector<std::shared_ptr<WaitInstruction>>;

    // Asked once a frame; each answer moves the wait on.
    virtual bool KeepWaiting() = 0;

    bool IsOver() final { return !KeepWaiting(); }
};

// For seconds of game time.
class Waiter final : public WaitInstruction {
public:
    explicit Waiter(float seconds) : m_remaining(seconds) {}

    bool KeepWaiting() override;

private:
    float m_remaining;
};

// It ends one frame after its last instruction.
class ActionOneByOne final : public WaitInstruction {
public:
    explicit ActionOneByOne(List instructions) : m_remaining(std::move(instructions)) {}

    bool KeepWaiting() override;

private:
    List m_remaining;
};

// Side by side.
class ActionQueue final : public WaitInstruction {
public:
    explicit ActionQueue(List instructions) : m_remaining(std::move(instructions)) {}

    bool KeepWaiting() override;

private:
    List m_remaining;
};

}  // namespace vorn
