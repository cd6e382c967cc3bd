// The launched framework, and a server for it to connect to. Scripts find the network manager in the global
// `net`.
#pragma once

#include "support/game_world.h"
#include "support/tcp_peer.h"

namespace vorn {

class NetworkWorld : public GameWorld {
public:
    NetworkWorld();

    // Has the scripts connect to the listener, and steps until they have been told.
    TcpPeer Connect() const;
    // Steps until the Lua expression is true.
    void Await(std::string_view condition) const;

    TcpListener listener;
};

}  // namespace vorn
