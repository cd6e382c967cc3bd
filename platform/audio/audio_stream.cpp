/*
 * Feeds one OpenAL source with blocks of 16-bit samples, and keeps a list of blocks in step with
 * the source's own queue. Queue copies samples into a new buffer, appends it, and starts the
 * source if it is idle and not paused. Played blocks are freed only when the stream is next queued
 * to, measured or paused. Each stream holds the shared output, which keeps the mixer open for as
 * long as the stream lives.
 */
#include "audio/audio_stream.h"

#include <AL/alext.h>

#include <utility>

#include "audio/audio_output.h"
#include "base/error.h"

namespace vorn {
namespace {

constexpr int kHighestSampleRate = 384000;
constexpr float kHighestVolume = 10;

}  // namespace

AudioStream::AudioStream(int sampleRate, int channels) : m_sampleRate(sampleRate), m_channels(channels) {
    if (sampleRate < 1 || sampleRate > kHighestSampleRate || channels < 1 || channels > 2) {
        throw Error("sound of {} channels at {} Hz cannot be played", channels, sampleRate);
    }
    // Comes before the first OpenAL call, since those need a current context.
    m_output = AudioOutput::Acquire();
    alGenSources(1, &m_source);
    if (!alIsSource(m_source)) throw Error("too many sounds are playing");
    // Relative to the listener and at no distance, so until Place is called the sound is the same
    // wherever the listener goes.
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    // OpenAL limits a source's gain to 1 by default, which would cut off louder volumes.
    alSourcef(m_source, AL_MAX_GAIN, kHighestVolume);
}

AudioStream::~AudioStream() {
    // OpenAL refuses to delete a buffer that is still attached to a source.
    Clear();
    alDeleteSources(1, &m_source);
}

void AudioStream::Queue(std::span<const std::int16_t> samples) {
    // Only whole frames count: 5 samples of stereo make 2 frames, and the last sample is left out.
    Block block{.frames = static_cast<int>(samples.size()) / m_channels};
    if (block.frames == 0) return;
    DropPlayedBlocks();
    alGenBuffers(1, &block.buffer);
    // OpenAL copies the samples here, so the caller may reuse its memory at once.
    alBufferData(block.buffer, m_channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 block.frames * m_channels * static_cast<int>(sizeof(std::int16_t)), m_sampleRate);
    alSourceQueueBuffers(m_source, 1, &block.buffer);
    m_blocks.push_back(block);
    PlayIfDue();
}

double AudioStream::QueuedSeconds() {
    DropPlayedBlocks();
    // The offset counts from the start of the queue, so played blocks must be gone from both lists
    // first. Two blocks of 4800 frames at 48000 Hz with 1200 played leave 8400 / 48000 = 0.175
    // seconds.
    double frames = -Property(AL_SAMPLE_OFFSET);
    for (const Block& block : m_blocks) frames += block.frames;
    return frames / m_sampleRate;
}

void AudioStream::Clear() {
    alSourceRewind(m_source);
    // Detaches the whole queue, which OpenAL allows only on a source that is not playing or
    // paused, hence the rewind.
    alSourcei(m_source, AL_BUFFER, AL_NONE);
    for (const Block& block : std::exchange(m_blocks, {})) alDeleteBuffers(1, &block.buffer);
}

void AudioStream::SetPaused(bool paused) {
    m_paused = paused;
    DropPlayedBlocks();
    if (paused) alSourcePause(m_source);
    PlayIfDue();
}

void AudioStream::SetVolume(float volume) {
    // A negative volume or NaN fails the comparison and gives silence.
    alSourcef(m_source, AL_GAIN, volume > 0 ? std::min(volume, kHighestVolume) : 0);
}

void AudioStream::Place(Vector3 position, float minDistance, float maxDistance) {
    const auto [x, y, z] = ToMixerSpace(position);
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_FALSE);
    // By default OpenAL Soft places only mono sounds; this makes it place stereo ones too.
    alSourcei(m_source, AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
    alSourcef(m_source, AL_REFERENCE_DISTANCE, minDistance);
    alSourcef(m_source, AL_MAX_DISTANCE, maxDistance);
    alSource3f(m_source, AL_POSITION, x, y, z);
}

int AudioStream::Property(int name) const {
    int value = 0;
    alGetSourcei(m_source, name, &value);
    return value;
}

void AudioStream::DropPlayedBlocks() {
    // A source that has run dry counts whatever it is given next as played, until it is rewound.
    if (Property(AL_SOURCE_STATE) == AL_STOPPED) return Clear();
    for (int played = Property(AL_BUFFERS_PROCESSED); played > 0; --played) {
        // Buffers come back oldest first, which is the front of the list.
        alSourceUnqueueBuffers(m_source, 1, &m_blocks.front().buffer);
        alDeleteBuffers(1, &m_blocks.front().buffer);
        m_blocks.pop_front();
    }
}

void AudioStream::PlayIfDue() {
    // Playing a source that already plays would start it again from the beginning, so its state is
    // checked.
    if (!m_paused && !m_blocks.empty() && Property(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(m_source);
}

}  // namespace vorn
