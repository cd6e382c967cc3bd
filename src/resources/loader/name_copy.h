// A copy of an asset name that does not go to the heap, which a request for a cached asset must not do.
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace vorn {

class NameCopy {
public:
    explicit NameCopy(std::string_view name) { m_text.append(name); }

    // As ToLower.
    static NameCopy InLowerCase(std::string_view name) {
        NameCopy copy(name);
        for (char& letter : copy.m_text) letter += letter >= 'A' && letter <= 'Z' ? 'a' - 'A' : 0;
        return copy;
    }

    operator std::string_view() const { return {m_text.data(), m_text.size()}; }

private:
    fmt::memory_buffer m_text;
};

}  // namespace vorn
