/*
 * One thread alternates between running posted commands and polling the connections until
 * EngineNetworkManager stops running. The connection map has no lock, so adding, finding and
 * removing belong on that thread; others go through AddCommand.
 */
#include "net/socket_manager.h"

#include "base/immortal.h"
#include "base/log.h"
#include "net/engine_network_manager.h"

namespace vorn {
namespace {

constexpr std::chrono::milliseconds kIdleSleep(20);

}  // namespace

SocketManager& SocketManager::Inst() {
    return Global<SocketManager>();
}

void SocketManager::Start() {
    std::call_once(m_started, [this] { m_Thread = std::thread(&SocketManager::Loop, this); });
}

void SocketManager::Join() {
    if (m_Thread.joinable()) m_Thread.join();
}

void SocketManager::addNetwork(std::shared_ptr<ISocketNetwork> network) {
    const int id = network->GetId();
    m_Networks[id] = std::move(network);
}

void SocketManager::removeNetwork(const ISocketNetwork& network) {
    m_Networks.erase(network.GetId());
}

std::shared_ptr<ISocketNetwork> SocketManager::getNetwork(int id) const {
    const auto found = m_Networks.find(id);
    return found == m_Networks.end() ? nullptr : found->second;
}

void SocketManager::Loop() {
    while (EngineNetworkManager::Inst().IsRunning) {
        try {
            m_CommandList.Execute();
            // Sleeps only when no connection made progress; a command posted meanwhile can wait
            // about 20 ms.
            if (!Poll()) std::this_thread::sleep_for(kIdleSleep);
        } catch (const std::exception& exception) {
            Log::Error(exception.what());
        }
    }
}

bool SocketManager::Poll() {
    m_NetworkHepler.clear();
    // The copies keep a connection alive, and this loop's iterators valid, when it removes itself
    // from m_Networks during its own Poll.
    for (const auto& [id, network] : m_Networks) m_NetworkHepler.push_back(network);
    bool progressed = false;
    for (const auto& network : m_NetworkHepler) progressed |= network->Poll();
    return progressed;
}

}  // namespace vorn
