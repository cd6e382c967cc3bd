// Standard Base64, padded with "=" and without line breaks.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

std::string ToBase64(std::string_view bytes);
// White space is skipped. Anything else that does not belong throws, and so does missing padding.
std::string FromBase64(std::string_view text);

}  // namespace vorn
