/*
 * Finds files by path, imports each one when something is first loaded from it, and owns the
 * result. Load and LoadAll get the candidates from Matches and run the importer through Imported,
 * which may be entered again for files that refer to each other. After an import, each asset gets
 * an origin that leads to ReadAgain, for use after an unload. A global record holds the living
 * sources and the results that were still in use when they were given up; DestroyUnused sweeps
 * both.
 */
#include "content/asset_source.h"

#include <ranges>

#include "base/immortal.h"
#include "base/scope_exit.h"
#include "content/asset.h"
#include "content/importer.h"
#include "content/paths.h"
#include "content/resources.h"

namespace vorn {
namespace {

// Each file of a chain of references is imported inside the one before.
constexpr int kLongestChain = 100;

struct Sources {
    std::vector<AssetSource*> all;
    // What was still in use when its source let go of it.
    std::vector<std::unique_ptr<ImportedFile>> abandoned;
    // Depth of the imports now running inside each other, over all sources.
    int importing = 0;
};

// Leaves the pointer null on success: DestroyAbandoned erases by that, and Imported imports the
// file again.
bool DestroyIfUnused(std::unique_ptr<ImportedFile>& file) {
    if (!file || file->IsInUse()) return false;
    std::exchange(file, nullptr)->DestroyTemplates();
    return true;
}

void Abandon(std::unique_ptr<ImportedFile> file) {
    if (file && !DestroyIfUnused(file)) Global<Sources>().abandoned.push_back(std::move(file));
}

bool DestroyAbandoned() {
    auto& abandoned = Global<Sources>().abandoned;
    std::ranges::for_each(abandoned, &DestroyIfUnused);
    return std::erase(abandoned, nullptr) > 0;
}

}  // namespace

AssetSource::AssetSource() {
    Global<Sources>().all.push_back(this);
}

AssetSource::~AssetSource() {
    // What it has unloaded can be read from nowhere else, and from now on keeps its contents.
    for (const auto& file : m_files) {
        if (!file->imported) continue;
        for (const Ref<EngineObject>& object : file->imported->Objects()) {
            const Ref<Asset> asset = object.As<Asset>();
            if (!asset) continue;
            Guarded([&] { asset->EnsureLoaded(); });
            asset->SetOrigin(nullptr);
        }
    }
    // Not earlier, because the origins used above lock m_self to get back to this source.
    m_self.reset();
    std::erase(Global<Sources>().all, this);
    DestroyAbandoned();
    for (const auto& file : m_files) Abandon(std::move(file->imported));
}

void AssetSource::Add(std::string path, std::function<std::string()> read) {
    const std::string key = ToLower(path);
    if (m_byPath.contains(key)) return;
    File* file = m_files.emplace_back(std::make_unique<File>(path, std::move(read))).get();
    m_byPath.emplace(key, file);
    if (key.ends_with(Importer::kSettingsExtension)) return;
    // "UI/ok.png" and "UI/OK.json" both go under "ui/ok", in the order they were added. Settings
    // files are left out, so only their full path finds them.
    m_byStem[std::string(WithoutExtension(key))].push_back(file);
    m_paths.push_back(std::move(path));
}

std::string AssetSource::Read(std::string_view path) const {
    const auto files = Matches(path);
    if (files.empty()) throw Error("there is no file {}", path);
    return files.front()->read();
}

Ref<EngineObject> AssetSource::Load(std::string_view path, const Type& type, std::string_view name) {
    // A path without an extension may mean several files; they are imported in turn until one has
    // the object.
    for (File* file : Matches(path)) {
        if (Ref<EngineObject> object = Imported(*file).Find(type, name)) return object;
    }
    return nullptr;
}

std::vector<Ref<EngineObject>> AssetSource::LoadAll(std::string_view path, const Type& type) {
    std::vector<Ref<EngineObject>> objects;
    for (File* file : Matches(path)) {
        std::ranges::copy_if(Imported(*file).Objects(), std::back_inserter(objects),
                             [&](const Ref<EngineObject>& object) { return object->GetType().IsA(type); });
    }
    return objects;
}

void AssetSource::DestroyLoaded() {
    for (const auto& file : m_files) {
        if (file->imported) std::exchange(file->imported, nullptr)->Destroy();
    }
}

AssetSource* AssetSource::Locate(std::string_view path, std::string_view) {
    if (Contains(path)) return this;
    if (Resources::Source().Contains(path)) return &Resources::Source();
    for (AssetSource* source : All() | std::views::reverse) {
        if (source->Contains(path)) return source;
    }
    return nullptr;
}

const std::vector<AssetSource*>& AssetSource::All() {
    return Global<Sources>().all;
}

bool AssetSource::DestroyUnused() {
    bool any = DestroyAbandoned();
    for (const AssetSource* source : All()) {
        // |= evaluates its right side even when any is already true, so no file is skipped.
        for (const auto& file : source->m_files) any |= DestroyIfUnused(file->imported);
    }
    return any;
}

std::span<AssetSource::File* const> AssetSource::Matches(std::string_view path) const {
    const std::string key = ToLower(path);
    // A full path wins over a stem. Both results are views into the maps, so adding files can
    // invalidate them.
    if (const auto exact = m_byPath.find(key); exact != m_byPath.end()) return {&exact->second, 1};
    const auto alike = m_byStem.find(key);
    return alike == m_byStem.end() ? std::span<File* const>() : alike->second;
}

const ImportedFile& AssetSource::Imported(File& file) {
    if (file.imported && file.imported->IsWhole()) return *file.imported;
    int& importing = Global<Sources>().importing;
    // The hundredth import inside the others still runs, and the next one throws before it is
    // counted.
    if (importing == kLongestChain) throw Error("{}: the chain of references is too long", file.path);
    ++importing;
    const ScopeExit leave([&] { --importing; });

    // In place before the importer runs, for the references that lead back here.
    Abandon(std::exchange(file.imported, std::make_unique<ImportedFile>()));
    try {
        file.imported->Run(*this, file.path);
    } catch (const std::exception& exception) {
        // The slot is empty again after a failure, so a later load makes a new attempt.
        std::exchange(file.imported, nullptr)->Destroy();
        throw Error("{}: {}", file.path, exception.what());
    }
    SetOrigins(file);
    return *file.imported;
}

void AssetSource::SetOrigins(const File& file) {
    const auto& objects = file.imported->Objects();
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const Ref<Asset> asset = objects[index].As<Asset>();
        if (!asset) continue;
        // The asset may outlive the source, hence the weak pointer. The file is held through a
        // unique_ptr, so its address stays the same while m_files grows. The index only fits if
        // importing again gives the objects in the same order.
        asset->SetOrigin([self = std::weak_ptr(m_self), &file, index]() -> Ref<Asset> {
            const std::shared_ptr<AssetSource*> source = self.lock();
            return source ? (*source)->ReadAgain(file, index) : nullptr;
        });
    }
}

Ref<Asset> AssetSource::ReadAgain(const File& file, std::size_t index) {
    std::vector<Ref<EngineObject>> objects;
    // Runs after the return value has been taken, and also when the importer throws.
    const ScopeExit destroyTheRest([&] {
        for (std::size_t other = 0; other < objects.size(); ++other) {
            if (other != index && objects[other]) objects[other]->DestroyNow();
        }
    });
    Import import(*this, file.path, objects);
    Importer::For(file.path)(import);
    return index < objects.size() ? objects[index].As<Asset>() : nullptr;
}

}  // namespace vorn
