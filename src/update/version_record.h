// The server's answer to the version check: one line of comma-separated fields. Those not read here are for
// the scripts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

struct VersionRecord {
    // Nothing for a line with too few fields, or whose maintenance flag is not an integer.
    static std::optional<VersionRecord> Parse(std::string_view line);

    std::string serverVersion;
    // The address below which this version's files lie.
    std::string contentRoot;
    // The page that offers the new application package.
    std::string packagePage;
    bool inMaintenance = false;
};

}  // namespace vorn
