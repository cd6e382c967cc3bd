#include "audio/sound_bank.h"

#include <nlohmann/json.hpp>

#include "audio/sound_decoder.h"
#include "base/error.h"
#include "base/files.h"

namespace vorn {
namespace {

using Json = nlohmann::json;

// Puts the place in front of whatever the work throws.
template <class Work>
auto At(std::string_view place, const Work& work) {
    try {
        return work();
    } catch (const std::exception& exception) {
        throw Error("{}: {}", place, exception.what());
    }
}

template <class Visitor>
void ForEachMember(const Json& object, const Visitor& visit) {
    if (!object.is_object()) throw Error("an object is expected");
    for (const auto& member : object.items()) At(member.key(), [&] { visit(member.key(), member.value()); });
}

float Amount(const Json& value) {
    constexpr double kLargest = 1e6;
    if (!value.is_number() || value < 0 || value > kLargest) throw Error("a number of 0 or more is expected");
    return value.get<float>();
}

SoundEvent ParseEvent(const Json& json, SoundBank& bank) {
    SoundEvent event{.bank = &bank, .bus = &SoundBus::Named("")};
    ForEachMember(json, [&](const std::string& key, const Json& value) {
        // clang-format off
        if (key == "sound") value.get_to(event.sound);
        else if (key == "bus") event.bus = &SoundBus::Named(value.get<std::string>());
        else if (key == "volume") event.volume = Amount(value);
        else if (key == "loop") value.get_to(event.loop);
        else if (key == "fadeOut") event.fadeOut = Amount(value);
        else if (key == "spatial") value.get_to(event.spatial);
        else if (key == "minDistance") event.minDistance = Amount(value);
        else if (key == "maxDistance") event.maxDistance = Amount(value);
        else throw Error("an event has no such key");
        // clang-format on
    });
    if (event.sound.empty()) throw Error("\"sound\" is missing");
    return event;
}

}  // namespace

SoundBank::SoundBank(std::string name, FileReader read) : m_name(std::move(name)), m_read(std::move(read)) {
    const std::string file = m_name + ".bank";
    At(file, [&] { Parse(Read(file)); });
}

const SoundEvent* SoundBank::FindEvent(std::string_view path) const {
    const auto found = m_events.find(path);
    return found == m_events.end() ? nullptr : &found->second;
}

std::shared_ptr<const std::string> SoundBank::Samples(const std::string& sound) {
    if (const auto found = m_samples.find(sound); found != m_samples.end()) return found->second;
    return At(fmt::format("{}.bank: {}", m_name, sound), [&] {
        auto file = std::make_shared<const std::string>(Read(sound));
        const SoundDecoder check(file);
        return m_samples[sound] = std::move(file);
    });
}

void SoundBank::LoadSamples() {
    for (const auto& [path, event] : m_events) Samples(event.sound);
}

std::string SoundBank::Read(const std::string& file) const {
    if (!IsContainedPath(file)) throw Error("it is outside the folder of the banks");
    std::optional<std::string> bytes = m_read(file);
    if (!bytes) throw Error("there is no such file");
    return std::move(*bytes);
}

void SoundBank::Parse(const std::string& text) {
    ForEachMember(Json::parse(text), [&](const std::string& key, const Json& value) {
        if (key == "buses") {
            for (const std::string& name : value.get<std::vector<std::string>>()) SoundBus::Named(name);
        } else if (key == "events") {
            ForEachMember(value, [&](const std::string& name, const Json& event) {
                m_events.emplace("event:/" + name, ParseEvent(event, *this));
            });
        } else {
            throw Error("a bank has no such key");
        }
    });
}

}  // namespace vorn
