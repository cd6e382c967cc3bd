/*
 * Decodes one stream of an in-memory file through libav and keeps one decoded frame ready until
 * the end. Read and Reposition serve bytes from the string, the format context cuts them into
 * packets, Feed hands those to the decoder, and Advance pulls frames out. The constructor ends
 * with an Advance, so the first frame can be looked at straight away. Times given out count from
 * the start time of the file, whatever stamps it carries.
 */
#include "video/media_track.h"

#include "base/error.h"
#include "graphics/texture.h"
#include "video/av_libraries.h"

namespace vorn {
namespace {

constexpr int kInputBuffer = 1 << 15;
constexpr int kDecodingThreads = 2;
constexpr double kUsualFrameRate = 30;
// Plain containers only: a playlist would open other files and addresses.
constexpr const char* kContainers = "mov,matroska,ogg,avi";

void Check(int result) {
    if (result >= 0) return;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    Av().av_strerror(result, text.data(), text.size());
    throw Error(text.data());
}

}  // namespace

MediaTrack::MediaTrack(std::shared_ptr<const std::string> file, Sort sort)
    : m_file(std::move(file)), m_packet(Av().av_packet_alloc()), m_frame(Av().av_frame_alloc()) {
    Av().av_log_set_level(AV_LOG_QUIET);
    OpenFile();
    const AVMediaType type = sort == Sort::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    const int index = Av().av_find_best_stream(m_format.get(), type, -1, -1, nullptr, 0);
    // Leaves m_ended true and m_stream null, so Next gives null and Seek does nothing.
    if (index < 0) return;
    m_stream = m_format->streams[index];
    OpenDecoder();
    Advance();
}

void MediaTrack::Advance() {
    int result = 0;
    // A decoder may want several packets before it gives a frame, so a result other than the end
    // leads to another Feed.
    do {
        result = Av().avcodec_receive_frame(m_decoder.get(), m_frame.get());
    } while (result < 0 && result != AVERROR_EOF && Feed());

    m_ended = result < 0;
    if (m_ended) return;
    const std::int64_t stamp = m_frame->best_effort_timestamp;
    // A frame without a stamp is due one frame after the last. Otherwise, with a time base of
    // 1/90000 and a start of 0.5 s, stamp 90000 gives 1 - 0.5 = 0.5 s. At the end m_time keeps its
    // value, which VideoPlayback::HasEnded relies on.
    m_time = stamp == AV_NOPTS_VALUE ? m_time + 1 / FrameRate()
                                     : static_cast<double>(stamp) * av_q2d(m_stream->time_base) - StartTime();
}

void MediaTrack::Seek(double seconds) {
    if (!m_stream) return;
    const double stamp = (seconds + StartTime()) / av_q2d(m_stream->time_base);
    Check(Av().av_seek_frame(m_format.get(), m_stream->index, std::llround(stamp), AVSEEK_FLAG_BACKWARD));
    // Drops what was decoded from the old position and lifts the end-of-stream state, so a track
    // that had ended can decode again.
    Av().avcodec_flush_buffers(m_decoder.get());
    Advance();
}

double MediaTrack::Length() const {
    return static_cast<double>(std::max<std::int64_t>(m_format->duration, 0)) / AV_TIME_BASE;
}

double MediaTrack::FrameRate() const {
    const AVRational rate = Av().av_guess_frame_rate(m_format.get(), m_stream, nullptr);
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : kUsualFrameRate;
}

void MediaTrack::OpenFile() {
    auto* buffer = static_cast<unsigned char*>(Av().av_malloc(kInputBuffer));
    // The context keeps `this` for its callbacks, so the track must stay at its address.
    m_input.reset(Av().avio_alloc_context(buffer, kInputBuffer, false, this, &Read, nullptr, &Reposition));

    // A failure to open frees the context.
    AVFormatContext* format = Av().avformat_alloc_context();
    format->pb = m_input.get();
    format->format_whitelist = Av().av_strdup(kContainers);
    Check(Av().avformat_open_input(&format, nullptr, nullptr, nullptr));
    m_format.reset(format);
    Check(Av().avformat_find_stream_info(format, nullptr));
}

void MediaTrack::OpenDecoder() {
    for (AVStream* stream : std::span(m_format->streams, m_format->nb_streams)) {
        if (stream != m_stream) stream->discard = AVDISCARD_ALL;
    }
    const AVCodec* codec = Av().avcodec_find_decoder(m_stream->codecpar->codec_id);
    if (!codec) Check(AVERROR_DECODER_NOT_FOUND);
    m_decoder.reset(Av().avcodec_alloc_context3(codec));
    Check(Av().avcodec_parameters_to_context(m_decoder.get(), m_stream->codecpar));
    m_decoder->pkt_timebase = m_stream->time_base;
    m_decoder->thread_count = kDecodingThreads;
    m_decoder->max_pixels = Texture::kLargestSide * Texture::kLargestSide;
    Check(Av().avcodec_open2(m_decoder.get(), codec, nullptr));
}

bool MediaTrack::Feed() {
    if (Av().av_read_frame(m_format.get(), m_packet.get()) < 0) {
        // The null packet makes the decoder give out the frames it still holds. A second one is
        // refused, which makes this false and ends the loop in Advance.
        return Av().avcodec_send_packet(m_decoder.get(), nullptr) == 0;
    }
    if (m_packet->stream_index == m_stream->index) Av().avcodec_send_packet(m_decoder.get(), m_packet.get());
    Av().av_packet_unref(m_packet.get());
    return true;
}

double MediaTrack::StartTime() const {
    return m_format->start_time == AV_NOPTS_VALUE ? 0
                                                  : static_cast<double>(m_format->start_time) / AV_TIME_BASE;
}

int MediaTrack::Read(void* track, std::uint8_t* to, int room) {
    MediaTrack& self = *static_cast<MediaTrack*>(track);
    // Reposition accepts offsets beyond the end, where copy would throw.
    if (self.m_position >= std::ssize(*self.m_file)) return AVERROR_EOF;
    // Copies what is left when that is less than the room: at 98,304 of 100,000 bytes, a room of
    // 32,768 gets 1,696.
    const auto count =
        static_cast<int>(self.m_file->copy(reinterpret_cast<char*>(to), room, self.m_position));
    self.m_position += count;
    return count;
}

std::int64_t MediaTrack::Reposition(void* track, std::int64_t offset, int from) {
    MediaTrack& self = *static_cast<MediaTrack*>(track);
    if (from == AVSEEK_SIZE) return std::ssize(*self.m_file);
    if (from != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    return self.m_position = offset;
}

void MediaTrack::Free::operator()(AVIOContext* input) const {
    // libav may have replaced the buffer given in OpenFile, so the current one is freed, and
    // before the context that points to it.
    Av().av_free(input->buffer);
    Av().avio_context_free(&input);
}

void MediaTrack::Free::operator()(AVFormatContext* format) const {
    Av().avformat_close_input(&format);
}

void MediaTrack::Free::operator()(AVCodecContext* decoder) const {
    Av().avcodec_free_context(&decoder);
}

void MediaTrack::Free::operator()(AVPacket* packet) const {
    Av().av_packet_free(&packet);
}

void MediaTrack::Free::operator()(AVFrame* frame) const {
    Av().av_frame_free(&frame);
}

}  // namespace vorn
