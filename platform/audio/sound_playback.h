// A sound event from its start to its end: it keeps a voice fed with samples, and fades it out when asked to.
#pragma once

#include "audio/audio_stream.h"
#include "audio/sound_bank.h"
#include "audio/sound_decoder.h"

namespace vorn {

class SoundPlayback {
public:
    // Starts it. Throws when its sound cannot be read, or no voice is free.
    SoundPlayback(const SoundEvent& event, Vector3 position);

    void FadeOut() { m_fading = true; }
    // Once a frame. False when it has ended.
    bool Advance(float seconds, Vector3 position);

private:
    void Tune(Vector3 position);
    void Feed();

    const SoundEvent& m_event;
    SoundDecoder m_decoder;
    AudioStream m_stream;
    bool m_exhausted = false;
    bool m_fading = false;
    float m_level = 1;
};

}  // namespace vorn
