// A conversion of text into a fixed buffer, and three small hashes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vorn {

class ExtensionTable {
public:
    ExtensionTable() = delete;

    // Writes as many whole characters as fit, as valid UTF-8, and begins none in the buffer's last byte.
    // Gives the number of bytes.
    static int UnicodeToUTF8(std::string_view source, std::span<char> dst);

    static int IntHash(int id) { return id ^ (id >> 16); }
    static int AscIIHash(const std::uint8_t* str, int len);
    // Over the text's 16-bit units: their low bytes with `isUnicode`, else both bytes.
    static int AscIIHash(std::string_view source, bool isUnicode);
};

using Utilities = ExtensionTable;

}  // namespace vorn
