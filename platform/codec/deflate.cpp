/*
 * Packs and unpacks raw streams with zlib. Both directions prepare a z_stream over the caller's
 * bytes, initialize it for their direction and let Drain run the codec piece by piece until the
 * stream ends.
 */
#include "codec/deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <limits>

#include "base/error.h"
#include "base/scope_exit.h"

namespace vorn {
namespace {

// A negative window size asks for no framing.
constexpr int kRawWindow = -MAX_WBITS;
constexpr int kMemoryLevel = 8;

// The stream points into the input without copying it, so the input must outlive the codec. The
// zeroed fields make zlib use its own allocator.
z_stream Reading(std::string_view input) {
    if (input.size() > std::numeric_limits<uInt>::max()) throw Error("too much data for a DEFLATE stream");
    z_stream codec{};
    codec.next_in = reinterpret_cast<const Bytef*>(input.data());
    codec.avail_in = static_cast<uInt>(input.size());
    return codec;
}

std::string Drain(z_stream& codec, int (*step)(z_stream*, int), int flush, std::size_t limit) {
    std::string output;
    char piece[16 << 10];
    for (int status = Z_OK; status != Z_STREAM_END;) {
        codec.next_out = reinterpret_cast<Bytef*>(piece);
        codec.avail_out = sizeof piece;
        status = step(&codec, flush);
        // Each step gets an empty output buffer, so a lack of progress means that the input ran
        // out before the end of the stream. This code is negative too and has to be tested before
        // the general errors.
        if (status == Z_BUF_ERROR) throw Error("the DEFLATE stream is cut short");
        if (status < Z_OK) throw Error("bad DEFLATE stream: {}", codec.msg ? codec.msg : zError(status));
        // Before the bytes are kept, so that the text never grows past the limit.
        const std::size_t produced = sizeof piece - codec.avail_out;
        // The output never exceeds the limit, so the subtraction cannot wrap, while a sum could.
        // With a limit of 10 and 8 bytes kept, 3 more throw.
        if (produced > limit - output.size())
            throw Error("the DEFLATE stream holds more than {} bytes", limit);
        output.append(piece, produced);
    }
    return output;
}

}  // namespace

std::string Deflate(std::string_view bytes) {
    z_stream codec = Reading(bytes);
    if (deflateInit2(&codec, Z_BEST_SPEED, Z_DEFLATED, kRawWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    // Frees zlib's state also when Drain throws.
    const ScopeExit end([&] { deflateEnd(&codec); });
    return Drain(codec, deflate, Z_FINISH, std::numeric_limits<std::size_t>::max());
}

std::string Inflate(std::string_view stream, std::size_t limit) {
    // Without this, the first step would have no input and Drain would report a stream cut short.
    if (stream.empty()) return {};
    z_stream codec = Reading(stream);
    if (inflateInit2(&codec, kRawWindow) != Z_OK) throw std::bad_alloc();
    const ScopeExit end([&] { inflateEnd(&codec); });
    return Drain(codec, inflate, Z_NO_FLUSH, limit);
}

}  // namespace vorn
