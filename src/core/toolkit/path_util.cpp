#include "core/toolkit/path_util.h"

#include <algorithm>

#include "base/text.h"

namespace vorn {

std::string PathUtil::NormalizePath(std::string_view fileName) {
    std::string path;
    for (const char character : ToLower(fileName)) {
        if (character != '/' && character != '\\') {
            path += character;
        } else if (!path.ends_with('/')) {
            path += '/';
        }
    }
    return ReplaceAll(path, "/./", "/");
}

void PathUtil::UniquePaths(std::vector<std::string>& paths) {
    // Of two that differ only in case, the lower-case one comes first.
    std::ranges::sort(paths, [](const std::string& left, const std::string& right) {
        const auto order = ToLower(left) <=> ToLower(right);
        return order == 0 ? left > right : order < 0;
    });
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
}

}  // namespace vorn
