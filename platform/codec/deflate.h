// Raw DEFLATE streams (RFC 1951), without zlib or gzip framing.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

// At the fastest level.
std::string Deflate(std::string_view bytes);

// No bytes inflate to no bytes, and what follows the end of the stream is ignored. A stream that is corrupt,
// cut short or holds more than the limit throws.
std::string Inflate(std::string_view stream, std::size_t limit = 512 << 20);

}  // namespace vorn
