/*
 * Walks the list getifaddrs returns, keeps its link-layer entries and copies out each one's name
 * and raw address.
 */
#include "host/network_interface.h"

#include <ifaddrs.h>
#include <netpacket/packet.h>

#include "base/scope_exit.h"

namespace vorn {
namespace {

std::string HardwareAddressIn(const sockaddr& address) {
    const auto& link = reinterpret_cast<const sockaddr_ll&>(address);
    // The kernel's length can exceed the eight bytes that sll_addr holds, so the copy stops at the
    // array's end.
    std::string bytes(link.sll_addr,
                      link.sll_addr + std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr));
    if (bytes.find_first_not_of('\0') == std::string::npos) bytes.clear();
    return bytes;
}

}  // namespace

std::vector<NetworkInterface> NetworkInterface::All() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const ScopeExit release([&] { freeifaddrs(first); });

    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface also has entries for its IP addresses, and ifa_addr may be null.
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_PACKET) {
            interfaces.push_back({entry->ifa_name, HardwareAddressIn(*entry->ifa_addr)});
        }
    }
    return interfaces;
}

}  // namespace vorn
