/*
 * Two vectors trade places under the lock, so a posting thread waits only for a push or a swap,
 * not for a running command.
 */
#include "net/net_command_list.h"

#include "base/error.h"
#include "base/log.h"

namespace vorn {

void NetCommandList::AddCommand(std::unique_ptr<INetCommand> cmd) {
    const std::lock_guard lock(m_Lock);
    m_Commands.push_back(std::move(cmd));
}

void NetCommandList::Execute() {
    {
        const std::lock_guard lock(m_Lock);
        m_Commands.swap(m_Commands_Back);
        ++m_batchNumber;
    }
    for (std::unique_ptr<INetCommand>& command : m_Commands_Back) {
        try {
            command->Execute();
        } catch (const std::exception& exception) {
            Log::Write(LogType::Error, exception.what(), StackTraceOf(exception));
        }
        command.reset();
    }
    // Must be empty before the next swap makes it the posting side.
    m_Commands_Back.clear();
}

}  // namespace vorn
