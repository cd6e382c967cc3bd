/*
 * Converts between hue, saturation and value and red, green and blue by cutting the colour wheel
 * into six sectors, in each of which one channel is highest, one lowest and one moves between
 * them.
 */
#include "base/maths/color_spaces.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vorn {

Color HsvToRgb(float h, float s, float v) {
    s = Clamp01(s);
    v = Clamp01(v);
    // Taking off the floor wraps the hue: -0.25 becomes 0.75, which is 4.5 sixths, so halfway
    // through sector 4.
    const float turn = (h - std::floor(h)) * 6;
    // A tiny negative hue can round to a whole turn and give 6, hence the limit.
    const int sector = std::min(static_cast<int>(turn), 5);
    const float within = turn - static_cast<float>(sector);
    const float low = v * (1 - s), falling = v * (1 - s * within), rising = v * (1 - s * (1 - within));
    switch (sector) {
        case 0: return {v, rising, low, 1};
        case 1: return {falling, v, low, 1};
        case 2: return {low, v, rising, 1};
        case 3: return {low, falling, v, 1};
        case 4: return {rising, low, v, 1};
        default: return {v, low, falling, 1};
    }
}

Hsv RgbToHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float range = high - std::min({color.r, color.g, color.b});
    // Greys leave here, before the divisions by the range.
    if (range <= 0) return {0, 0, high};
    float sixths = 0;
    if (high == color.r) {
        sixths = (color.g - color.b) / range;
        // Between magenta and red the difference is negative: (1, 0, 0.5) gives -0.5, which
        // becomes 5.5 sixths.
        if (sixths < 0) sixths += 6;
    } else if (high == color.g) {
        sixths = 2 + (color.b - color.r) / range;
    } else {
        sixths = 4 + (color.r - color.g) / range;
    }
    return {sixths / 6, high > 0 ? range / high : 0, high};
}

std::string ToRgbHex(Color color) {
    // This clamps and rounds each channel, so 0.5 is written as 80 and anything above 1 as FF.
    const Color32 bytes = Color32::From(color);
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

}  // namespace vorn
