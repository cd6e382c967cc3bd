/*
 * Decodes a sound held in memory with libsndfile, which gets at the bytes through a table of
 * callbacks. The decoder owns one Reading, where the bytes, the format and the library's handle
 * sit together. Each Read goes on from where the last one ended and gives an empty span at the
 * end, until Rewind starts it over.
 */
#include "audio/sound_decoder.h"

#include <sndfile.h>

#include "base/error.h"

namespace vorn {
namespace {

struct MemoryFile {
    static MemoryFile& From(void* file) { return *static_cast<MemoryFile*>(file); }

    sf_count_t Size() const { return std::ssize(*bytes); }

    sf_count_t Seek(sf_count_t offset, int origin) {
        const sf_count_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? position : Size();
        // The position stays between 0 and the size. At byte 40 of 100, an offset of 80 from the
        // current position is cut to 60 and lands on 100.
        return position = base + std::clamp(offset, -base, Size() - base);
    }

    sf_count_t Read(void* into, sf_count_t count) {
        // At the end this copies fewer bytes, or none. A position past the end would throw, which
        // the limit in Seek rules out.
        const auto copied = static_cast<sf_count_t>(bytes->copy(static_cast<char*>(into), count, position));
        position += copied;
        return copied;
    }

    std::shared_ptr<const std::string> bytes;
    sf_count_t position = 0;
};

// There is no write callback, as sounds are opened only for reading.
SF_VIRTUAL_IO s_memoryAccess{
    .get_filelen = [](void* file) { return MemoryFile::From(file).Size(); },
    .seek = [](sf_count_t offset, int origin,
               void* file) { return MemoryFile::From(file).Seek(offset, origin); },
    .read = [](void* into, sf_count_t count, void* file) { return MemoryFile::From(file).Read(into, count); },
    .tell = [](void* file) { return MemoryFile::From(file).position; },
};

}  // namespace

// The order of the members matters. The handle is opened with the addresses of the file and the
// format, so both must exist before it, and it is closed before they go. A Reading must not move
// either, so it lives behind a pointer.
struct SoundDecoder::Reading {
    MemoryFile file;
    SF_INFO format{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound{
        sf_open_virtual(&s_memoryAccess, SFM_READ, &format, &file), &sf_close};
    std::vector<float> samples;
};

SoundDecoder::SoundDecoder(std::shared_ptr<const std::string> file)
    : m_reading(std::make_unique<Reading>(MemoryFile{std::move(file)})) {
    // Checked first, because the format is filled in only when the sound opens.
    if (!m_reading->sound) throw Error("it is not a WAV or Ogg sound");
    if (Channels() > 2) throw Error("it has {} channels, not one or two", Channels());
}

// Defined here because the pointer can delete a Reading only where that type is complete.
SoundDecoder::~SoundDecoder() = default;

int SoundDecoder::SampleRate() const {
    return m_reading->format.samplerate;
}

int SoundDecoder::Channels() const {
    return m_reading->format.channels;
}

// The library's own 16-bit reading wraps around where a decoded sample overshoots, so floats are clipped
// here.
std::span<const std::int16_t> SoundDecoder::Read(std::span<std::int16_t> room) {
    std::vector<float>& samples = m_reading->samples;
    samples.resize(room.size());
    // Asks for whole frames, so channels are not split: room for 4097 samples of stereo asks for
    // 2048 frames.
    const sf_count_t frames =
        sf_readf_float(m_reading->sound.get(), samples.data(), std::ssize(room) / Channels());
    samples.resize(std::max<sf_count_t>(frames, 0) * Channels());
    std::ranges::transform(samples, room.begin(), [](float sample) {
        // NaN would pass through the clamp, and casting it to an integer is undefined, so it
        // becomes 0. A sample of 1.5 is cut to 1 and gives 32767; -1 gives -32767.
        return static_cast<std::int16_t>(std::isnan(sample) ? 0
                                                            : std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
    });
    return room.first(samples.size());
}

void SoundDecoder::Rewind() {
    sf_seek(m_reading->sound.get(), 0, SEEK_SET);
}

}  // namespace vorn
