// A version number of two to four parts, "major.minor", "major.minor.patch" or "major.minor.patch.build",
// which scripts compare part by part.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "base/types/type_of.h"

namespace vorn {

struct Version {
    // Throws for anything but two to four parts of digits.
    static Version Parse(std::string_view text);

    // Part by part from the major; a part left out is below every given one.
    int Compare(const Version& other) const;
    std::string ToString() const;
    auto operator<=>(const Version&) const = default;

    static void Describe(Class<Version>& type);

    int major = 0;
    int minor = 0;
    // -1 where the text leaves them out.
    int patch = -1;
    int build = -1;
};

}  // namespace vorn
