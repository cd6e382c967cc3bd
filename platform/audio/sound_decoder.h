// Reads the samples of a WAV or Ogg file that is in memory, a piece at a time, so that a long piece of music
// never takes more room than its file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace vorn {

class SoundDecoder {
public:
    // Throws when the bytes are not a sound of one or two channels.
    explicit SoundDecoder(std::shared_ptr<const std::string> file);
    ~SoundDecoder();

    int SampleRate() const;
    int Channels() const;

    // Gives the part of `room` that it has filled, which is empty at the end.
    std::span<const std::int16_t> Read(std::span<std::int16_t> room);
    void Rewind();

private:
    struct Reading;

    std::unique_ptr<Reading> m_reading;
};

}  // namespace vorn
