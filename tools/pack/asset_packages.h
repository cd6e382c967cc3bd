// The files below "Assets/", sorted into content packages: one for each folder, and one for each scene.
#pragma once

#include <set>
#include <vector>

#include "base/types/type_of.h"
#include "pack/pack_files.h"

namespace vorn {

// The source's optional "pack.json".
struct PackSettings {
    static void Describe(Class<PackSettings>& type);

    // Folders that become one package, with everything below them.
    std::vector<std::string> whole;
    // Parts of the names of packages that are never unloaded, and of those that stay until the scripts clear
    // them.
    std::vector<std::string> white;
    std::vector<std::string> temporary;
    // The assets and videos of the minimal content set, as files or folders.
    std::vector<std::string> minimal;
};

// Whether the path is that file, or is below that folder, in any case.
bool IsAtOrBelow(std::string_view path, std::string_view place);

class AssetPackages {
public:
    // Imports every asset and every resource of the source. The first fault throws.
    AssetPackages(const Files& source, const PackSettings& settings);

    // The packages, the catalogue and the manifest, by their paths in the content tree.
    Files Write() const;
    // The paths of the packages that the minimal content set does without.
    std::set<std::string> BeyondMinimal() const;

private:
    class CheckedSource;

    struct Contents {
        std::vector<std::string> files;
        std::set<std::string> dependencies;
    };

    std::string PackageOf(std::string_view path) const;
    void ImportEverything();
    void AddReference(std::string_view from, std::string_view to);
    std::string Catalogue() const;
    std::string Manifest() const;

    const Files& m_source;
    const PackSettings& m_settings;
    std::map<std::string, Contents> m_packages;
};

}  // namespace vorn
