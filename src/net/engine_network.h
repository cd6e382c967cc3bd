// The main thread's proxy of one connection. It turns calls into commands for the socket thread, and passes
// that thread's events on to a handler.
#pragma once

#include "base/ref.h"
#include "net/net_parser.h"

namespace vorn {

class IEngineNetwork : public Object {
public:
    virtual int GetId() const = 0;
    virtual void Send(std::unique_ptr<INetMessage> data) = 0;
    virtual void Shutdown() = 0;
    virtual void CloseRecv() = 0;
    virtual void SetNetworkEncryptCipher(std::uint8_t cipher) = 0;
    virtual void DropSend(bool drop) = 0;

    virtual void OnConnected() = 0;
    virtual void OnConnectFailed() = 0;
    virtual void OnDisconnected() = 0;
    virtual void OnDataReceived(const INetMessage& data) = 0;

    static void Describe(Class<IEngineNetwork>& type);
};

// For an Object to implement.
class IEngineNetworkHandler {
public:
    virtual void OnConnected(IEngineNetwork& stream) = 0;
    virtual void OnConnectFailed(IEngineNetwork& stream) = 0;
    virtual void OnDisconnected(IEngineNetwork& stream) = 0;
    virtual void OnDataReceived(IEngineNetwork& stream, const INetMessage& data) = 0;

protected:
    virtual ~IEngineNetworkHandler() = default;
};

class EngineNetwork final : public IEngineNetwork {
public:
    // Starts the connect.
    EngineNetwork(int id, std::string ip, std::uint16_t port, IEngineNetworkHandler& handler,
                  std::unique_ptr<INetParser> parser);

    int GetId() const override { return m_id; }
    // Dropped before the connect, after the shutdown and while DropSend is on.
    void Send(std::unique_ptr<INetMessage> data) override;
    void Shutdown() override;
    void CloseRecv() override;
    // Frames travel as they are.
    void SetNetworkEncryptCipher(std::uint8_t) override {}
    void DropSend(bool drop) override { m_DropSend = drop; }

    void OnConnected() override;
    void OnConnectFailed() override;
    void OnDisconnected() override;
    void OnDataReceived(const INetMessage& data) override;

    // These unregister it: the one only when both directions are closed.
    void TryDestroy();
    void Destroy();

private:
    const int m_id;
    const std::string m_ip;
    const std::uint16_t m_port;
    const Ref<IEngineNetworkHandler> m_Handler;
    bool m_Connected = false;
    bool m_RecvClosed = false;
    bool m_SendClosed = false;
    bool m_DropSend = false;
};

}  // namespace vorn
