// The loaded sound banks, and their events by path.
#pragma once

#include "audio/sound_bank.h"
#include "audio/sound_instance.h"

namespace vorn {

class Audio {
public:
    Audio() = delete;

    // Done when it returns. Without its samples, a bank reads each sound when that is first played. A bank
    // that is loaded already stays; one that fails throws, and is left as it was.
    static void LoadBank(std::string_view name, bool loadSamples, SoundBank::FileReader read);
    // Ends the instances of its events.
    static void UnloadBank(std::string_view name);

    // The bank loaded first wins. Null when none has the event.
    static const SoundEvent* FindEvent(std::string_view path);
    // Not valid when there is no such event.
    static SoundInstance CreateInstance(std::string_view path);

    // A sound whose samples a bank has read, by its file's name, with the size of that file.
    struct LoadedSound {
        std::string name;
        std::int64_t bytes;
        float seconds;
    };
    // Of every loaded bank, in the order the banks were loaded.
    static std::vector<LoadedSound> LoadedSounds();

    // An event that no bank has is a warning.
    static void PlayOneShot(std::string_view path, Vector3 position);
    static void PlayOneShot(std::string_view path, SceneObject& followed);
};

}  // namespace vorn
