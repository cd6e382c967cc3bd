// The pictures or the sound of a video file that is in memory, decoded frame by frame. Each track reads the
// file for itself, so neither has to keep what it meets of the other.
#pragma once

#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace vorn {

class MediaTrack {
public:
    enum class Sort { Pictures, Sound };

    // Throws when the file is no video, or the track cannot be decoded. A file without such a track gives one
    // that is at its end.
    MediaTrack(std::shared_ptr<const std::string> file, Sort sort);
    MediaTrack(const MediaTrack&) = delete;

    // The frame that comes next, and when it is due in seconds. Null at the end.
    const AVFrame* Next() const { return m_ended ? nullptr : m_frame.get(); }
    double NextTime() const { return m_time; }
    // A damaged frame is passed over.
    void Advance();
    // To a frame at or before that time.
    void Seek(double seconds);

    // Of the whole file.
    double Length() const;
    double FrameRate() const;

private:
    struct Free {
        void operator()(AVIOContext* input) const;
        void operator()(AVFormatContext* format) const;
        void operator()(AVCodecContext* decoder) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
    };

    static int Read(void* track, std::uint8_t* to, int room);
    static std::int64_t Reposition(void* track, std::int64_t offset, int from);

    void OpenFile();
    void OpenDecoder();
    // False once the decoder has been told of the end.
    bool Feed();
    double StartTime() const;

    std::shared_ptr<const std::string> m_file;
    std::int64_t m_position = 0;
    std::unique_ptr<AVIOContext, Free> m_input;
    std::unique_ptr<AVFormatContext, Free> m_format;
    AVStream* m_stream = nullptr;
    std::unique_ptr<AVCodecContext, Free> m_decoder;
    std::unique_ptr<AVPacket, Free> m_packet;
    std::unique_ptr<AVFrame, Free> m_frame;
    double m_time = 0;
    bool m_ended = true;
};

}  // namespace vorn
