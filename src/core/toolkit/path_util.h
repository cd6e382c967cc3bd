// Puts relative paths into one form.
#pragma once

#include <string>
#include <vector>

#include "base/types/type_of.h"

namespace vorn {

class PathUtil {
public:
    PathUtil() = delete;

    // Lower case, single slashes, and "/./" removed in one pass.
    static std::string NormalizePath(std::string_view fileName);
    // Sorts them as a dictionary would, and drops the duplicates.
    static void UniquePaths(std::vector<std::string>& paths);
};

// Tells an editor what a path field refers to.
struct PathRef {
    const Type* PropType;
    bool ShowTitle;
};

}  // namespace vorn
