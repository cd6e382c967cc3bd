/*
 * Sorts the source's asset files into packages, imports them to bring out faults and references
 * between packages, and renders the result as zip files. The constructor works in two steps: it
 * assigns each asset to its package, then ImportEverything loads the files through a
 * CheckedSource, whose Locate reports references to AddReference. The public methods and the two
 * JSON builders read the finished map, so dependencies are complete by the time they run. Source
 * and settings are held by reference and must outlive the object.
 */
#include "pack/asset_packages.h"

#include "base/types/class.h"
#include "content/asset_source.h"
#include "content/importer.h"
#include "content/paths.h"
#include "content/resources.h"
#include "content/scene_loader.h"
#include "content/zip_archive.h"
#include "resources/res_manifest.h"
#include "resources/res_utils.h"

namespace vorn {
namespace {

bool IsAsset(std::string_view path) {
    return IsAtOrBelow(path, "Assets");
}

bool IsResource(std::string_view path) {
    return IsAtOrBelow(path, Resources::kFolder);
}

// Only the path is lowered, so the extension constant has to be lower case for this to match.
bool IsSettings(std::string_view path) {
    return ToLower(path).ends_with(Importer::kSettingsExtension);
}

std::string JsonArray(const auto& texts) {
    std::vector<std::string> quoted;
    std::ranges::transform(texts, std::back_inserter(quoted), &QuoteJson);
    return fmt::format("[{}]", fmt::join(quoted, ", "));
}

std::string PackageOfOne(std::string name, std::string bytes) {
    ZipWriter zip;
    zip.Add(std::move(name), std::move(bytes));
    return zip.Finish();
}

std::string ContentPathOf(std::string_view package) {
    return fmt::format("{}{}", ResManifest::BUNDLE_DIR, package);
}

}  // namespace

// It sees only the source and the built-in resources, and takes note of every reference.
class AssetPackages::CheckedSource final : public AssetSource {
public:
    explicit CheckedSource(AssetPackages& packages) : m_packages(packages) {
        for (const auto& [path, bytes] : packages.m_source) {
            // Each provider keeps a reference to the string in the source map and copies it when
            // called. Scripts, sound and video are left out, so an asset that refers to one fails
            // in Locate as a missing file.
            if (IsAsset(path) || IsResource(path)) Add(path, [&bytes = bytes] { return bytes; });
        }
        Resources::AddBuiltIn(*this);
    }

    AssetSource* Locate(std::string_view path, std::string_view from) override {
        if (!Contains(path)) throw Error("there is no file \"{}\"", path);
        m_packages.AddReference(from, path);
        return this;
    }

    void Check(const std::string& path) {
        // A settings file is not loaded by itself. It only has to have an owner, the file whose
        // path remains once the last extension is removed.
        if (!IsSettings(path)) {
            LoadAll(path, TypeOf<EngineObject>());
        } else if (!Contains(WithoutExtension(path))) {
            throw Error("{}: there is no file that these settings belong to", path);
        }
    }

