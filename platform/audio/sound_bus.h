// A group of sounds with one volume. Paths nest: "bus:/Effects/UI" is inside "bus:/Effects", and every bus is
// inside "bus:/". A bus keeps its volume while banks come and go.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

class SoundBus {
public:
    static constexpr std::string_view kRoot = "bus:/";

    SoundBus(std::string name, const SoundBus* parent) : m_name(std::move(name)), m_parent(parent) {}

    // By the path after the root. It is made on first use, with the buses that it is inside.
    static SoundBus& Named(std::string_view name);
    // By the whole path; null when no bank has ever named it.
    static SoundBus* Find(std::string_view path);

    const std::string& Name() const { return m_name; }
    // True of the bus itself too.
    bool IsWithin(const SoundBus& other) const;

    void SetVolume(float volume) { m_volume = volume > 0 ? volume : 0; }
    // Its volume times that of each bus that it is inside.
    float FinalVolume() const;

private:
    std::string m_name;
    const SoundBus* m_parent;
    float m_volume = 1;
};

}  // namespace vorn
