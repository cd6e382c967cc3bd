/*
 * Turns text into colours and describes both colour types. Parse sends text with a leading # to
 * ParseHex and looks other text up in the table of names, whose entries are hexadecimal themselves
 * and go through Parse once more. The same table supplies the constants of Engine.Color, so a name
 * added there works in both places.
 */
#include "base/maths/color.h"

#include <charconv>

#include "base/maths/describe_components.h"
#include "base/text.h"

namespace vorn {
namespace {

constexpr std::pair<const char*, const char*> kNamedColors[] = {
    {"black", "#000000"},   {"blue", "#0000ff"},   {"brown", "#a52a2a"},  {"clear", "#00000000"},
    {"cyan", "#00ffff"},    {"gray", "#808080"},   {"green", "#00ff00"},  {"grey", "#808080"},
    {"magenta", "#ff00ff"}, {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#ff0000"},
    {"silver", "#c0c0c0"},  {"white", "#ffffff"},  {"yellow", "#ffff00"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Up to four digits mean one per channel, more mean two. Five digits then make only two
    // channels, and seven leave a remainder, so both are refused below.
    const int width = digits.size() <= 4 ? 1 : 2;
    const int channels = static_cast<int>(digits.size()) / width;
    if (channels < 3 || channels > 4 || digits.size() % width != 0) return std::nullopt;

    // Begins with an alpha of 1, so that a colour given without alpha is opaque.
    Color color = kBlack;
    for (int channel = 0; channel < channels; ++channel) {
        const char* first = digits.data() + channel * width;
        std::uint8_t value = 0;
        // from_chars stops at the first character that is not a hexadecimal digit, so stopping
        // short of the end, as with "1g", refuses the text.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // Dividing one digit by 15 equals writing it twice: 8 / 15 is the same as 0x88 / 255.
        color[channel] = value / (width == 1 ? 15.0f : 255.0f);
    }
    return color;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, hex] : kNamedColors) {
        if (EqualsIgnoringCase(text, name)) return Parse(hex);
    }
    return std::nullopt;
}

void Color::Describe(Class<Color>& type) {
    DescribeComponents(type);
    type.Constructor<float, float, float, float>(Names("r", "g", "b", "a"), Defaults(1))
        .Field("r", &Color::r, Stored)
        .Field("g", &Color::g, Stored)
        .Field("b", &Color::b, Stored)
        .Field("a", &Color::a, Stored)
        .Function("Parse", &Color::Parse, Names("text"));
    // The result is not checked, so each entry of the table must be a text that ParseHex accepts.
    for (const auto& [name, hex] : kNamedColors) type.Constant(name, *Parse(hex));
}

void Color32::Describe(Class<Color32>& type) {
    type.Constructor<std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t>(Names("r", "g", "b", "a"),
                                                                             Defaults(255))
        .Function("New", &Color32::From, Names("color"))
        .Field("r", &Color32::r, Stored)
        .Field("g", &Color32::g, Stored)
        .Field("b", &Color32::b, Stored)
        .Field("a", &Color32::a, Stored)
        .Method("ToColor", &Color32::ToColor);
}

const Described<Color> kColor("Engine.Color");
const Described<Color32> kColor32("Engine.Color32");

}  // namespace vorn
