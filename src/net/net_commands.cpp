/*
 * Apart from CreateTcpSocket, which makes its connection, these look the id up when they run, not
 * when posted.
 */
#include "net/net_commands.h"

#include "base/log.h"
#include "net/tcp_network.h"

namespace vorn {

void CreateTcpSocket::Execute() {
    const auto network = std::make_shared<TcpNetwork>(m_id, std::move(m_parser));
    // Registered before connecting, because a failed Connect removes the network again; the other
    // order would leave a dead entry.
    SocketManager::AddNetwork(network);
    network->Connect(m_ip, m_port);
}

void SendSocket::Execute() {
    if (const auto network = Network()) network->SendSocket(*n_message);
}

void OnConnectFail::Execute() {
    const auto proxy = Proxy();
    Log::Info("OnConnectFail - {} m_id - {}", proxy ? proxy->GetType().Name() : "", m_id);
    if (proxy) proxy->OnConnectFailed();
}

void OnDataReceived::Execute() {
    if (const auto proxy = Proxy()) proxy->OnDataReceived(*m_data);
}

}  // namespace vorn
