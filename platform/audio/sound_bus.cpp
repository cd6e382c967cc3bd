/*
 * Keeps all buses in one global map, by their path after the root. Nothing here removes a bus, and
 * parents are plain pointers into the map, so its values must stay where they are.
 */
#include "audio/sound_bus.h"

#include "base/immortal.h"
#include "base/text.h"

namespace vorn {
namespace {

struct Buses {
    TextMap<SoundBus> byName{{"", SoundBus("", nullptr)}};
};

}  // namespace

// "Effects/UI" first gives "Effects" inside the root, then "Effects/UI" inside that. An empty name
// gives the root.
SoundBus& SoundBus::Named(std::string_view name) {
    TextMap<SoundBus>& buses = Global<Buses>().byName;
    SoundBus* bus = &buses.at("");
    for (std::size_t end = 0; end < name.size();) {
        end = name.find('/', end + 1);
        const std::string outer(name.substr(0, end));
        bus = &buses.try_emplace(outer, outer, bus).first->second;
    }
    return *bus;
}

SoundBus* SoundBus::Find(std::string_view path) {
    if (!path.starts_with(kRoot)) return nullptr;
    TextMap<SoundBus>& buses = Global<Buses>().byName;
    const auto found = buses.find(path.substr(kRoot.size()));
    return found == buses.end() ? nullptr : &found->second;
}

bool SoundBus::IsWithin(const SoundBus& other) const {
    const SoundBus* bus = this;
    while (bus && bus != &other) bus = bus->m_parent;
    return bus != nullptr;
}

// The root counts too: 0.5 inside 0.5 under a root at 1 gives 0.25.
float SoundBus::FinalVolume() const {
    float volume = 1;
    for (const SoundBus* bus = this; bus; bus = bus->m_parent) volume *= bus->m_volume;
    return volume;
}

}  // namespace vorn
