/*
 * Takes the text apart one code point at a time and adds up 16-bit units, so "a b" gives 2 and a
 * lone character above U+FFFF gives 2.
 */
#include "ui/richtext/meshed_text.h"

#include "base/text.h"

namespace vorn {

int MeshedTextLength(std::string_view text) {
    int length = 0;
    while (!text.empty()) {
        switch (const char32_t character = TakeCodePoint(text)) {
            case U'\u3000':
            case U' ':
            case U'\t':
            case U'\r':
            case U'\n':
            case U'\v':
            case U'\x0F': break;
            default: length += character > 0xFFFF ? 2 : 1;
        }
    }
    return length;
}

}  // namespace vorn
