/*
 * Creates and registers connections on the main thread, and ties the life of the socket thread to
 * IsRunning.
 */
#include "net/engine_network_manager.h"

#include "base/immortal.h"
#include "net/socket_manager.h"

namespace vorn {

EngineNetworkManager& EngineNetworkManager::Inst() {
    return Global<EngineNetworkManager>();
}

void EngineNetworkManager::Initlize() {
    if (IsRunning) SocketManager::Inst().Start();
}

void EngineNetworkManager::Destory() {
    // Nothing here sets it back, so a later Initlize starts no thread.
    IsRunning = false;
    SocketManager::Inst().Join();
}

Ref<IEngineNetwork> EngineNetworkManager::CreateTcpConnect(std::string ip, std::uint16_t port,
                                                           IEngineNetworkHandler& handler,
                                                           std::unique_ptr<INetParser> parser) {
    // The constructor queues the connect before AddWork registers the proxy. Its events still find
    // it, because they wait in the command list until Loop runs on this same thread.
    const auto network = New<EngineNetwork>(GenerateId(), std::move(ip), port, handler, std::move(parser));
    AddWork(*network);
    return network;
}

Ref<IEngineNetwork> EngineNetworkManager::GetNetworkById(int id) const {
    const auto found = m_EngineNetworks.find(id);
    return found == m_EngineNetworks.end() ? nullptr : found->second;
}

}  // namespace vorn
