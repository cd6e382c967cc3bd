/*
 * Serves the shipped resources from one global source, filled on first use with the files of the
 * application's data path and those compiled into the program. Load looks an asset up there at
 * once; LoadAsync wraps the same call in a routine that runs it a frame later and then completes
 * the operation.
 */
#include "content/resources.h"

#include "base/embedded_files.h"
#include "base/files.h"
#include "base/immortal.h"
#include "base/routine.h"
#include "base/types/class.h"
#include "content/asset.h"
#include "content/asset_source.h"
#include "content/paths.h"
#include "host/application.h"

namespace vorn {
namespace {

struct ShippedSource final : AssetSource {
    ShippedSource() {
        // Guarded keeps a package that cannot be listed from stopping the built-in files from
        // being added.
        if (!Application::DataPath().empty()) Guarded([&] { AddReplacements(Application::DataPath()); });
        Resources::AddBuiltIn(*this);
    }

    void AddReplacements(const std::string& package) {
        // A package file "app.zip" gives "app.zip!Resources/", and a folder "data" gives
        // "data/Resources/".
        const std::string folder = package + (IsFile(package) ? "!" : "/") + Resources::kFolder;
        for (const std::string& name : ListPath(folder)) {
            // Only the listing is read here; the contents are read when the function is called.
            Add(Resources::kFolder + name, [file = folder + name] { return ReadPath(file); });
        }
    }
};

// The work is taken by value, so that it lives in the coroutine while that waits.
Routine RunNextFrame(std::function<void()> work) {
    co_await NextFrame();
    work();
}

// Makes one pass per frame, the first in the next frame, until a pass returns false.
Routine DestroyUnused() {
    do {
        co_await NextFrame();
    } while (AssetSource::DestroyUnused());
}

}  // namespace

Ref<AssetOperation> AssetOperation::Start(std::function<Ref<EngineObject>()> load) {
    const Ref<AssetOperation> operation = New<AssetOperation>();
    // The routine holds a Ref to the operation, so the caller may drop its own. Complete stands
    // outside Guarded: a failed load still ends the operation, with an empty result.
    RunningRoutine::Start(RunNextFrame([operation, load = std::move(load)] {
        Guarded([&] { operation->m_result = load(); });
        operation->Complete();
    }));
    return operation;
}

Ref<EngineObject> Resources::Load(std::string_view path, const Type& type) {
    Ref<EngineObject> asset;
    Guarded([&] { asset = Source().Load(fmt::format("{}{}", kFolder, path), type); });
    return asset;
}

Ref<AssetOperation> Resources::LoadAsync(std::string path, const Type& type) {
    // The type is captured by reference, and so must live until the load has run.
    return AssetOperation::Start([path = std::move(path), &type] { return Load(path, type); });
}

void Resources::UnloadAsset(const Ref<EngineObject>& asset) {
    if (!asset) return;
    const Ref<Asset> unloaded = asset.As<Asset>();
    if (!unloaded) throw Error("{} is no asset that can be unloaded by itself", asset->ToString());
    unloaded->Unload();
}

Ref<Operation> Resources::UnloadUnusedAssets() {
    return RunningRoutine::Start(DestroyUnused());
}

AssetSource& Resources::Source() {
    return Global<ShippedSource>();
}

void Resources::AddBuiltIn(AssetSource& source) {
    for (const auto& [path, bytes] : EmbeddedFiles::All()) {
        if (!path.starts_with("resources/")) continue;
        source.Add(std::string(path), [bytes = bytes] { return std::string(bytes); });
    }
}

void AssetOperation::Describe(Class<AssetOperation, Operation>& type) {
    type.Property("asset", &AssetOperation::Result);
}

void Resources::Describe(Class<Resources>& type) {
    // Load also has a template overload, so a lambda picks the one that is meant.
    type.Function(
            "Load", [](std::string_view path, const Type& wanted) { return Load(path, wanted); },
            Names("path", "type"), Defaults(TypeOf<EngineObject>()))
        .Function("LoadAsync", &LoadAsync, Names("path", "type"), Defaults(TypeOf<EngineObject>()))
        .Function("UnloadAsset", &UnloadAsset, Names("asset"))
        .Function("UnloadUnusedAssets", &UnloadUnusedAssets);
}

const Described<AssetOperation> kAssetOperation("Engine.AssetOperation");
const Described<Resources> kResources("Engine.Resources");

}  // namespace vorn
