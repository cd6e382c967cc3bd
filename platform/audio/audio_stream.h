// One voice of the mixer. It plays the samples that it is given, in order, and is silent when they run out.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>

#include "base/maths/vector.h"

namespace vorn {

class AudioOutput;

class AudioStream {
public:
    // One or two channels. Throws for any other format, and when every voice is taken.
    AudioStream(int sampleRate, int channels);
    AudioStream(const AudioStream&) = delete;
    ~AudioStream();

    // The channels take turns.
    void Queue(std::span<const std::int16_t> samples);
    // How much has been queued and not yet played.
    double QueuedSeconds();
    void Clear();

    void SetPaused(bool paused);
    void SetVolume(float volume);
    // Makes it sound from a place: at full volume up to the one distance, and not at all from the other.
    void Place(Vector3 position, float minDistance, float maxDistance);

private:
    struct Block {
        unsigned buffer;
        int frames;
    };

    int Property(int name) const;
    void DropPlayedBlocks();
    void PlayIfDue();

    std::shared_ptr<AudioOutput> m_output;
    int m_sampleRate;
    int m_channels;
    unsigned m_source = 0;
    std::deque<Block> m_blocks;
    bool m_paused = false;
};

}  // namespace vorn
