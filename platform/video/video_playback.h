// An open video and its clock: which picture is due, and the sound that goes with it.
#pragma once

#include <optional>

#include "audio/audio_stream.h"
#include "graphics/texture_2d.h"
#include "video/media_track.h"

struct SwrContext;
struct SwsContext;

namespace vorn {

class VideoPlayback {
public:
    // Sound is queued this far ahead. After a longer frame it has stalled, so the clock must not go further
    // either.
    static constexpr double kLongestStep = 0.25;

    // Throws when the file has no picture that can be decoded.
    explicit VideoPlayback(const std::shared_ptr<const std::string>& file);

    double Now() const { return m_now; }
    double Length() const { return m_pictures.Length(); }
    double FrameRate() const { return m_pictures.FrameRate(); }
    // The number of the picture last shown; -1 before the first.
    std::int64_t Frame() const { return m_shownAt ? std::llround(*m_shownAt * FrameRate()) : -1; }
    // The last picture has had its time, and the sound too.
    bool HasEnded() const;

    void Advance(double seconds) { m_now += seconds; }
    void Seek(double seconds);

    // Puts the latest picture that is due into the texture. False when there is no new one.
    bool Show(Texture2D& texture);
    // Keeps the sound going.
    void Sound(float volume);
    // Until the next call of Sound.
    void PauseSound();

private:
    struct Free {
        void operator()(SwsContext* converter) const;
        void operator()(SwrContext* converter) const;
        void operator()(AVFrame* frame) const;
    };

    void Convert(const AVFrame& picture, Texture2D& texture);
    void Queue(const AVFrame& sound);

    MediaTrack m_pictures, m_sound;
    double m_now = 0;
    std::optional<double> m_shownAt;
    std::unique_ptr<SwsContext, Free> m_pictureConverter;
    std::unique_ptr<SwrContext, Free> m_soundConverter;
    std::optional<AudioStream> m_voice;
};

}  // namespace vorn
