/*
 * Opens an IPv4 connection within one deadline and then moves bytes without waiting. The
 * constructor resolves the host and tries its addresses in turn until one connects; the look-up
 * and the attempts share one deadline, so time spent on one is gone for the next. The other
 * methods are single system calls on the descriptor that it keeps. Checked turns their errors into
 * exceptions, but "would block" is an ordinary answer.
 */
#include "net/tcp_socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "base/error.h"
#include "base/scope_exit.h"

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;
using Addresses = std::vector<in_addr>;

template <class Result>
Result Checked(Result result, const char* verb) {
    // Reads errno, so the call's result must come here directly, before another call can overwrite
    // it.
    if (result < 0) throw Error("cannot {} a socket: {}", verb, std::generic_category().message(errno));
    return result;
}

Addresses LookUp(const std::string& host) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    // Without a socket type the list would repeat an address for each type, and each repeat would
    // be tried.
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {};
    const ScopeExit release([&] { freeaddrinfo(found); });

    Addresses addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        addresses.push_back(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr);
    }
    return addresses;
}

Addresses Resolve(const std::string& host, Clock::time_point deadline) {
    // c_str() would end at the zero, and a different, shorter name would be looked up.
    if (host.find('\0') != std::string::npos) return {};
    if (in_addr dotted{}; inet_pton(AF_INET, host.c_str(), &dotted) == 1) return {dotted};

    // A look-up cannot be cut short, so it gets a thread that is left to finish alone.
    std::packaged_task lookUp([host] { return LookUp(host); });
    // Taken before the task moves into its thread. Unlike a future of std::async, this one does
    // not wait in its destructor, so a late look-up cannot hold the caller past the deadline.
    std::future<Addresses> addresses = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    return addresses.wait_until(deadline) == std::future_status::ready ? addresses.get() : Addresses();
}

int MillisecondsUntil(Clock::time_point deadline) {
    // Rounds up, so 0.4 ms left still waits 1 ms. A deadline gone by gives 0, since poll takes a
    // negative number as no limit.
    return std::max<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count(), 0);
}

bool Connect(int descriptor, in_addr address, std::uint16_t port, Clock::time_point deadline) {
    const sockaddr_in peer{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = address, .sin_zero = {}};
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) return true;
    if (errno != EINPROGRESS) return false;
    pollfd attempt{descriptor, POLLOUT, 0};
    // The macro evaluates the whole call again after a signal, so the remaining time is worked out
    // afresh. A time-out gives 0, and a refused connection shows as POLLERR.
    return TEMP_FAILURE_RETRY(poll(&attempt, 1, MillisecondsUntil(deadline))) == 1 &&
           !(attempt.revents & POLLERR);
}

}  // namespace

TcpSocket::TcpSocket(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    for (const in_addr address : Resolve(host, deadline)) {
        m_descriptor = FileDescriptor(
            Checked(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP), "create"));
        if (Connect(m_descriptor.Get(), address, port, deadline)) return;
    }
    // An empty address list, from a failed or late look-up, ends here too.
    throw Error("cannot connect to {}:{}", host, port);
}

TcpSocket::Readiness TcpSocket::Poll() const {
    pollfd state{m_descriptor.Get(), POLLIN | POLLOUT, 0};
    Checked(TEMP_FAILURE_RETRY(poll(&state, 1, 0)), "poll");
    const auto any = [&](int events) { return (state.revents & events) != 0; };
    return {.readable = any(POLLIN | POLLHUP), .writable = any(POLLOUT | POLLHUP), .failed = any(POLLERR)};
}

int TcpSocket::Available() const {
    int count = 0;
    Checked(ioctl(m_descriptor.Get(), FIONREAD, &count), "query");
    return count;
}

// The room must not be empty: recv would return 0 for it, which reads as the peer's close.
std::optional<int> TcpSocket::Receive(std::span<char> room) {
    const ssize_t count = recv(m_descriptor.Get(), room.data(), room.size(), 0);
    if (count < 0 && errno == EWOULDBLOCK) return std::nullopt;
    return static_cast<int>(Checked(count, "read"));
}

int TcpSocket::Send(std::string_view bytes) {
    const ssize_t count = send(m_descriptor.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return count < 0 && errno == EWOULDBLOCK ? 0 : static_cast<int>(Checked(count, "write"));
}

// These fail only on a connection that is over already.

void TcpSocket::ShutReceiving() {
    shutdown(m_descriptor.Get(), SHUT_RD);
}

void TcpSocket::ShutSending() {
    shutdown(m_descriptor.Get(), SHUT_WR);
}

}  // namespace vorn
