/*
 * Builds a JSON string literal byte by byte.
 */
#include "codec/json_text.h"

#include <fmt/format.h>

namespace vorn {

std::string QuoteJson(std::string_view text) {
    std::string quoted = "\"";
    for (const char byte : text) {
        if (byte == '"' || byte == '\\') {
            // A quote or backslash only needs a backslash before it.
            quoted += {'\\', byte};
        } else if (static_cast<unsigned char>(byte) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(byte));
        } else {
            quoted += byte;
        }
    }
    return quoted + '"';
}

}  // namespace vorn
