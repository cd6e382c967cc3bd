// The socket thread. It alone touches sockets: it runs the commands posted to it and polls every connection.
#pragma once

#include <map>
#include <thread>

#include "net/net_command_list.h"
#include "net/net_message.h"

namespace vorn {

// A connection as the socket thread sees it.
class ISocketNetwork {
public:
    virtual ~ISocketNetwork() = default;

    virtual int GetId() const = 0;
    virtual void SendSocket(const INetMessage& data) = 0;
    virtual void ShutdownSocket() = 0;
    virtual void CloseRecvSocket() = 0;
    // Never blocks. Whether it did anything.
    virtual bool Poll() = 0;
};

class SocketManager {
public:
    static SocketManager& Inst();

    // For the socket thread. A connection removes itself, so whoever calls it holds it meanwhile.
    static void AddNetwork(std::shared_ptr<ISocketNetwork> network) { Inst().addNetwork(std::move(network)); }
    static void RemoveNetWork(const ISocketNetwork& network) { Inst().removeNetwork(network); }
    static std::shared_ptr<ISocketNetwork> GetNetwork(int id) { return Inst().getNetwork(id); }

    // Only the first call does anything.
    void Start();
    // Waits for the thread, which ends once EngineNetworkManager is no longer running.
    void Join();

    void AddCommand(std::unique_ptr<INetCommand> command) { m_CommandList.AddCommand(std::move(command)); }

private:
    void addNetwork(std::shared_ptr<ISocketNetwork> network);
    void removeNetwork(const ISocketNetwork& network);
    std::shared_ptr<ISocketNetwork> getNetwork(int id) const;

    void Loop();
    bool Poll();

    std::map<int, std::shared_ptr<ISocketNetwork>> m_Networks;
    std::vector<std::shared_ptr<ISocketNetwork>> m_NetworkHepler;
    NetCommandList m_CommandList;
    std::once_flag m_started;
    std::thread m_Thread;
};

}  // namespace vorn
