#include "audio/sound_playback.h"

namespace vorn {
namespace {

// Enough to play on through a frame that loads a scene.
constexpr double kSecondsAhead = 1;
constexpr int kBlockSamples = 16384;

}  // namespace

SoundPlayback::SoundPlayback(const SoundEvent& event, Vector3 position)
    : m_event(event),
      m_decoder(event.bank->Samples(event.sound)),
      m_stream(m_decoder.SampleRate(), m_decoder.Channels()) {
    Tune(position);
    Feed();
}

bool SoundPlayback::Advance(float seconds, Vector3 position) {
    if (m_fading) m_level = m_event.fadeOut > 0 ? m_level - seconds / m_event.fadeOut : 0;
    Tune(position);
    Feed();
    return m_level > 0 && m_stream.QueuedSeconds() > 0;
}

void SoundPlayback::Tune(Vector3 position) {
    m_stream.SetVolume(m_level * m_event.volume * m_event.bus->FinalVolume());
    if (m_event.spatial) m_stream.Place(position, m_event.minDistance, m_event.maxDistance);
}

// The voice is asked only once: on a device that has been unplugged it never fills.
void SoundPlayback::Feed() {
    std::array<std::int16_t, kBlockSamples> block;
    const double blockSeconds = double{kBlockSamples} / m_decoder.Channels() / m_decoder.SampleRate();
    for (double queued = m_stream.QueuedSeconds(); !m_exhausted && queued < kSecondsAhead;
         queued += blockSeconds) {
        std::size_t filled = m_decoder.Read(block).size();
        while (filled < block.size() && !m_exhausted) {
            if (m_event.loop) m_decoder.Rewind();
            const std::size_t more = m_decoder.Read(std::span(block).subspan(filled)).size();
            m_exhausted = more == 0;
            filled += more;
        }
        m_stream.Queue(std::span(block).first(filled));
    }
}

}  // namespace vorn
