/*
 * Plays the server's side of a TCP connection with blocking socket calls. The listener binds a
 * loopback port that the system picks, and hands out each accepted connection as a peer that owns
 * its descriptor. Results of the socket calls pass through Checked, so a failure or a timeout
 * reaches the test as an exception.
 */
#include "support/tcp_peer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>

#include "base/error.h"
#include "codec/little_endian.h"

namespace vorn {
namespace {

template <class Result>
Result Checked(Result result) {
    if (result < 0) throw Error("the test peer failed: {}", std::generic_category().message(errno));
    return result;
}

void SetOption(const FileDescriptor& socket, int level, int name, const auto& value) {
    Checked(setsockopt(socket.Get(), level, name, &value, sizeof value));
}

}  // namespace

std::string Frame(std::string_view body) {
    // On a little-endian machine htonl swaps the length, so that writing it out little-endian
    // gives big-endian bytes: 5 becomes 00 00 00 05.
    return std::string(LittleEndian(htonl(body.size()))).append(body);
}

void TcpPeer::Send(std::string_view bytes) const {
    while (!bytes.empty()) {
        // A call may take only part of the bytes, and the loop goes on with the rest. MSG_NOSIGNAL
        // makes a closed connection an error here, where a SIGPIPE would end the whole test
        // process.
        bytes.remove_prefix(Checked(send(m_socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL)));
    }
}

std::string TcpPeer::Receive(std::size_t count) const {
    std::string bytes(count, '\0');
    // Cut to what came, so a connection that was closed before any byte gives an empty string.
    bytes.resize(Checked(recv(m_socket.Get(), bytes.data(), count, MSG_WAITALL)));
    return bytes;
}

void TcpPeer::ShutSending() const {
    Checked(shutdown(m_socket.Get(), SHUT_WR));
}

void TcpPeer::Reset() {
    // Lingering for zero seconds makes the close send a reset in place of an orderly end.
    SetOption(m_socket, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    m_socket = FileDescriptor();
}

TcpListener::TcpListener(int backlog) : m_socket(Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))) {
    // Accepted sockets inherit these.
    SetOption(m_socket, SOL_SOCKET, SO_RCVTIMEO, timeval{30, 0});
    SetOption(m_socket, SOL_SOCKET, SO_SNDTIMEO, timeval{30, 0});
    SetOption(m_socket, IPPROTO_TCP, TCP_NODELAY, 1);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    Checked(bind(m_socket.Get(), reinterpret_cast<sockaddr*>(&address), size));
    Checked(listen(m_socket.Get(), backlog));
    // The port was bound as 0, so the one that the system chose has to be asked for.
    Checked(getsockname(m_socket.Get(), reinterpret_cast<sockaddr*>(&address), &size));
    m_port = ntohs(address.sin_port);
}

TcpPeer TcpListener::Accept() const {
    return TcpPeer(FileDescriptor(Checked(accept4(m_socket.Get(), nullptr, nullptr, SOCK_CLOEXEC))));
}

}  // namespace vorn
