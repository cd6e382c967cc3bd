/*
 * Loads the asset catalogue into one record shared by the whole program, and answers from it which
 * package holds an asset, what that package needs and where its file lies. CreateManifest has to
 * run first: until then asset lookups find nothing and dependency lists are empty. GetDeps works
 * out a package's list on the first request and keeps it, so later requests share the same one.
 */
#include "resources/res_manifest.h"

#include "base/files.h"
#include "base/immortal.h"
#include "base/text.h"
#include "content/package.h"
#include "content/package_manifest.h"
#include "resources/asset_info.h"
#include "resources/res_const.h"
#include "resources/res_utils.h"

namespace vorn {
namespace {

struct Catalogue {
    Ref<PackageManifest> _manifest;
    TextMap<std::string> Asset2Bundle;
    std::vector<std::string> whiteNames;
    std::vector<std::string> temporaryStorage;

    // Holds a reference to each package that a catalogue asset came from, for as long as the
    // record lives.
    std::vector<Ref<Package>> ownPackages;
    TextMap<PackageList> closures;
    // An empty list rather than a null pointer, so callers of GetDeps can go through the result
    // without a check.
    PackageList none = std::make_shared<std::vector<std::string>>();
};

// The asset of that name, or else the package's first.
template <class T>
Ref<T> LoadCatalogueAsset(std::string_view packageName, std::string assetName = {}) {
    const std::string file = ResManifest::FileOf(packageName);
    try {
        const Ref<Package> package = Package::Open(file);
        const std::vector<std::string> names = package->AssetNames();
        // With no name given and no assets in the package, the empty name is passed on; a null
        // result then ends in the error below.
        const Ref<T> asset =
            package->Load<T>(assetName.empty() && !names.empty() ? names.front() : assetName);
        if (!asset) throw Error("{} holds no {}", file, TypeOf<T>().ShortName());
        Global<Catalogue>().ownPackages.push_back(package);
        return asset;
    } catch (const std::exception& exception) {
        // The error thrown above for a missing asset is caught here too, so every standard
        // exception leaves with the same opening words.
        throw Error("the asset catalogue cannot be loaded: {}", exception.what());
    }
}

// A plain, case-sensitive substring test: the fragment "ui/" matches "assets/ui/main.ab". An empty
// list matches nothing, while an empty fragment matches every name.
bool ContainsAny(std::string_view name, const std::vector<std::string>& fragments) {
    return std::ranges::any_of(fragments,
                               [&](const std::string& fragment) { return name.find(fragment) != name.npos; });
}

}  // namespace

void ResManifest::CreateManifest() {
    // The path is nothing only on a platform without content folders. A file that is merely absent
    // still gets a path, and fails in the loading below.
    if (!ResUtils::GetRealPath(fmt::format("{}{}", BUNDLE_DIR, BUNDLE_NAME))) {
        return Log::Error("manifestPath未找到");
    }

    Catalogue& catalogue = Global<Catalogue>();
    const auto info = LoadCatalogueAsset<AssetInfoScriptable>(ASSETINFO_NAME);
    // Only the package is lowered; the asset key stays as the catalogue spells it, and
    // GetBundlePath looks it up unchanged.
    for (const auto& [asset, package] : info->Infos) catalogue.Asset2Bundle[asset] = ToLower(package);
    catalogue.whiteNames = info->bundleWhiteNames;
    catalogue.temporaryStorage = info->temporaryStorage;
    // Set last, so when a first run throws earlier, GetDeps still returns empty lists.
    catalogue._manifest = LoadCatalogueAsset<PackageManifest>(BUNDLE_NAME, "PackageManifest");
}

std::optional<std::string_view> ResManifest::GetBundlePath(std::string_view assetPath) {
    const auto& packages = Global<Catalogue>().Asset2Bundle;
    const auto found = packages.find(assetPath);
    // With UseAssetBundle off, even a known asset has no package. The view returned otherwise
    // points into the catalogue's own string.
    if (!ResConst::UseAssetBundle || found == packages.end()) return std::nullopt;
    return found->second;
}

const PackageList& ResManifest::GetDeps(std::optional<std::string_view> packageName) {
    Catalogue& catalogue = Global<Catalogue>();
    if (!catalogue._manifest || !packageName || packageName->empty()) return catalogue.none;
    if (const auto known = catalogue.closures.find(*packageName); known != catalogue.closures.end()) {
        return known->second;
    }
    const std::string name(*packageName);
    std::vector<std::string> closure = catalogue._manifest->AllDependencies(name);
    std::erase(closure, "");
    // Last, so a reader going from front to back meets the dependencies first: "a.ab", "" and
    // "b.ab" for "c.ab" become "a.ab", "b.ab", "c.ab".
    closure.push_back(name);
    return catalogue.closures[name] = std::make_shared<std::vector<std::string>>(std::move(closure));
}

std::string ResManifest::FileOf(std::string_view packageName) {
    const std::string name = fmt::format("{}{}", BUNDLE_DIR, packageName);
    if (!IsContainedPath(name)) throw Error("\"{}\" is outside the content folder", name);
    const ResUtils::Path path = ResUtils::GetRealPath(name);
    if (!path) throw Error("this platform has no content folder to read {} from", name);
    return *path;
}

bool ResManifest::IsWhite(std::string_view packageName) {
    return ContainsAny(packageName, Global<Catalogue>().whiteNames);
}

bool ResManifest::IsTemporary(std::string_view packageName) {
    // The white list wins: a package that matches both lists is not temporary.
    return !IsWhite(packageName) && ContainsAny(packageName, Global<Catalogue>().temporaryStorage);
}

}  // namespace vorn
