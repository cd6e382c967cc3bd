/*
 * Encodes a short MP4 with FFmpeg, MPEG-4 pictures beside AAC sound, and returns its bytes. Both
 * encoders are made before the header is written, because the header describes their streams. Then
 * come the pictures, a tone of the same length and the trailer. An encoder lends out one frame
 * through Begin, which the caller fills and gives to Write, and a null frame at the end draws out
 * what the codec still holds.
 */
#include "support/test_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "base/error.h"
#include "base/files.h"
#include "base/scope_exit.h"
#include "support/temporary_folder.h"

namespace vorn {
namespace {

constexpr int kWidth = 34, kHeight = 32, kFrameRate = 10, kSampleRate = 44100;

void Check(int result) {
    if (result < 0) throw Error("cannot make the video: error {}", result);
}

// Ties one stream of the file to the codec that fills it. The codec context, the frame and the
// packet are its own; the stream belongs to the file's context, which has to outlive the encoder.
class Encoder {
public:
    Encoder(AVFormatContext* file, AVCodecID codec, void (*configure)(AVCodecContext&))
        : m_file(file),
          m_stream(avformat_new_stream(file, nullptr)),
          m_codec(avcodec_alloc_context3(avcodec_find_encoder(codec))) {
        configure(*m_codec);
        // MP4 keeps the codec's setup data in the file's header and not in the packets. The flag
        // has an effect only if it is set before the codec opens.
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(m_codec, nullptr, nullptr));
        Check(avcodec_parameters_from_context(m_stream->codecpar, m_codec));
    }
    ~Encoder() {
        av_packet_free(&m_packet);
        av_frame_free(&m_frame);
        avcodec_free_context(&m_codec);
    }

    // The next frame, to be filled and written.
    AVFrame& Begin(std::int64_t time) {
        // The codec may still refer to the last buffer, so the frame lets go of it and gets a new
        // one below.
        av_frame_unref(m_frame);
        m_frame->format = m_stream->codecpar->format;
        m_frame->width = m_codec->width;
        m_frame->height = m_codec->height;
        // One method serves both kinds: pictures have no frame size and sound has no width or
        // height, and the buffer is laid out by those that are set.
        m_frame->nb_samples = m_codec->frame_size;
        m_frame->ch_layout = m_codec->ch_layout;
        m_frame->pts = time;
        Check(av_frame_get_buffer(m_frame, 0));
        return *m_frame;
    }

    // Null ends the stream.
    void Write(const AVFrame* frame) {
        Check(avcodec_send_frame(m_codec, frame));
        // A frame may yield no packet yet, or several, so this takes whatever is ready.
        while (avcodec_receive_packet(m_codec, m_packet) == 0) {
            if (m_packet->duration == 0) m_packet->duration = 1;
            // The muxer may have settled on another time base for the stream than the codec's. The
            // missing duration is filled in before this, while 1 still means one tick of the
            // codec.
            av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
            m_packet->stream_index = m_stream->index;
            Check(av_interleaved_write_frame(m_file, m_packet));
        }
    }

private:
    AVFormatContext* m_file;
    AVStream* m_stream;
    AVCodecContext* m_codec;
    AVFrame* m_frame = av_frame_alloc();
    AVPacket* m_packet = av_packet_alloc();
};

void ConfigurePictures(AVCodecContext& codec) {
    codec.width = kWidth;
    codec.height = kHeight;
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.time_base = {1, kFrameRate};
}

void ConfigureSound(AVCodecContext& codec) {
    codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec.sample_rate = kSampleRate;
    codec.time_base = {1, kSampleRate};
    av_channel_layout_default(&codec.ch_layout, 1);
}

void WritePictures(Encoder& encoder, const std::vector<int>& greys) {
    for (int time = 0; const int grey : greys) {
        AVFrame& frame = encoder.Begin(time++);
        for (int row = 0; row < kHeight; ++row) {
            // Luma runs from 16 for black to 235 for white: grey 255 gives 16 + 219 = 235, and
            // grey 128 gives 16 + 109 = 125.
            const int luma = 16 + (row < kHeight / 2 ? grey * 219 / 255 : 0);
            // Rows may be padded in memory, so they are found by linesize and not by the width.
            std::fill_n(frame.data[0] + row * frame.linesize[0], kWidth, luma);
        }
        for (const int plane : {1, 2}) {
            // The colour planes have half as many rows, and 128 in both means no colour.
            std::fill_n(frame.data[plane], frame.linesize[plane] * kHeight / 2, 128);
        }
        encoder.Write(&frame);
    }
    encoder.Write(nullptr);
}

void WriteTone(Encoder& encoder, std::int64_t samples) {
    // The inner loop advances the time, so each frame starts where the last one ended. Frames are
    // filled whole, and the tone may run a little over: with 1024 samples to a frame, 44100 become
    // 45056.
    for (int time = 0; time < samples;) {
        AVFrame& frame = encoder.Begin(time);
        for (float& sample : std::span(reinterpret_cast<float*>(frame.data[0]), frame.nb_samples)) {
            sample = std::sin(static_cast<float>(time++) / 16) / 2;
        }
        encoder.Write(&frame);
    }
    encoder.Write(nullptr);
}

}  // namespace

std::string GreyVideo(const std::vector<int>& greys) {
    av_log_set_level(AV_LOG_QUIET);
    const TemporaryFolder folder;
    const std::string path = folder / "video.mp4";
    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, nullptr, path.c_str()));
    // Declared before the encoders, so that the context is freed after them, also when a check
    // throws.
    const ScopeExit release([&] { avformat_free_context(file); });

    Encoder pictures(file, AV_CODEC_ID_MPEG4, &ConfigurePictures);
    Encoder sound(file, AV_CODEC_ID_AAC, &ConfigureSound);
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(file, nullptr));
    WritePictures(pictures, greys);
    WriteTone(sound, std::ssize(greys) * kSampleRate / kFrameRate);
    Check(av_write_trailer(file));
    // Closing writes out what is still buffered, so it must come before the file is read.
    Check(avio_closep(&file->pb));
    return ReadFile(path);
}

}  // namespace vorn
