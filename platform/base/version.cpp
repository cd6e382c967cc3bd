/*
 * Turns dotted version texts into numbers and back, and describes the type to scripts. Parse marks
 * parts left out with -1; Compare and ToString both rely on that mark.
 */
#include "base/version.h"

#include "base/text.h"
#include "base/types/class.h"

namespace vorn {

Version Version::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '.');
    if (parts.size() < 2 || parts.size() > 4) throw Error("\"{}\" is not a version", text);
    // "1.2" becomes {1, 2, -1, -1}, which is why it sorts below "1.2.0".
    int numbers[4] = {0, 0, -1, -1};
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // The digit test refuses signs and empty parts, as in "1.-2" or "1..2". A negative part
        // would otherwise be mistaken for one left out.
        const bool digits = !parts[index].empty() && std::ranges::all_of(parts[index], [](char character) {
            return character >= '0' && character <= '9';
        });
        const std::optional<int> number = digits ? ParseNumber<int>(parts[index]) : std::nullopt;
        if (!number) throw Error("\"{}\" is not a version", text);
        numbers[index] = *number;
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

int Version::Compare(const Version& other) const {
    // The defaulted operator compares the fields in the order of their declaration, so moving them
    // in the struct would change how versions sort.
    const std::strong_ordering order = *this <=> other;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

std::string Version::ToString() const {
    std::string text = fmt::format("{}.{}", major, minor);
    if (patch >= 0) text += fmt::format(".{}", patch);
    // A build is written only after a patch; on its own it would read back as the patch.
    if (patch >= 0 && build >= 0) text += fmt::format(".{}", build);
    return text;
}

void Version::Describe(Class<Version>& type) {
    type.Constructor<int, int>(Names("major", "minor"))
        .Constructor<int, int, int>(Names("major", "minor", "patch"))
        .Constructor<int, int, int, int>(Names("major", "minor", "patch", "build"))
        .Function("Parse", &Version::Parse, Names("text"))
        .Property("major", [](const Version& self) { return self.major; })
        .Property("minor", [](const Version& self) { return self.minor; })
        .Property("patch", [](const Version& self) { return self.patch; })
        .Property("build", [](const Version& self) { return self.build; })
        .Method("Compare", &Version::Compare, Names("other"))
        .Method("ToString", &Version::ToString);
}

const Described<Version> kVersion("Base.Version");

}  // namespace vorn
