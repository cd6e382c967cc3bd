/*
 * Turns a bank's JSON into events and buses, and hands out the sound files that the events name.
 * The constructor parses the whole bank, while a sound file is read when it is first asked for, or
 * by LoadSamples for all events together, and is then kept. Both kinds of file go through Read,
 * which checks the path and turns a missing file into an error.
 */
#include "audio/sound_bank.h"

#include "audio/sound_decoder.h"
#include "base/files.h"
#include "base/types/class.h"
#include "content/json_reader.h"

namespace vorn {
namespace {

SoundEvent ReadEvent(const Json& json, SoundBank& bank) {
    SoundEvent event = JsonReader(nullptr).Read<SoundEvent>(json);
    // Refuses an empty name as well as one left out, since the event would have nothing to play.
    if (event.sound.empty()) throw Error("\"sound\" is missing");
    // The description does not cover this field, so it is set by hand. A bank cannot be copied, so
    // the address holds for as long as the bank lives.
    event.bank = &bank;
    return event;
}

}  // namespace

SoundBank::SoundBank(std::string name, FileReader read) : m_name(std::move(name)), m_read(std::move(read)) {
    const std::string file = m_name + ".bank";
    Naming(file, [&] { Parse(Read(file)); });
}

const SoundEvent* SoundBank::FindEvent(std::string_view path) const {
    const auto found = m_events.find(path);
    return found == m_events.end() ? nullptr : &found->second;
}

// The pointer is shared, so a caller that holds it keeps the bytes even after the bank has gone.
std::shared_ptr<const std::string> SoundBank::Samples(const std::string& sound) {
    if (const auto found = m_samples.find(sound); found != m_samples.end()) return found->second;
    return Naming(fmt::format("{}.bank: {}", m_name, sound), [&] {
        auto file = std::make_shared<const std::string>(Read(sound));
        // Made only for its constructor, which throws on a file that it cannot decode. The file is
        // stored after that, so a bad one is not kept and the next call reads it again.
        const SoundDecoder check(file);
        return m_samples[sound] = std::move(file);
    });
}

void SoundBank::LoadSamples() {
    // Events that share a sound cause one read, as the second call finds the file kept.
    for (const auto& [path, event] : m_events) Samples(event.sound);
}

std::string SoundBank::Read(const std::string& file) const {
    // Sound names come from the bank's text, so the path is checked before the reader sees it.
    if (!IsContainedPath(file)) throw Error("it is outside the folder of the banks");
    std::optional<std::string> bytes = m_read(file);
    if (!bytes) throw Error("there is no such file");
    return std::move(*bytes);
}

void SoundBank::Parse(const std::string& text) {
    const Json bank = Json::Parse(text);
    for (const auto& [key, value] : bank.AsMembers()) Naming(key, [&] { ParseMember(key, value); });
}

void SoundBank::ParseMember(std::string_view key, const Json& value) {
    if (key == "buses") {
        // Called for its effect: naming a bus makes it, so SoundBus::Find knows it even if no
        // event uses it.
        for (const Json& name : value.AsItems()) SoundBus::Named(name.AsText());
    } else if (key == "events") {
        for (const auto& [name, event] : value.AsMembers()) {
            // "UI/Click" is kept as "event:/UI/Click", the whole path that FindEvent expects.
            m_events.emplace("event:/" + name, Naming(name, [&] { return ReadEvent(event, *this); }));
        }
    } else {
        throw Error("a bank has only \"buses\" and \"events\"");
    }
}

void SoundEvent::Describe(Class<SoundEvent>& type) {
    type.Stored("sound", &SoundEvent::sound)
        .Stored(
            "bus", [](const SoundEvent& event) { return event.bus->Name(); },
            [](SoundEvent& event, std::string_view name) { event.bus = &SoundBus::Named(name); })
        .Stored("volume", &SoundEvent::volume)
        .Stored("loop", &SoundEvent::loop)
        .Stored("fadeOut", &SoundEvent::fadeOut)
        .Stored("spatial", &SoundEvent::spatial)
        .Stored("minDistance", &SoundEvent::minDistance)
        .Stored("maxDistance", &SoundEvent::maxDistance);
}

const Described<SoundEvent> kSoundEvent("Engine.Audio.SoundEvent");

}  // namespace vorn
