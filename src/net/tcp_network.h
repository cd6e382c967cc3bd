// One TCP connection on the socket thread. It writes queued frames, cuts what it reads into frames, and posts
// those and its events to the main thread. Each direction closes by itself, and it goes when both have.
#pragma once

#include <deque>

#include "net/net_parser.h"
#include "net/socket_manager.h"
#include "net/tcp_socket.h"

namespace vorn {

class TcpNetwork final : public ISocketNetwork {
public:
    TcpNetwork(int id, std::unique_ptr<INetParser> parser) : m_id(id), m_Parser(std::move(parser)) {}

    // Blocks for up to two seconds. A success is reported by the next poll.
    void Connect(const std::string& ip, std::uint16_t port);
    // Unregisters and closes, and posts nothing.
    void Destroy();

    int GetId() const override { return m_id; }
    // Dropped before the connect, after the shutdown, and when it is too large for a send buffer.
    void SendSocket(const INetMessage& data) override;
    // What is queued is written first.
    void ShutdownSocket() override;
    void CloseRecvSocket() override;
    bool Poll() override;

private:
    bool NeedCheckRead();
    bool NeedCheckWrite() const { return !m_Connected || !m_SendList.empty(); }
    bool IsAheadOfMainThread();

    void Read();
    void ReportOversizeFrame();
    void DiscardOversizeFrame();
    int Receive(int offset, int size);
    void PostFrames();
    void Write();
    void ShutSendingWhenDrained();
    void DestroyWhenFinished();
    void Fail();

    template <class Command, class... Values>
    void Post(Values&&... values) const;

    const int m_id;
    const std::unique_ptr<INetParser> m_Parser;
    std::optional<TcpSocket> m_Socket;
    bool m_Connected = false;
    bool m_RecvClosed = false;
    bool m_SendClosed = false;
    std::deque<std::unique_ptr<NetBuffer>> m_SendList;
    NetBuffer m_ReceBuffer{NetBuffer::DEFAULT_BUFFER_SIZE, NetBuffer::MAX_BUFFER_SIZE};
    int exResvDiscardSize = 0;  // what the frame at the head of the receive buffer still lacks
    bool m_oversizeReported = false;

    // The memory of the frames posted into the main thread's pending batch.
    std::size_t m_backlog = 0;
    unsigned m_backlogBatch = 0;
};

}  // namespace vorn
