// The main thread's half of the network: connection ids, the proxies whose events can still arrive, and the
// list through which the socket thread posts those events.
#pragma once

#include <unordered_map>

#include "base/delegate.h"
#include "net/engine_network.h"
#include "net/net_command_list.h"

namespace vorn {

class EngineNetworkManager {
public:
    using IsBusyHandler = Delegate<bool(), "EngineNetworkManager.IsBusyHandler">;

    static EngineNetworkManager& Inst();

    // These start the socket thread and end it for good. Connections are not closed.
    void Initlize();
    void Destory();

    Ref<IEngineNetwork> CreateTcpConnect(std::string ip, std::uint16_t port, IEngineNetworkHandler& handler,
                                         std::unique_ptr<INetParser> parser);
    int GenerateId() { return m_NextId++; }

    void AddWork(IEngineNetwork& network) { m_EngineNetworks[network.GetId()] = network; }
    void RemoveWork(const IEngineNetwork& network) { m_EngineNetworks.erase(network.GetId()); }
    Ref<IEngineNetwork> GetNetworkById(int id) const;
    Ref<IEngineNetwork> GetWork(int id) const { return GetNetworkById(id); }

    // Runs the events that have been posted.
    void Loop() { m_CommandList.Execute(); }

    void SetBusyHandler(IsBusyHandler handler) { m_busyHandler = std::move(handler); }
    bool IsBusy(bool /*isCatchingUp*/) const { return m_busyHandler(); }

    // All that the socket thread may use.
    void AddCommand(std::unique_ptr<INetCommand> command) { m_CommandList.AddCommand(std::move(command)); }
    unsigned BatchNumber() const { return m_CommandList.BatchNumber(); }
    std::atomic<bool> IsRunning = true;

private:
    std::unordered_map<int, Ref<IEngineNetwork>> m_EngineNetworks;
    NetCommandList m_CommandList;
    IsBusyHandler m_busyHandler;
    int m_NextId = 1;
};

}  // namespace vorn
