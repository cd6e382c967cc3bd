// The commands that cross between the main thread and the socket thread. Each names a connection by its id,
// and does nothing when that connection is gone.
#pragma once

#include "net/engine_network_manager.h"
#include "net/socket_manager.h"

namespace vorn {

class ConnectionCommand : public INetCommand {
public:
    explicit ConnectionCommand(int id) : m_id(id) {}

protected:
    // The connection's two halves, each for its own thread.
    std::shared_ptr<ISocketNetwork> Network() const { return SocketManager::GetNetwork(m_id); }
    Ref<IEngineNetwork> Proxy() const { return EngineNetworkManager::Inst().GetNetworkById(m_id); }

    const int m_id;
};

// From the main thread to the socket thread.

class CreateTcpSocket final : public ConnectionCommand {
public:
    CreateTcpSocket(int id, std::string ip, std::uint16_t port, std::unique_ptr<INetParser> parser)
        : ConnectionCommand(id), m_ip(std::move(ip)), m_port(port), m_parser(std::move(parser)) {}

    void Execute() override;

private:
    const std::string m_ip;
    const std::uint16_t m_port;
    std::unique_ptr<INetParser> m_parser;
};

class SendSocket final : public ConnectionCommand {
public:
    SendSocket(int id, std::unique_ptr<INetMessage> message)
        : ConnectionCommand(id), n_message(std::move(message)) {}

    void Execute() override;

private:
    const std::unique_ptr<INetMessage> n_message;
};

template <void (ISocketNetwork::*Operation)()>
class SocketOperation final : public ConnectionCommand {
public:
    using ConnectionCommand::ConnectionCommand;

    void Execute() override {
        if (const auto network = Network()) ((*network).*Operation)();
    }
};

using ShutdownSocket = SocketOperation<&ISocketNetwork::ShutdownSocket>;
using CloseRecvSocket = SocketOperation<&ISocketNetwork::CloseRecvSocket>;

// From the socket thread to the main thread.

template <void (IEngineNetwork::*Operation)()>
class ProxyOperation final : public ConnectionCommand {
public:
    using ConnectionCommand::ConnectionCommand;

    void Execute() override {
        if (const auto proxy = Proxy()) ((*proxy).*Operation)();
    }
};

using OnConnected = ProxyOperation<&IEngineNetwork::OnConnected>;
using OnDisconncted = ProxyOperation<&IEngineNetwork::OnDisconnected>;

class OnConnectFail final : public ConnectionCommand {
public:
    using ConnectionCommand::ConnectionCommand;

    void Execute() override;
};

class OnDataReceived final : public ConnectionCommand {
public:
    OnDataReceived(int id, std::unique_ptr<INetMessage> data)
        : ConnectionCommand(id), m_data(std::move(data)) {}

    void Execute() override;

private:
    const std::unique_ptr<INetMessage> m_data;
};

}  // namespace vorn
