// How many glyphs a plain text leaves once its white space is taken out: the 16-bit units other than U+3000,
// U+0020, tab, carriage return, line feed, U+000B and U+000F. A no-break space counts.
#pragma once

#include <string_view>

namespace vorn {

int MeshedTextLength(std::string_view text);

}  // namespace vorn
