#include "net/tcp_network.h"

#include <arpa/inet.h>

#include "base/error.h"
#include "base/log.h"
#include "net/net_commands.h"

namespace vorn {
namespace {

constexpr std::chrono::milliseconds kConnectTimeout(2000);
constexpr std::size_t kMaxBacklog = 32 << 20;
// The receive buffer keeps a byte free.
constexpr std::int64_t kLargestFrame = NetBuffer::MAX_BUFFER_SIZE - 1;

}  // namespace

template <class Command, class... Values>
void TcpNetwork::Post(Values&&... values) const {
    EngineNetworkManager::Inst().AddCommand(std::make_unique<Command>(m_id, std::forward<Values>(values)...));
}

void TcpNetwork::Connect(const std::string& ip, std::uint16_t port) {
    // At quit the main thread waits for this one, and must not sit through a row of connects.
    if (!EngineNetworkManager::Inst().IsRunning) return Fail();
    try {
        m_Socket.emplace(ip, port, kConnectTimeout);
    } catch (const std::exception&) {
        Fail();
    }
}

void TcpNetwork::Destroy() {
    SocketManager::RemoveNetWork(*this);
    m_Socket.reset();
}

void TcpNetwork::SendSocket(const INetMessage& data) {
    if (!m_Connected || m_SendClosed) return;
    std::unique_ptr<NetBuffer> frame = NetBuffer::CreateBuffer();
    frame->WriteUInt(htonl(data.GetLen()));
    if (frame->Write(data.GetBody(), data.GetLen()) == data.GetLen()) {
        m_SendList.push_back(std::move(frame));
    } else {
        NetBuffer::ReleaseBuffer(std::move(frame));
    }
}

void TcpNetwork::ShutdownSocket() {
    if (std::exchange(m_SendClosed, true)) return;
    ShutSendingWhenDrained();
}

void TcpNetwork::CloseRecvSocket() {
    if (std::exchange(m_RecvClosed, true)) return;
    m_Socket->ShutReceiving();
    DestroyWhenFinished();
}

bool TcpNetwork::Poll() {
    bool progressed = false;
    try {
        const TcpSocket::Readiness socket = m_Socket->Poll();
        if (NeedCheckRead() && socket.readable) {
            Read();
            progressed = true;
        }
        if (NeedCheckWrite() && socket.writable) {
            Write();
            progressed = true;
        }
        if (!m_Connected && socket.failed) Fail();
    } catch (const std::exception&) {
        Fail();
    }
    return progressed;
}

bool TcpNetwork::NeedCheckRead() {
    if (!m_Connected || m_RecvClosed || IsAheadOfMainThread()) return false;
    if (m_ReceBuffer.writeableBytes() == 0) m_ReceBuffer.optimizeAndResize(1);
    return m_ReceBuffer.writeableBytes() > 0 || exResvDiscardSize > 0;
}

// A peer that sends faster than the scripts handle its frames would fill the memory. Not reading holds it
// back.
bool TcpNetwork::IsAheadOfMainThread() {
    const unsigned batch = EngineNetworkManager::Inst().BatchNumber();
    if (std::exchange(m_backlogBatch, batch) != batch) m_backlog = 0;
    return m_backlog > kMaxBacklog;
}

void TcpNetwork::Read() {
    const int shortfall = m_Socket->Available() - m_ReceBuffer.writeableBytes();
    if (shortfall > 0) m_ReceBuffer.optimizeAndResize(shortfall);
    if (m_ReceBuffer.writeableBytes() == 0) DiscardOversizeFrame();
    if (m_RecvClosed || m_ReceBuffer.writeableBytes() == 0) return;

    m_ReceBuffer.moveWriteIndex(Receive(m_ReceBuffer.writeIndex(), m_ReceBuffer.writeableBytes()));
    PostFrames();
    ReportOversizeFrame();
}

// Once for each frame, as soon as its length is known: a frame that can never fit is read to its end, which
// may take long.
void TcpNetwork::ReportOversizeFrame() {
    const std::int64_t frame = std::int64_t{m_ReceBuffer.DataLength()} + exResvDiscardSize;
    if (m_oversizeReported || frame <= kLargestFrame) return;
    m_oversizeReported = true;
    Log::Error("网络包过大 无法处理，丢弃.. (a body of {} bytes; at most {} are taken)",
               frame - DefaultParser::HDR_SIZE, kLargestFrame - DefaultParser::HDR_SIZE);
}

// The start of the frame fills the buffer, and the rest of it is read over that.
void TcpNetwork::DiscardOversizeFrame() {
    exResvDiscardSize -=
        Receive(m_ReceBuffer.Offset(), std::min(exResvDiscardSize, m_ReceBuffer.DataLength()));
    if (exResvDiscardSize > 0) return;
    m_ReceBuffer.CleanUp();
    m_oversizeReported = false;
}

// Into that part of the receive buffer. Gives the number of bytes, and deals with the peer's close.
int TcpNetwork::Receive(int offset, int size) {
    const std::optional<int> count = m_Socket->Receive(m_ReceBuffer.Data().subspan(offset, size));
    if (count == 0) {
        Post<OnDisconncted>();
        CloseRecvSocket();
    }
    return count.value_or(0);
}

void TcpNetwork::PostFrames() {
    while (std::optional<INetParser::Messages> messages = m_Parser->Parse(m_ReceBuffer, &exResvDiscardSize)) {
        if (messages->empty()) return;
        for (std::unique_ptr<INetMessage>& message : *messages) {
            m_backlog += sizeof(OnDataReceived) + sizeof(NetMessage) + message->GetBody().size();
            Post<OnDataReceived>(std::move(message));
        }
    }
    throw Error("the peer does not follow the frame format");
}

void TcpNetwork::Write() {
    if (!std::exchange(m_Connected, true)) return Post<OnConnected>();
    for (; !m_SendList.empty(); m_SendList.pop_front()) {
        NetBuffer& frame = *m_SendList.front();
        frame.Skip(m_Socket->Send(frame.Readable()));
        if (frame.DataLength() > 0) return;
        NetBuffer::ReleaseBuffer(std::move(m_SendList.front()));
    }
    ShutSendingWhenDrained();
}

void TcpNetwork::ShutSendingWhenDrained() {
    if (m_SendClosed && m_SendList.empty()) m_Socket->ShutSending();
    DestroyWhenFinished();
}

void TcpNetwork::DestroyWhenFinished() {
    if (m_RecvClosed && m_SendClosed && m_SendList.empty()) Destroy();
}

void TcpNetwork::Fail() {
    if (m_Connected) {
        Post<OnDisconncted>();
    } else {
        Post<OnConnectFail>();
    }
    Destroy();
}

}  // namespace vorn
