// A regular expression over UTF-8 text, in the Perl-compatible language.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

struct pcre2_real_code_8;

namespace vorn {

class Pattern {
public:
    // Throws when the expression is malformed.
    explicit Pattern(std::string_view expression);

    // A part of the text, or nothing. A search that takes too many steps throws.
    std::optional<std::string_view> FirstMatch(std::string_view text) const;

private:
    std::unique_ptr<pcre2_real_code_8, void (*)(pcre2_real_code_8*)> m_code;
};

}  // namespace vorn
