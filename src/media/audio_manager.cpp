/*
 * Puts one manager in front of Audio, through which banks are loaded, sounds played and stopped,
 * and bus volumes set. Awake publishes the manager as Instance and, if so configured, loads the
 * banks named in an index file. Sounds are stopped by filtering the instances that the audio
 * system lists, as no list of playing sounds is kept here.
 */
#include "media/audio_manager.h"

#include "audio/audio.h"
#include "base/immortal.h"
#include "base/types/class.h"
#include "net/byte_array.h"
#include "update/patcher_utils.h"

namespace vorn {
namespace {

// Also handed to Audio::LoadBank as its reader, so the index and the banks come from the same
// "audio/" folder.
std::optional<std::string> ReadAudioFile(const std::string& name) {
    return PatcherUtils::ReadAllBytesAssets("audio/" + name);
}

// A list that ends early gives the names that it has.
std::vector<std::string> ReadBankNames(std::string_view index) {
    std::vector<std::string> names;
    try {
        ByteArray bytes(index);
        // The index is a count followed by that many strings. A count of 0 or below gives no
        // names.
        for (int count = bytes.ReadInt(); count > 0; --count) names.push_back(bytes.ReadUTFString());
    } catch (const Error& error) {
        Log::Error("audio/index.bank is cut short after {} names: {}", names.size(), error.what());
    }
    return names;
}

SoundBus* FindBus(std::string_view busId) {
    // Null when there is no such bus, in which case both callers do nothing.
    return SoundBus::Find(fmt::format("{}{}", SoundBus::kRoot, busId));
}

}  // namespace

Ref<AudioManager> AudioManager::Instance() {
    return Global<Ref<AudioManager>>();
}

void AudioManager::Awake() {
    // Set before any bank is loaded, so the manager can be reached even when loading fails.
    Global<Ref<AudioManager>>() = this;
    if (AutomaticEventLoading) Guarded([&] { LoadListedBanks(); });
}

void AudioManager::LoadListedBanks() {
    const std::optional<std::string> index = ReadAudioFile("index.bank");
    // Without an index no bank is loaded here, but LoadBank can still be called by name.
    if (!index) return Log::Error("not found audio index !!!");
    for (const std::string& name : ReadBankNames(*index)) LoadBank(name, AutomaticSampleLoading);
}

void AudioManager::LoadBank(std::string_view bankName, bool loadSamples) {
    Audio::LoadBank(bankName, loadSamples, &ReadAudioFile);
}

void AudioManager::UnloadBank(std::string_view bankName) {
    Audio::UnloadBank(bankName);
}

// Only records the two numbers. SetVolumeByBus is the method that acts on a bus.
void AudioManager::UpdateVolume(float musVolume, float sndVolume) {
    m_musVolume = musVolume;
    m_sndVolume = sndVolume;
}

// volumeScale has no effect on the sound, but it holds its place in the argument list that
// Describe registers.
void AudioManager::PlayOneShot(std::string_view path, float /*volumeScale*/, Vector3 position) {
    Audio::PlayOneShot(path, position);
}

void AudioManager::PlayOneShotAttached(std::string_view path, SceneObject& object) {
    Audio::PlayOneShot(path, object);
}

// The instance is given its position but not started. It is returned even when invalid, so a
// caller has to test it with IsValid.
SoundInstance AudioManager::GetSoundInstance(std::string_view path, Vector3 position) {
    const SoundInstance instance = Audio::CreateInstance(path);
    if (instance.IsValid()) {
        instance.SetPosition(position);
    } else {
        Log::Error("AudioManager.PlayLongSound failed, sound path: {}", path);
    }
    return instance;
}

void AudioManager::StopByMode(std::string_view path, SoundStopMode mode) {
    const SoundEvent* stopped = Audio::FindEvent(path);
    // Events are compared by address. If FindEvent gives null for the path, no event matches and
    // nothing is stopped.
    const auto isStopped = [&](const SoundEvent& event) { return &event == stopped; };
    for (const SoundInstance& instance : SoundInstance::All(isStopped)) {
        instance.Stop(mode);
        instance.Release();
    }
}

void AudioManager::StopImmediateBus(std::string_view busId) {
    const SoundBus* bus = FindBus(busId);
    if (!bus) return;
    // A sound is judged by the bus of its event. The filter dereferences the bus, so the null test
    // has to come first.
    const auto isOnBus = [&](const SoundEvent& event) { return event.bus->IsWithin(*bus); };
    for (const SoundInstance& instance : SoundInstance::All(isOnBus)) instance.Stop(SoundStopMode::Immediate);
}

void AudioManager::SetVolumeByBus(std::string_view busId, float volume) {
    if (SoundBus* bus = FindBus(busId)) bus->SetVolume(volume);
}

void AudioManager::Describe(Class<AudioManager, Manager>& type) {
    // The names stand in the order of the C++ parameters, so a changed signature needs its list
    // changed too.
    type.Method("LoadBank", &AudioManager::LoadBank, Names("bankName", "loadSamples"))
        .Method("UnloadBank", &AudioManager::UnloadBank, Names("bankName"))
        .Method("UpdateVolume", &AudioManager::UpdateVolume, Names("musVolume", "sndVolume"))
        .Method("PlayOneShot", &AudioManager::PlayOneShot, Names("path", "volumeScale", "position"))
        .Method("StopImmediateBus", &AudioManager::StopImmediateBus, Names("busId"))
        .Method("StopImmediate", &AudioManager::StopImmediate, Names("path"))
        .Method("StopFadeOut", &AudioManager::StopFadeOut, Names("path"))
        .Method("SetVolumeByBus", &AudioManager::SetVolumeByBus, Names("busId", "volume"))
        .Method("PlayOneShotAttached", &AudioManager::PlayOneShotAttached, Names("path", "object"))
        .Method("GetSoundInstance", &AudioManager::GetSoundInstance, Names("path", "position"))
        .Field("AutomaticEventLoading", &AudioManager::AutomaticEventLoading, Stored)
        .Field("AutomaticSampleLoading", &AudioManager::AutomaticSampleLoading, Stored)
        .Variable("Instance", &Instance);
}

const Described<AudioManager> kAudioManager("AudioManager");

}  // namespace vorn
