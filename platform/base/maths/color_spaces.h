// Hue, saturation and value, to and from the red, green and blue of a colour, and a colour's hexadecimal
// text.
#pragma once

#include <string>

#include "base/maths/color.h"

namespace vorn {

// Each from 0 to 1; the hue goes once round the colour wheel, from red through green and blue to red.
struct Hsv {
    float h = 0, s = 0, v = 0;

    bool operator==(const Hsv&) const = default;
};

// Opaque. A hue outside 0 to 1 wraps round the wheel; saturation and value are made to fit.
Color HsvToRgb(float h, float s, float v);
// Of a grey, the hue and saturation are 0. The alpha plays no part.
Hsv RgbToHsv(Color color);

// "RRGGBB", in upper case, without the alpha.
std::string ToRgbHex(Color color);

}  // namespace vorn
