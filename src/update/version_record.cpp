#include "update/version_record.h"

#include "base/text.h"

namespace vorn {
namespace {

enum Field : std::size_t { kVersion = 0, kContentAddress = 1, kPackagePage = 2, kMaintenance = 7 };

}  // namespace

std::optional<VersionRecord> VersionRecord::Parse(std::string_view line) {
    const std::vector<std::string> fields = Split(line, ',');
    if (fields.size() <= kMaintenance) return std::nullopt;
    const std::optional<int> maintenance = ParseNumber<int>(fields[kMaintenance]);
    if (!maintenance) return std::nullopt;
    return VersionRecord{fields[kVersion], fields[kContentAddress] + "/" + fields[kVersion],
                         fields[kPackagePage], *maintenance % 2 != 0};
}

}  // namespace vorn
