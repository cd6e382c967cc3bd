// FFmpeg's functions, loaded when the first video is opened. Linked the usual way, they would bring a hundred
// further libraries into every start of the program.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace vorn {

struct AvLibraries {
    // Looks a function up in the libraries, and throws when it is in none.
    class Find {
    public:
        explicit Find(const char* name);

        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(m_address);
        }

    private:
        void* m_address = nullptr;
    };

// The name stands for the member, its type and its symbol, which only a macro can keep in step.
#define VORN_AV_FUNCTION(name) decltype(&::name) name = Find(#name)
    VORN_AV_FUNCTION(av_channel_layout_default);
    VORN_AV_FUNCTION(av_find_best_stream);
    VORN_AV_FUNCTION(av_frame_alloc);
    VORN_AV_FUNCTION(av_frame_clone);
    VORN_AV_FUNCTION(av_frame_free);
    VORN_AV_FUNCTION(av_free);
    VORN_AV_FUNCTION(av_guess_frame_rate);
    VORN_AV_FUNCTION(av_log_set_level);
    VORN_AV_FUNCTION(av_malloc);
    VORN_AV_FUNCTION(av_packet_alloc);
    VORN_AV_FUNCTION(av_packet_free);
    VORN_AV_FUNCTION(av_packet_unref);
    VORN_AV_FUNCTION(av_read_frame);
    VORN_AV_FUNCTION(av_seek_frame);
    VORN_AV_FUNCTION(av_strdup);
    VORN_AV_FUNCTION(av_strerror);
    VORN_AV_FUNCTION(avcodec_alloc_context3);
    VORN_AV_FUNCTION(avcodec_find_decoder);
    VORN_AV_FUNCTION(avcodec_flush_buffers);
    VORN_AV_FUNCTION(avcodec_free_context);
    VORN_AV_FUNCTION(avcodec_open2);
    VORN_AV_FUNCTION(avcodec_parameters_to_context);
    VORN_AV_FUNCTION(avcodec_receive_frame);
    VORN_AV_FUNCTION(avcodec_send_packet);
    VORN_AV_FUNCTION(avformat_alloc_context);
    VORN_AV_FUNCTION(avformat_close_input);
    VORN_AV_FUNCTION(avformat_find_stream_info);
    VORN_AV_FUNCTION(avformat_open_input);
    VORN_AV_FUNCTION(avio_alloc_context);
    VORN_AV_FUNCTION(avio_context_free);
    VORN_AV_FUNCTION(swr_alloc);
    VORN_AV_FUNCTION(swr_convert_frame);
    VORN_AV_FUNCTION(swr_free);
    VORN_AV_FUNCTION(sws_freeContext);
    VORN_AV_FUNCTION(sws_getCachedContext);
    VORN_AV_FUNCTION(sws_getCoefficients);
    VORN_AV_FUNCTION(sws_scale_frame);
    VORN_AV_FUNCTION(sws_setColorspaceDetails);
#undef VORN_AV_FUNCTION
};

const AvLibraries& Av();

}  // namespace vorn
