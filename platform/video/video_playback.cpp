/*
 * Plays two independent tracks of the same file against one clock, m_now. The owner moves the
 * clock with Advance or Seek, then calls Sound to queue what is due soon and Show to put the
 * latest due picture into a texture. Sound and pictures stay together only through that clock.
 */
#include "video/video_playback.h"

#include "audio/audio_output.h"
#include "base/error.h"
#include "video/av_libraries.h"

namespace vorn {
namespace {

constexpr int kChannels = 2;
// Keeps rounding from making a picture a frame late.
constexpr double kTolerance = 1e-4;

}  // namespace

VideoPlayback::VideoPlayback(const std::shared_ptr<const std::string>& file)
    : m_pictures(file, MediaTrack::Sort::Pictures),
      m_sound(file, MediaTrack::Sort::Sound),
      m_soundConverter(Av().swr_alloc()) {
    if (!m_pictures.Next()) throw Error("it has no pictures");
}

// The last picture stays for one frame: at 30 fps, shown at 9.9667, it has had its time at 10.0.
// The sound track runs out early because it is queued ahead, so the clock must also reach its last
// frame. A file without sound passes that test, since its NextTime is 0.
bool VideoPlayback::HasEnded() const {
    if (m_pictures.Next() || m_now + kTolerance < m_shownAt.value_or(0) + 1 / FrameRate()) return false;
    return !m_sound.Next() && m_now + kTolerance >= m_sound.NextTime();
}

void VideoPlayback::Seek(double seconds) {
    m_now = Clamp(seconds, 0, Length());
    m_pictures.Seek(m_now);
    // The track may land earlier than asked, so the loop below drops frames that begin before the
    // new time. Pictures need no such loop, as Show passes over the older ones.
    m_sound.Seek(m_now);
    while (m_sound.Next() && m_sound.NextTime() + kTolerance < m_now) m_sound.Advance();
    if (m_voice) m_voice->Clear();
}

bool VideoPlayback::Show(Texture2D& texture) {
    std::unique_ptr<AVFrame, Free> due;
    for (; m_pictures.Next() && m_pictures.NextTime() <= m_now + kTolerance; m_pictures.Advance()) {
        // Advance reuses the track's frame, so a reference to the latest due one is held here.
        // When several are due, only the last is converted.
        due.reset(Av().av_frame_clone(m_pictures.Next()));
        m_shownAt = m_pictures.NextTime();
    }
    if (due) Convert(*due, texture);
    return due != nullptr;
}

void VideoPlayback::Sound(float volume) {
    for (; m_sound.Next() && m_sound.NextTime() < m_now + kLongestStep; m_sound.Advance()) {
        // Silence before the sound begins is waited for; there is nothing to queue for it.
        if (!m_voice && m_sound.NextTime() > m_now + kTolerance) return;
        Queue(*m_sound.Next());
    }
    if (!m_voice) return;
    m_voice->SetVolume(volume);
    m_voice->SetPaused(false);
}

void VideoPlayback::PauseSound() {
    if (m_voice) m_voice->SetPaused(true);
}

void VideoPlayback::Convert(const AVFrame& picture, Texture2D& texture) {
    const int width = picture.width, height = picture.height;
    if (texture.Width() != width || texture.Height() != height) texture.Resize(width, height);
    // The call reuses or frees the old context, hence the release. It may give null, which is
    // checked below.
    m_pictureConverter.reset(Av().sws_getCachedContext(
        m_pictureConverter.release(), width, height, static_cast<AVPixelFormat>(picture.format), width,
        height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    const int* colors = Av().sws_getCoefficients(picture.colorspace);
    constexpr int kUnchanged = 1 << 16;
    if (m_pictureConverter) {
        Av().sws_setColorspaceDetails(m_pictureConverter.get(), colors,
                                      picture.color_range == AVCOL_RANGE_JPEG, colors, true, 0, kUnchanged,
                                      kUnchanged);
    }

    // The converter writes past the end of a row, so it gets a padded frame and not the texture.
    const std::unique_ptr<AVFrame, Free> converted(Av().av_frame_alloc());
    if (!m_pictureConverter ||
        Av().sws_scale_frame(m_pictureConverter.get(), converted.get(), &picture) < 0) {
        throw Error("its pictures cannot be converted");
    }
    // Rows of the converted frame may be padded, so they are copied one at a time, and in reverse
    // order: with a height of 4, row 0 goes to row 3.
    const std::size_t rowBytes = width * sizeof(Color32);
    for (int row = 0; row < height; ++row) {
        std::copy_n(converted->data[0] + row * converted->linesize[0], rowBytes,
                    &texture.Bytes()[(height - 1 - row) * rowBytes]);
    }
    texture.Apply();
}

void VideoPlayback::Queue(const AVFrame& sound) {
    const std::unique_ptr<AVFrame, Free> source(Av().av_frame_clone(&sound)),
        converted(Av().av_frame_alloc());
    // Such a frame gives only the number of channels, not which is which. The layout is set on the
    // clone because the track's frame is const.
    if (source->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        Av().av_channel_layout_default(&source->ch_layout, sound.ch_layout.nb_channels);
    }
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = AudioOutput::kMixRate;
    Av().av_channel_layout_default(&converted->ch_layout, kChannels);
    if (Av().swr_convert_frame(m_soundConverter.get(), converted.get(), source.get()) < 0) {
        throw Error("its sound cannot be converted");
    }

    if (!m_voice) m_voice.emplace(AudioOutput::kMixRate, kChannels);
    // nb_samples counts per channel: 1024 samples in stereo are 2048 values, interleaved in
    // data[0].
    m_voice->Queue({reinterpret_cast<const std::int16_t*>(converted->data[0]),
                    static_cast<std::size_t>(converted->nb_samples) * kChannels});
}

void VideoPlayback::Free::operator()(SwsContext* converter) const {
    Av().sws_freeContext(converter);
}

void VideoPlayback::Free::operator()(SwrContext* converter) const {
    Av().swr_free(&converter);
}

void VideoPlayback::Free::operator()(AVFrame* frame) const {
    Av().av_frame_free(&frame);
}

}  // namespace vorn
