/*
 * Byte-wise helpers for text, and conversions between UTF-8 and UTF-16. Changing case and trimming
 * know only ASCII, so the bytes of longer characters pass through unchanged. The conversions go
 * through TakeCodePoint and AppendCodePoint, which put the replacement character in place of what
 * is not valid; malformed input therefore never stops a conversion, but does not survive it
 * either.
 */
#include "base/text.h"

#include <algorithm>
#include <bit>

namespace vorn {
namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string Transformed(std::string_view text, char (*transform)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), transform);
    return result;
}

bool IsCharacter(char32_t codePoint) {
    return codePoint <= 0x10FFFF && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
}

int EncodedLength(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

}  // namespace

std::string ToLower(std::string_view text) {
    return Transformed(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return Transformed(text, Upper);
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    // For blank text the search gives npos, and adding one wraps it to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(kMark) ? kMark.size() : 0);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so it leaves the text as it is. Inserted text is not
    // searched again, so replacing "a" with "aa" ends.
    for (std::size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

// Gives one part more than there are separators: "a,,b" gives "a", "" and "b", and empty text
// gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t found; (found = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    parts.emplace_back(text);
    return parts;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) hex.append({kDigits[byte >> 4], kDigits[byte & 15]});
    return hex;
}

// The text must not be empty. At least one byte is taken at each call, which is what ends the
// callers' loops.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // The leading one bits give the length: 0xE2 starts three bytes, while exactly one such bit
    // marks a stray continuation byte. A bad sequence costs only its first byte, and reading goes
    // on at the next.
    if (length == 1 || length > 4 || std::ssize(text) < length - 1) return kReplacementCharacter;

    char32_t codePoint = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(0, length - 1)) {
        if (!IsContinuationByte(byte)) return kReplacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: 0xC0 0x80 decodes to 0, which needs one byte, not two.
    if (!IsCharacter(codePoint) || EncodedLength(codePoint) != length) return kReplacementCharacter;
    text.remove_prefix(length - 1);
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (!IsCharacter(codePoint)) codePoint = kReplacementCharacter;
    const int length = EncodedLength(codePoint);
    // For length 3 the shift gives 0x1FE0, and the cast below keeps 0xE0. U+20AC thus becomes E2
    // 82 AC.
    const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(lead | codePoint >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
    }
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (codePoint < 0x10000) {
            units += static_cast<char16_t>(codePoint);
        } else {
            units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            // Subtracting 0x10000 would not change the low ten bits, so it is left out here.
            // U+1F600 becomes D83D DE00.
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t index = 0; index < units.size(); ++index) {
        char32_t codePoint = units[index];
        // A surrogate without its partner is passed on alone, and AppendCodePoint replaces it.
        if (IsHighSurrogate(codePoint) && index + 1 < units.size() && IsLowSurrogate(units[index + 1])) {
            codePoint = JoinSurrogates(codePoint, units[++index]);
        }
        AppendCodePoint(text, codePoint);
    }
    return text;
}

// Equals the size of ToUtf16's result, without building it.
int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += TakeCodePoint(text) < 0x10000 ? 1 : 2;
    return length;
}

}  // namespace vorn
