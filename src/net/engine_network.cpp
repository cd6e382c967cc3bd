/*
 * Queues a command for each action and tracks the two directions of the connection separately.
 * Shutdown closes the sending side and OnDisconnected the receiving side; whichever comes second
 * takes the proxy out of the manager.
 */
#include "net/engine_network.h"

#include "base/types/class.h"
#include "net/net_commands.h"

namespace vorn {

EngineNetwork::EngineNetwork(int id, std::string ip, std::uint16_t port, IEngineNetworkHandler& handler,
                             std::unique_ptr<INetParser> parser)
    : m_id(id), m_ip(std::move(ip)), m_port(port), m_Handler(handler) {
    // Only queues the connect. The outcome comes later, through OnConnected or OnConnectFailed.
    SocketManager::Inst().AddCommand(
        std::make_unique<CreateTcpSocket>(m_id, m_ip, m_port, std::move(parser)));
}

void EngineNetwork::Send(std::unique_ptr<INetMessage> data) {
    if (!m_Connected || m_SendClosed || m_DropSend) return;
    SocketManager::Inst().AddCommand(std::make_unique<SendSocket>(m_id, std::move(data)));
}

void EngineNetwork::Shutdown() {
    // A second call stops here, so the command is queued once.
    if (std::exchange(m_SendClosed, true)) return;
    SocketManager::Inst().AddCommand(std::make_unique<ShutdownSocket>(m_id));
    TryDestroy();
}

void EngineNetwork::CloseRecv() {
    if (m_RecvClosed) return;
    SocketManager::Inst().AddCommand(std::make_unique<CloseRecvSocket>(m_id));
    // Tells the handler at once, without waiting for the socket thread. It also sets the flag that
    // turns a repeated CloseRecv into a no-op.
    OnDisconnected();
}

void EngineNetwork::OnConnected() {
    m_Connected = true;
    m_Handler->OnConnected(*this);
}

void EngineNetwork::OnConnectFailed() {
    m_Handler->OnConnectFailed(*this);
}

void EngineNetwork::OnDisconnected() {
    // Set before the handler runs, so that a Shutdown called from there finds both sides closed
    // and unregisters the proxy.
    m_RecvClosed = true;
    m_Handler->OnDisconnected(*this);
    TryDestroy();
}

void EngineNetwork::OnDataReceived(const INetMessage& data) {
    m_Handler->OnDataReceived(*this, data);
}

void EngineNetwork::TryDestroy() {
    if (m_RecvClosed && m_SendClosed) Destroy();
}

void EngineNetwork::Destroy() {
    EngineNetworkManager::Inst().RemoveWork(*this);
}

// Scripts know a connection only by its id.
void IEngineNetwork::Describe(Class<IEngineNetwork>&) {}

const Described<IEngineNetwork> kIEngineNetwork("IEngineNetwork");
const Described<EngineNetwork> kEngineNetwork("EngineNetwork");

}  // namespace vorn
