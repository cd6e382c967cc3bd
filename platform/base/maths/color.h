// A colour of four floats, 0 to 1. It has the arithmetic of a vector.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/maths/vector.h"

namespace vorn {

struct Color {
    static constexpr int kSize = 4;

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr float operator[](int channel) const {
        return channel == 0 ? r : channel == 1 ? g : channel == 2 ? b : a;
    }
    constexpr float& operator[](int channel) {
        return channel == 0 ? r : channel == 1 ? g : channel == 2 ? b : a;
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;

    static void Describe(Class<Color>& type);

    float r = 0, g = 0, b = 0, a = 0;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// A colour of four bytes, as vertices and pixels hold it.
struct Color32 {
    static Color32 From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    static std::uint8_t Byte(float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
    }

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

    static void Describe(Class<Color32>& type);

    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

}  // namespace vorn
