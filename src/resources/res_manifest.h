// The asset catalogue: which package holds each asset, and which packages each package needs. Package names
// are in lower case, relative to BUNDLE_DIR.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

// Package names. Requests share one for each package, so it never changes.
using PackageList = std::shared_ptr<const std::vector<std::string>>;

class ResManifest {
public:
    static constexpr const char* BUNDLE_DIR = "bundle/";
    static constexpr const char* BUNDLE_NAME = "bundle";
    static constexpr const char* ASSETINFO_NAME = "assetinfo";
    static constexpr const char* ASSETHASH_NAME = "hash";

    ResManifest() = delete;

    // A catalogue or a manifest that cannot be read throws an Error that names its file.
    static void CreateManifest();

    // The package of an asset, whose path is in lower case.
    static std::optional<std::string_view> GetBundlePath(std::string_view assetPath);
    // Everything that the package needs, and last the package itself. Empty without a package or a manifest.
    static const PackageList& GetDeps(std::optional<std::string_view> packageName);
    // Where a package is read from. Throws on a platform that has no content.
    static std::string FileOf(std::string_view packageName);

    // Packages that are never unloaded, and those that stay until the scripts clear them.
    static bool IsWhite(std::string_view packageName);
    static bool IsTemporary(std::string_view packageName);
};

}  // namespace vorn
