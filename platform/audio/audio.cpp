/*
 * Keeps the loaded banks in one global list and looks events up in it by path, in the order of
 * loading. A found event becomes an instance, which a one-shot places, starts and releases in one
 * go. A bank owns its events, so unloading it ends their instances first and destroys the bank
 * last.
 */
#include "audio/audio.h"

#include <array>

#include "audio/sound_decoder.h"
#include "base/immortal.h"

namespace vorn {
namespace {

// Banks are held by pointer, so a growing list does not move them and the bank pointer in each
// event stays right.
struct Banks {
    auto Find(std::string_view name) { return std::ranges::find(loaded, name, &SoundBank::Name); }

    std::vector<std::unique_ptr<SoundBank>> loaded;
};

// The place is set before the start, so that the sound does not begin somewhere else. Nothing is
// returned, so a caller has no handle to stop it with later.
void PlayOnce(std::string_view path, const std::function<void(const SoundInstance&)>& place) {
    const SoundInstance instance = Audio::CreateInstance(path);
    if (!instance.IsValid()) return Log::Warning("No loaded bank has the sound event \"{}\"", path);
    place(instance);
    instance.Start();
    instance.Release();
}

}  // namespace

void Audio::LoadBank(std::string_view name, bool loadSamples, SoundBank::FileReader read) {
    Banks& banks = Global<Banks>();
    if (const auto known = banks.Find(name); known != banks.loaded.end()) {
        // Loading a known bank again with loadSamples set brings in the samples that it left out
        // before; the new reader is dropped unused.
        if (loadSamples) (*known)->LoadSamples();
        return;
    }
    auto bank = std::make_unique<SoundBank>(std::string(name), std::move(read));
    if (loadSamples) bank->LoadSamples();
    // Added last, so a bank that throws while it is read never gets into the list.
    banks.loaded.push_back(std::move(bank));
}

void Audio::UnloadBank(std::string_view name) {
    Banks& banks = Global<Banks>();
    const auto bank = banks.Find(name);
    if (bank == banks.loaded.end()) return;
    const auto isOfBank = [&](const SoundEvent& event) { return event.bank == bank->get(); };
    for (const SoundInstance& instance : SoundInstance::All(isOfBank)) {
        // Immediate, since a fade would run on past the erase below, which destroys the events.
        instance.Stop(SoundStopMode::Immediate);
        instance.Release();
    }
    banks.loaded.erase(bank);
}

namespace {

// Read through, since an Ogg file does not say its length up front.
float LengthOf(const std::shared_ptr<const std::string>& file) {
    SoundDecoder decoder(file);
    std::array<std::int16_t, 4096> room{};
    std::int64_t samples = 0;
    for (std::span<const std::int16_t> read; !(read = decoder.Read(room)).empty();)
        samples += std::ssize(read);
    // The count covers all channels, hence the product: 88200 samples of stereo at 44100 Hz are
    // 88200 / (2 * 44100) = 1 second.
    return static_cast<float>(samples) / static_cast<float>(decoder.Channels() * decoder.SampleRate());
}

}  // namespace

// Every call decodes each loaded file from start to end, so it is too slow for every frame.
std::vector<Audio::LoadedSound> Audio::LoadedSounds() {
    std::vector<LoadedSound> sounds;
    for (const std::unique_ptr<SoundBank>& bank : Global<Banks>().loaded) {
        for (const auto& [name, file] : bank->LoadedSamples()) {
            sounds.push_back({name, std::ssize(*file), LengthOf(file)});
        }
    }
    return sounds;
}

// The pointer leads into the bank and must not be used once that bank is unloaded.
const SoundEvent* Audio::FindEvent(std::string_view path) {
    for (const std::unique_ptr<SoundBank>& bank : Global<Banks>().loaded) {
        if (const SoundEvent* event = bank->FindEvent(path)) return event;
    }
    return nullptr;
}

SoundInstance Audio::CreateInstance(std::string_view path) {
    const SoundEvent* event = FindEvent(path);
    return event ? SoundInstance::Create(*event) : SoundInstance();
}

void Audio::PlayOneShot(std::string_view path, Vector3 position) {
    PlayOnce(path, [&](const SoundInstance& instance) { instance.SetPosition(position); });
}

void Audio::PlayOneShot(std::string_view path, SceneObject& followed) {
    PlayOnce(path, [&](const SoundInstance& instance) { instance.Follow(followed); });
}

}  // namespace vorn
