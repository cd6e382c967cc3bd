#include "audio/sound_listener.h"

#include "audio/audio_output.h"
#include "base/types/class.h"

namespace vorn {

void SoundListener::LateUpdate() {
    const Transform& ears = GetTransform();
    AudioOutput::SetListener(ears.Position(), ears.Forward(), ears.Up());
}

const Described<SoundListener> kSoundListener("Engine.Audio.SoundListener");

}  // namespace vorn
