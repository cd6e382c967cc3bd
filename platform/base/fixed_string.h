// A text as a template argument.
#pragma once

#include <algorithm>
#include <cstddef>

namespace vorn {

template <std::size_t Size>
struct FixedString {
    constexpr FixedString(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }

    char text[Size];
};

}  // namespace vorn
