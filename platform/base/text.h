// Helpers for UTF-8 text. None depends on the locale.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vorn {

// These fold ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Empty parts are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

// "True" or "False".
const char* BoolText(bool value);
// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

// The number that the whole text is, white space and a leading "+" aside.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Whether a byte is inside a character, not at its start.
constexpr bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Takes the first character off a text that is not empty. A malformed byte reads as the replacement
// character.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

// For behaviour that counts 16-bit units. Malformed input becomes the replacement character.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
int Utf16Length(std::string_view text);

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr char32_t JoinSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Lets a hash map keyed by std::string be searched with a string_view, without making a string.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class Mapped>
using TextMap = std::unordered_map<std::string, Mapped, TextHash, std::equal_to<>>;

}  // namespace vorn
