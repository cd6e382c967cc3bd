// A regular expression over UTF-8 text, in the Perl-compatible language.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace vorn {

class Pattern {
public:
    // Throws when the expression is malformed.
    explicit Pattern(std::string_view expression);

    // A part of the text, or nothing. A search that takes too many steps throws.
    std::optional<std::string_view> FirstMatch(std::string_view text) const;
    // The parts that are not empty, in the order of the text. Each is sought in the whole text from where the
    // last one ended, so that what stands before it counts for look-behind and word boundaries. A search that
    // takes too many steps throws.
    std::vector<std::string_view> Matches(std::string_view text) const;

private:
    using Code = std::unique_ptr<pcre2_real_code_8, void (*)(pcre2_real_code_8*)>;

    std::string m_expression;
    // It reads malformed text too.
    Code m_code;
    // The same for well-formed text only, made when first needed: the other goes over the rest of the text at
    // each search, to find where it stops being well formed.
    mutable Code m_strict;
};

}  // namespace vorn
