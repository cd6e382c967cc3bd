// Work that one thread posts for another. The main thread and the socket thread meet only in two such lists.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace vorn {

class INetCommand {
public:
    virtual ~INetCommand() = default;

    virtual void Execute() = 0;
};

class NetCommandList {
public:
    // Any thread.
    void AddCommand(std::unique_ptr<INetCommand> cmd);
    // Changes whenever the owning thread takes what is pending.
    unsigned BatchNumber() const { return m_batchNumber; }

    // For the owning thread. Runs what is pending, in order; what is posted meanwhile waits for the next
    // call. A command that throws is logged.
    void Execute();

private:
    std::mutex m_Lock;
    std::vector<std::unique_ptr<INetCommand>> m_Commands;
    std::vector<std::unique_ptr<INetCommand>> m_Commands_Back;
    std::atomic<unsigned> m_batchNumber = 0;
};

}  // namespace vorn
