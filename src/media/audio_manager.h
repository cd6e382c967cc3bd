// Plays the game's sounds and music. When it is created it loads the banks that "audio/index.bank" lists.
#pragma once

#include "audio/sound_instance.h"
#include "core/manager.h"

namespace vorn {

class AudioManager final : public Manager {
public:
    // Empty before start-up has made it.
    static Ref<AudioManager> Instance();

    // Neither changes what is heard: the scripts do that through the buses.
    void Initialize(bool /*soundSwitch*/, bool /*musicSwitch*/) {}
    void UpdateVolume(float musVolume, float sndVolume);

    // A bank that is missing or faulty throws.
    void LoadBank(std::string_view bankName, bool loadSamples);
    void UnloadBank(std::string_view bankName);

    // The event plays at its own volume, whatever the scale.
    void PlayOneShot(std::string_view path, float volumeScale, Vector3 position);
    void PlayOneShotAttached(std::string_view path, SceneObject& object);
    // The caller starts, stops and releases it. For an unknown event it is not valid, which is logged.
    SoundInstance GetSoundInstance(std::string_view path, Vector3 position);

    void StopImmediate(std::string_view path) { StopByMode(path, SoundStopMode::Immediate); }
    void StopFadeOut(std::string_view path) { StopByMode(path, SoundStopMode::FadeOut); }

    // An id that names no bus does nothing.
    void StopImmediateBus(std::string_view busId);
    void SetVolumeByBus(std::string_view busId, float volume);

    static void Describe(Class<AudioManager, Manager>& type);

    bool AutomaticEventLoading = true;
    bool AutomaticSampleLoading = true;

private:
    void Awake() override;
    void LoadListedBanks();
    static void StopByMode(std::string_view path, SoundStopMode mode);

    float m_musVolume = 0.5f;
    float m_sndVolume = 0.5f;
};

}  // namespace vorn
