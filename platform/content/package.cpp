/*
 * Offers the files of a zip archive as assets that are found by path or by bare file name, at once
 * or over several frames. A Package registers one reading function per archive entry with its
 * AssetSource, and its lookups go through Source, which throws once Dismantle has dropped that
 * source. PackageOperation reads the archive on another thread, while a routine looks once a frame
 * whether it is ready and then builds the Package.
 */
#include "content/package.h"

#include "base/types/class.h"
#include "content/asset_source.h"
#include "content/paths.h"
#include "content/zip_archive.h"

namespace vorn {
namespace {

// All of it, so that an update may replace the file meanwhile.
std::shared_ptr<const ZipArchive> ReadArchive(const std::string& path) {
    return std::make_shared<ZipArchive>(path, ReadPath(path));
}

}  // namespace

Package::Package(std::shared_ptr<const ZipArchive> archive)
    : EngineObject(std::string(FileNameOf(archive->Name()))), m_source(std::make_unique<AssetSource>()) {
    for (const ZipArchive::Entry& entry : archive->Entries()) {
        if (!entry.IsFolder()) {
            // The closure shares ownership of the archive, so it stays in memory as long as the
            // source may read from it.
            m_source->Add(entry.name, [archive, &entry] { return archive->Read(entry.name); });
        }
    }
}

// Defined where AssetSource is a complete type, which deleting it through m_source requires.
Package::~Package() = default;

Ref<Package> Package::Open(const std::string& path) {
    return New<Package>(ReadArchive(path));
}

std::vector<std::string> Package::AssetNames() const {
    std::vector<std::string> names;
    std::ranges::transform(Source().Paths(), std::back_inserter(names), &ToLower);
    return names;
}

bool Package::Contains(std::string_view name) const {
    return Source().Contains(PathOf(name));
}

Ref<EngineObject> Package::Load(std::string_view name, const Type& type) {
    Ref<EngineObject> asset;
    // PathOf runs inside Guarded too, so the error of an unloaded package is raised there like one
    // from the load.
    Guarded([&] { asset = Source().Load(PathOf(name), type); });
    return asset;
}

Ref<AssetOperation> Package::LoadAsync(std::string name, const Type& type) {
    return AssetOperation::Start([self = Ref(this), name = std::move(name), &type] {
        // The package may be gone when the work runs, and the result is then null.
        return self ? self->Load(name, type) : nullptr;
    });
}

std::vector<Ref<EngineObject>> Package::LoadWithSubAssets(std::string_view name, const Type& type) {
    std::vector<Ref<EngineObject>> assets;
    Guarded([&] { assets = Source().LoadAll(PathOf(name), type); });
    return assets;
}

void Package::Unload(bool loadedObjectsToo) {
    // Must come before DestroyNow: it needs the source that Dismantle drops.
    if (loadedObjectsToo) Source().DestroyLoaded();
    DestroyNow();
}

void Package::Dismantle() {
    m_source.reset();
}

AssetSource& Package::Source() const {
    if (!m_source) throw Error("the package {} has been unloaded", Name());
    return *m_source;
}

std::string_view Package::PathOf(std::string_view name) const {
    // An exact path goes first, so a bare name cannot hide it.
    if (Source().Contains(name)) return name;
    for (const std::string& path : Source().Paths()) {
        const std::string_view file = FileNameOf(path);
        // "ICONS.PNG" and "icons" both find "Assets/UI/icons.png". When several folders have such
        // a file, the first in the order of Paths wins. A name that matches nothing is returned as
        // it is, so the source decides what a missing file means.
        if (EqualsIgnoringCase(file, name) || EqualsIgnoringCase(WithoutExtension(file), name)) return path;
    }
    return name;
}

Ref<PackageOperation> PackageOperation::Start(std::string path) {
    const Ref<PackageOperation> operation = New<PackageOperation>();
    operation->m_read = std::async(std::launch::async, &ReadArchive, std::move(path));
    RunningRoutine::Start(Watch(operation));
    return operation;
}

void PackageOperation::Finish() {
    // get() leaves the future invalid, so a second call does nothing. A call before the read is
    // done waits for it in get(), which also rethrows what the reading thread threw.
    if (!m_read.valid()) return;
    try {
        m_result = New<Package>(m_read.get());
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
    }
    // Reached after a failure too, so that whoever waits is released; the error is logged and no
    // new result is set.
    Complete();
}

Routine PackageOperation::Watch(Ref<PackageOperation> operation) {
    // The routine holds its own Ref to the operation, which this reference points into.
    const auto& read = operation->m_read;
    do {
        co_await NextFrame();
    } while (read.valid() && read.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    operation->Finish();
}

void Package::Describe(Class<Package, EngineObject>& type) {
    // Where the caller leaves the type out, any asset matches.
    const Defaults anyType(TypeOf<EngineObject>());
    type.Function("Open", &Open, Names("path"))
        .Function("OpenAsync", &PackageOperation::Start, Names("path"))
        .Method("GetAssetNames", &Package::AssetNames)
        .Method("Contains", &Package::Contains, Names("name"))
        .Method(
            "Load",
            [](Package& self, std::string_view name, const Type& wanted) { return self.Load(name, wanted); },
            Names("name", "type"), anyType)
        .Method("LoadAsync", &Package::LoadAsync, Names("name", "type"), anyType)
        .Method("LoadWithSubAssets", &Package::LoadWithSubAssets, Names("name", "type"), anyType)
        .Method("Unload", &Package::Unload, Names("loadedObjectsToo"));
}

void PackageOperation::Describe(Class<PackageOperation, Operation>& type) {
    type.Property("package", &PackageOperation::Result).Method("Finish", &PackageOperation::Finish);
}

const Described<Package> kPackage("Engine.Package");
const Described<PackageOperation> kPackageOperation("Engine.PackageOperation");

}  // namespace vorn
