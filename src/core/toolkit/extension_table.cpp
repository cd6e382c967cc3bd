#include "core/toolkit/extension_table.h"

#include <numeric>

#include "base/text.h"

namespace vorn {
namespace {

std::uint32_t Mix(std::uint32_t hash, std::uint8_t byte) {
    return hash * 31 + byte;
}

}  // namespace

int ExtensionTable::UnicodeToUTF8(std::string_view source, std::span<char> dst) {
    std::size_t written = 0;
    while (!source.empty() && written + 1 < dst.size()) {
        std::string character;
        AppendCodePoint(character, TakeCodePoint(source));
        if (written + character.size() > dst.size()) break;
        written += character.copy(&dst[written], character.size());
    }
    return static_cast<int>(written);
}

int ExtensionTable::AscIIHash(const std::uint8_t* str, int len) {
    return static_cast<int>(std::accumulate(str, str + len, 0u, &Mix));
}

int ExtensionTable::AscIIHash(std::string_view source, bool isUnicode) {
    std::uint32_t hash = 0;
    for (const char16_t unit : ToUtf16(source)) {
        hash = Mix(hash, unit & 0xFF);
        if (!isUnicode) hash = Mix(hash, unit >> 8);
    }
    return static_cast<int>(hash);
}

}  // namespace vorn
