#include "base/pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>

#include "base/error.h"

namespace vorn {
namespace {

PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string Explain(int error) {
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(error, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

pcre2_code* Compile(std::string_view expression) {
    constexpr std::uint32_t kOptions =
        PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C;
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code =
        pcre2_compile(Units(expression), expression.size(), kOptions, &error, &offset, nullptr);
    if (!code) throw Error("invalid pattern \"{}\" at offset {}: {}", expression, offset, Explain(error));
    return code;
}

}  // namespace

Pattern::Pattern(std::string_view expression) : m_code(Compile(expression), &pcre2_code_free) {}

std::optional<std::string_view> Pattern::FirstMatch(std::string_view text) const {
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> match(
        pcre2_match_data_create(1, nullptr), &pcre2_match_data_free);
    const int result = pcre2_match(m_code.get(), Units(text), text.size(), 0, 0, match.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (result < 0) throw Error("the pattern cannot be matched: {}", Explain(result));
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get());
    return text.substr(bounds[0], bounds[1] - bounds[0]);
}

}  // namespace vorn
