/*
 * Works out what a package needs, directly or not, by a depth-first walk over the stored
 * dependency map, with a stack of its own in place of recursion.
 */
#include "content/package_manifest.h"

#include <ranges>
#include <unordered_set>

#include "base/types/class.h"

namespace vorn {

std::vector<std::string> PackageManifest::AllDependencies(const std::string& package) const {
    struct Visit {
        std::string package;
        bool entered = false;
    };

    // Packages may need each other.
    std::unordered_set<std::string> seen;
    std::vector<std::string> ordered;
    for (std::vector<Visit> pending{{package}}; !pending.empty();) {
        const Visit visit = std::move(pending.back());
        pending.pop_back();
        // A package comes off the stack twice: first to push its dependencies above itself, then,
        // once those are done, to be listed after them.
        if (visit.entered) {
            ordered.push_back(visit.package);
        } else if (seen.insert(visit.package).second) {
            pending.push_back({visit.package, true});
            if (!m_dependencies || !m_dependencies.Contains(visit.package)) continue;
            const std::vector<std::string> direct = m_dependencies[visit.package];
            // Reversed, because the last one pushed is visited first.
            for (const std::string& needed : direct | std::views::reverse) pending.push_back({needed});
        }
    }
    // The walk began with the package itself, so it is the last one listed.
    ordered.pop_back();
    return ordered;
}

void PackageManifest::Describe(Class<PackageManifest, DataAsset>& type) {
    type.Stored("dependencies", &PackageManifest::m_dependencies)
        .Method("GetAllDependencies", &PackageManifest::AllDependencies);
}

const Described<PackageManifest> kPackageManifest("Engine.PackageManifest");

}  // namespace vorn
