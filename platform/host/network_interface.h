// The machine's network interfaces.
#pragma once

#include <string>
#include <vector>

namespace vorn {

struct NetworkInterface {
    // In the system's order; none when it does not tell.
    static std::vector<NetworkInterface> All();

    std::string description;
    // Raw bytes, and empty for an interface that has none, such as the loopback.
    std::string hardwareAddress;
};

}  // namespace vorn
