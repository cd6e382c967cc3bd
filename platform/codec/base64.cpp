/*
 * Converts through OpenSSL's block functions, which take int sizes and do not treat padding
 * strictly, so sizes and characters are checked here first.
 */
#include "codec/base64.h"

#include <openssl/evp.h>

#include "base/error.h"

namespace vorn {
namespace {

unsigned char* Unsigned(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int CheckedSize(std::string_view bytes) {
    // At this limit the encoded text, 4 characters for every 3 bytes, still has a size that fits
    // an int.
    if (bytes.size() > 1 << 30) throw Error("too much data for Base64");
    return static_cast<int>(bytes.size());
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    const int size = CheckedSize(bytes);
    // Rounds up to whole groups: 3 bytes take 4 characters, 4 bytes take 8.
    std::string text((size + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Unsigned(text), reinterpret_cast<const unsigned char*>(bytes.data()), size);
    return text;
}

std::string FromBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits(text);
    std::erase_if(digits, [](char letter) {
        return std::string_view(" \t\r\n").find(letter) != std::string_view::npos;
    });

    // The library would take padding anywhere, and skip some other characters at the end.
    const std::string padding = digits.substr(std::min(digits.find_first_not_of(kDigits), digits.size()));
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        throw Error("the text is not valid Base64");
    }

    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Unsigned(bytes), Unsigned(digits), CheckedSize(digits));
    // The decoder writes 3 bytes for each group and counts padding as zero bits, so "QQ==" is cut
    // from 3 bytes to 1.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace vorn
