// A game server's end of TCP connections, on loopback. Its calls block, and throw after half a minute.
#pragma once

#include <string>

#include "base/files.h"

namespace vorn {

// The body behind its length, big-endian.
std::string Frame(std::string_view body);

class TcpPeer {
public:
    explicit TcpPeer(FileDescriptor socket) : m_socket(std::move(socket)) {}

    void Send(std::string_view bytes) const;
    // Fewer only when the other side has closed.
    std::string Receive(std::size_t count) const;

    void ShutSending() const;
    void Reset();

private:
    FileDescriptor m_socket;
};

class TcpListener {
public:
    // One connection more than the backlog may wait to be accepted; further ones get no answer.
    explicit TcpListener(int backlog = 16);

    int Port() const { return m_port; }
    TcpPeer Accept() const;

private:
    FileDescriptor m_socket;
    int m_port;
};

}  // namespace vorn
