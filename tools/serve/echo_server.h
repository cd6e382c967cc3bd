// A game server that sends every byte back, and so every frame. It listens on loopback.
#pragma once

#include "base/files.h"

namespace vorn {

class EchoServer {
public:
    // Port 0 picks a free one. Throws when it cannot listen.
    explicit EchoServer(int port);

    int Port() const { return m_port; }
    [[noreturn]] void Run() const;

private:
    FileDescriptor m_socket;
    int m_port;
};

}  // namespace vorn
