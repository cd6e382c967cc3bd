/*
 * Accepts TCP connections on loopback and returns the bytes each client sends, with one detached
 * thread per client. The constructor already binds and listens, so the port is known before Run
 * starts its endless loop.
 */
#include "serve/echo_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

#include "base/error.h"

namespace vorn {
namespace {

void Enable(const FileDescriptor& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.Get(), level, option, &on, sizeof on);
}

// Takes the descriptor by value, so the connection closes when the thread's function returns.
void Echo(FileDescriptor client) {
    Enable(client, IPPROTO_TCP, TCP_NODELAY);
    char bytes[64 << 10];
    while (true) {
        const ssize_t count = recv(client.Get(), bytes, sizeof bytes, 0);
        // A count of 0 means that the client has closed. MSG_NOSIGNAL turns a write to a closed
        // connection into an error here; SIGPIPE would by default end the whole server.
        if (count <= 0 || send(client.Get(), bytes, count, MSG_NOSIGNAL) != count) return;
    }
}

}  // namespace

EchoServer::EchoServer(int port) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    Enable(m_socket, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    // getsockname overwrites the address with the bound one, which reveals the port chosen when 0
    // was asked for.
    if (bind(m_socket.Get(), generic, length) != 0 || listen(m_socket.Get(), SOMAXCONN) != 0 ||
        getsockname(m_socket.Get(), generic, &length) != 0) {
        throw Error("cannot listen on port {}: {}", port, std::generic_category().message(errno));
    }
    m_port = ntohs(address.sin_port);
}

void EchoServer::Run() const {
    using namespace std::chrono_literals;
    while (true) {
        if (FileDescriptor client{accept(m_socket.Get(), nullptr, nullptr)}) {
            std::thread(Echo, std::move(client)).detach();
        } else {
            // Out of descriptors, most likely, until a client leaves.
            std::this_thread::sleep_for(100ms);
        }
    }
}

}  // namespace vorn
