// A bank: sound events that are loaded and unloaded together, written as JSON beside their sound files.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio/sound_bus.h"
#include "base/text.h"
#include "base/types/type_of.h"

namespace vorn {

class SoundBank;
struct Json;

// Something that can be played: a sound, and how it is heard.
struct SoundEvent {
    static void Describe(Class<SoundEvent>& type);

    SoundBank* bank = nullptr;
    const SoundBus* bus = &SoundBus::Named("");
    std::string sound;
    float volume = 1;
    bool loop = false;
    float fadeOut = 0.25f;  // seconds
    bool spatial = false;
    float minDistance = 1;
    float maxDistance = 20;
};

class SoundBank {
public:
    // Gives a file of the folder that the banks are in, or nothing when it is missing.
    using FileReader = std::function<std::optional<std::string>(const std::string& name)>;

    // Reads NAME.bank. Throws an error that names the file, and the key where one is at fault.
    SoundBank(std::string name, FileReader read);
    SoundBank(const SoundBank&) = delete;

    const std::string& Name() const { return m_name; }
    // By its whole path, "event:/UI/Click"; null when it is not in this bank.
    const SoundEvent* FindEvent(std::string_view path) const;

    // A sound's file, which is read and checked on first use.
    std::shared_ptr<const std::string> Samples(const std::string& sound);
    void LoadSamples();
    // The sounds whose files it has read, by name.
    const TextMap<std::shared_ptr<const std::string>>& LoadedSamples() const { return m_samples; }

private:
    std::string Read(const std::string& file) const;
    void Parse(const std::string& text);
    void ParseMember(std::string_view key, const Json& value);

    std::string m_name;
    FileReader m_read;
    TextMap<SoundEvent> m_events;
    TextMap<std::shared_ptr<const std::string>> m_samples;
};

}  // namespace vorn