    // So that no more than a package and what it needs is in memory.
    void Forget() {
        DestroyLoaded();
        EngineObject::FinishDestruction();
    }

private:
    AssetPackages& m_packages;
};

// The character after the prefix must be a slash, so "Assets" covers "assets/a.png" and "Assets"
// itself but not "AssetsOld/a.png". The size test comes first, which keeps the index within the
// path.
bool IsAtOrBelow(std::string_view path, std::string_view place) {
    if (place.ends_with('/')) place.remove_suffix(1);
    return ResUtils::StartsWithIC(path, place) && (path.size() == place.size() || path[place.size()] == '/');
}

AssetPackages::AssetPackages(const Files& source, const PackSettings& settings)
    : m_source(source), m_settings(settings) {
    for (const auto& [path, bytes] : source) {
        if (IsAsset(path)) m_packages[PackageOf(path)].files.push_back(path);
    }
    // Needs the finished grouping: it walks m_packages, and AddReference looks up the referring
    // file's package there.
    ImportEverything();
}

Files AssetPackages::Write() const {
    Files files;
    for (const auto& [name, contents] : m_packages) {
        ZipWriter zip;
        // The zip holds the source bytes unchanged; the import serves for checking and for
        // dependencies, and nothing it produces is written.
        for (const std::string& path : contents.files) zip.Add(path, m_source.at(path));
        files.emplace(ContentPathOf(name), zip.Finish());
    }
    files.emplace(ContentPathOf(ResManifest::ASSETINFO_NAME), PackageOfOne("AssetInfo.asset", Catalogue()));
    files.emplace(ContentPathOf(ResManifest::BUNDLE_NAME), PackageOfOne("PackageManifest.asset", Manifest()));
    return files;
}

std::set<std::string> AssetPackages::BeyondMinimal() const {
    std::set<std::string> beyond;
    std::vector<std::string> needed;
    for (const auto& [name, contents] : m_packages) {
        // Every package starts out as dispensable, and the loop below takes out those that are
        // needed. The catalogue and the manifest are not in m_packages, so they never appear in
        // the result.
        beyond.insert(ContentPathOf(name));
        // One matching file is enough to make the whole package needed.
        if (std::ranges::find_first_of(contents.files, m_settings.minimal, &IsAtOrBelow) !=
            contents.files.end()) {
            needed.push_back(name);
        }
    }
    // The list grows while it is walked, hence the index instead of an iterator. A second visit
    // finds nothing left to erase and is skipped, which ends cycles: if a needs b and b needs a,
    // the list becomes a, b, a and the last entry adds nothing.
    for (std::size_t index = 0; index < needed.size(); ++index) {
        if (beyond.erase(ContentPathOf(needed[index])) == 0) continue;
        std::ranges::copy(m_packages.at(needed[index]).dependencies, std::back_inserter(needed));
    }
    return beyond;
}

// All end alike, so no two share a hash file, whose name replaces the extension.
std::string AssetPackages::PackageOf(std::string_view path) const {
    std::string_view place = path;
    // A scene keeps its full path and so gets a package of its own; any other file takes the path
    // of its folder.
    if (!EqualsIgnoringCase(ExtensionOf(path), SceneLoader::kExtension)) {
        place = path.substr(0, path.rfind('/'));
    }
    // With "Assets/UI/" in the list, "Assets/UI/Icons/a.png" first gives "Assets/UI/Icons" and is
    // then cut to 10 - 1 = 9 characters, "Assets/UI". If listed folders are nested, the outermost
    // wins in whatever order they stand.
    for (const std::string& folder : m_settings.whole) {
        if (IsAtOrBelow(place, folder)) place = place.substr(0, folder.size() - folder.ends_with('/'));
    }
    return fmt::format("{}.{}", ToLower(place), ResUtils::File_AB_Suffix);
}

void AssetPackages::ImportEverything() {
    CheckedSource source(*this);
    for (const auto& [name, contents] : m_packages) {
        for (const std::string& path : contents.files) source.Check(path);
        // Dropping the objects after each package means that a later package loads its
        // dependencies again, in exchange for a lower memory peak.
        source.Forget();
    }
    for (const auto& [path, bytes] : m_source) {
        if (IsResource(path)) source.Check(path);
    }
    source.Forget();
}

void AssetPackages::AddReference(std::string_view from, std::string_view to) {
    // Resources and built-in files are in no package, so a reference to one makes no dependency.
    if (!IsAsset(to)) return;
    if (!IsAsset(from)) throw Error("a resource cannot refer to \"{}\", which is in a package", to);
    // References within one package are not recorded, and the set folds repeated ones. Using at()
    // cannot add a package to the map that ImportEverything is walking at this moment.
    if (PackageOf(to) != PackageOf(from)) m_packages.at(PackageOf(from)).dependencies.insert(PackageOf(to));
}

std::string AssetPackages::Catalogue() const {
    std::vector<std::string> records;
    for (const auto& [name, contents] : m_packages) {
        for (const std::string& path : contents.files) {
            // Each record pairs a lower-case asset path with its package name. Settings files are
            // packed but get no record.
            if (!IsSettings(path)) records.push_back(JsonArray(std::array{ToLower(path), name}));
        }
    }
    return fmt::format(
        R"({{"$type": "AssetInfoScriptable", "bundleWhiteNames": {}, "temporaryStorage": {}, "Infos": [{}]}})",
        ToLower(JsonArray(m_settings.white)), ToLower(JsonArray(m_settings.temporary)),
        fmt::join(records, ",\n"));
}

std::string AssetPackages::Manifest() const {
    std::vector<std::string> entries;
    // Lists direct dependencies only, and a package without any still gets an entry, with "[]".
    // Whoever needs the full set has to follow the entries, as BeyondMinimal does.
    for (const auto& [name, contents] : m_packages) {
        entries.push_back(fmt::format("{}: {}", QuoteJson(name), JsonArray(contents.dependencies)));
    }
    return fmt::format(R"({{"$type": "PackageManifest", "dependencies": {{{}}}}})",
                       fmt::join(entries, ",\n"));
}

void PackSettings::Describe(Class<PackSettings>& type) {
    type.Stored("whole", &PackSettings::whole)
        .Stored("white", &PackSettings::white)
        .Stored("temporary", &PackSettings::temporary)
        .Stored("minimal", &PackSettings::minimal);
}

const Described<PackSettings> kPackSettings("Tools.PackSettings");

}  // namespace vorn
