// Which packages each package needs. The packer writes it.
#pragma once

#include "base/types/collections.h"
#include "content/asset.h"

namespace vorn {

class PackageManifest final : public DataAsset {
public:
    // Direct and indirect, each after those that it needs itself, and without the package's own name.
    std::vector<std::string> AllDependencies(const std::string& package) const;

    static void Describe(Class<PackageManifest, DataAsset>& type);

private:
    Map<std::string, std::vector<std::string>> m_dependencies;
};

}  // namespace vorn
