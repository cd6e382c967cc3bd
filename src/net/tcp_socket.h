// A connected IPv4 TCP socket that never blocks and never raises SIGPIPE. Failures throw.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "base/files.h"

namespace vorn {

class TcpSocket {
public:
    struct Readiness {
        bool readable = false;
        bool writable = false;
        bool failed = false;
    };

    // Blocks, for the look-up of a host name and the connect together, no longer than the time-out.
    TcpSocket(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout);

    // A socket that has failed or been closed is ready for both, so that the next call finds out.
    Readiness Poll() const;
    int Available() const;

    // Nothing when no byte is waiting, and 0 once the peer has closed its sending side.
    std::optional<int> Receive(std::span<char> room);
    // How many of the bytes it took, which may be none.
    int Send(std::string_view bytes);

    void ShutReceiving();
    void ShutSending();

private:
    FileDescriptor m_descriptor;
};

}  // namespace vorn
