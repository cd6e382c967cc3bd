/*
 * Compiles expressions with PCRE2 and returns matches as views into the caller's text, which must
 * outlive them. A Pattern holds up to two compiled forms of one expression, and Matches picks
 * between them by whether the text is well formed.
 */
#include "base/pattern.h"

// Must come before the include: it makes the plain pcre2 names stand for the 8-bit library, whose
// code type the header declares.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>

#include "base/error.h"

namespace vorn {
namespace {

using MatchData = std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)>;

// An empty view may hold a null pointer, so it is swapped for a real one.
PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string Explain(int error) {
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(error, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

pcre2_code* Compile(std::string_view expression, bool readsMalformed) {
    // UCP makes classes such as \w go by Unicode properties, and \C is refused because it could
    // split a character.
    const std::uint32_t options =
        PCRE2_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C | (readsMalformed ? PCRE2_MATCH_INVALID_UTF : 0);
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(Units(expression), expression.size(), options, &error, &offset, nullptr);
    if (!code) throw Error("invalid pattern \"{}\" at offset {}: {}", expression, offset, Explain(error));
    return code;
}

MatchData NewMatchData() {
    // Room for one pair of offsets, the whole match; groups are not read.
    return {pcre2_match_data_create(1, nullptr), &pcre2_match_data_free};
}

bool IsMalformedText(int result) {
    // The codes are negative and run downward, so ERR1 is the upper end.
    return result <= PCRE2_ERROR_UTF8_ERR1 && result >= PCRE2_ERROR_UTF8_ERR21;
}

// Nothing when there is no match.
std::optional<std::string_view> Found(int result, std::string_view text, pcre2_match_data* match) {
    if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
    // With groups in the expression a match can return 0, as the single pair has no room for them,
    // so only negative results are failures.
    if (result < 0) throw Error("the pattern cannot be matched: {}", Explain(result));
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match);
    return text.substr(bounds[0], bounds[1] - bounds[0]);
}

}  // namespace

Pattern::Pattern(std::string_view expression)
    : m_expression(expression),
      m_code(Compile(expression, true), &pcre2_code_free),
      m_strict(nullptr, &pcre2_code_free) {}

std::optional<std::string_view> Pattern::FirstMatch(std::string_view text) const {
    const MatchData match = NewMatchData();
    return Found(pcre2_match(m_code.get(), Units(text), text.size(), 0, 0, match.get(), nullptr), text,
                 match.get());
}

// The first search checks that the text is well formed, and the strict code then searches the rest without
// checking it again. A malformed text is left to the code that reads it.
std::vector<std::string_view> Pattern::Matches(std::string_view text) const {
    // A const method that writes a member: threads that share a Pattern must not make the first
    // call at the same time.
    if (!m_strict) m_strict.reset(Compile(m_expression, false));
    const MatchData match = NewMatchData();
    const pcre2_code* code = m_strict.get();
    std::uint32_t checked = 0;
    std::vector<std::string_view> matches;
    // For digits in "a1b22" it finds "1", goes on from 2, finds "22" and stops at 5.
    // PCRE2_NOTEMPTY makes `from` move forward with each match.
    for (std::size_t from = 0; from < text.size();) {
        const int result =
            pcre2_match(code, Units(text), text.size(), from, PCRE2_NOTEMPTY | checked, match.get(), nullptr);
        // Repeats the search from the same place with the other code. The second condition lets
        // this happen only once.
        if (IsMalformedText(result) && code == m_strict.get()) {
            code = m_code.get();
            continue;
        }
        const std::optional<std::string_view> found = Found(result, text, match.get());
        if (!found) break;
        matches.push_back(*found);
        from = found->data() - text.data() + found->size();
        // Only for the strict code: the other must go on checking, since its text is malformed.
        if (code == m_strict.get()) checked = PCRE2_NO_UTF_CHECK;
    }
    return matches;
}

}  // namespace vorn
