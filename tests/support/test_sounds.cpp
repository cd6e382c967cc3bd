/*
 * Builds a WAV file in memory and measures the level of the engine's last mix. The file is made of
 * nested chunks, each a name of four letters, the length of its body and the body.
 */
#include "support/test_sounds.h"

#include <numbers>

#include "audio/audio_output.h"

namespace vorn {
namespace {

template <class Integer>
std::string LittleEndian(Integer value) {
    // Copies the bytes as they lie in memory, so the order is right on a little-endian machine.
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian<std::uint32_t>(body.size()) + body;
}

}  // namespace

std::string ToneWav(float seconds) {
    constexpr int kRate = 22050;
    constexpr double kPitch = 441;
    std::string samples;
    // A cycle of the tone is 22050 / 441 = 50 frames, and half a second gives 11025 frames.
    for (int frame = 0; frame < seconds * kRate; ++frame) {
        samples +=
            LittleEndian<std::int16_t>(std::sin(2 * std::numbers::pi * kPitch * frame / kRate) * 16384);
    }
    // In order: PCM, one channel, frames a second, bytes a second (2 x 22050 = 44100), bytes a
    // frame and bits a sample.
    const std::string format = LittleEndian<std::uint16_t>(1) + LittleEndian<std::uint16_t>(1) +
                               LittleEndian(kRate) + LittleEndian(2 * kRate) +
                               LittleEndian<std::uint16_t>(2) + LittleEndian<std::uint16_t>(16);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

float MixPeak(Ear ear) {
    const std::span<const float> mix = AudioOutput::LastMix();
    float peak = 0;
    // The ears take turns in the mix, left first, so steps of 2 stay with one of them.
    for (std::size_t index = ear == Ear::Left ? 0 : 1; index < mix.size(); index += 2) {
        peak = std::max(peak, std::abs(mix[index]));
    }
    return peak;
}

float MixPeak() {
    return std::max(MixPeak(Ear::Left), MixPeak(Ear::Right));
}

}  // namespace vorn
