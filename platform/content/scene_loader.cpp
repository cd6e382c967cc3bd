/*
 * Finds scene files among the asset sources, builds their objects and hands them to SceneManager.
 * Reading and opening are separate steps: ReadScene does the work that depends on the file, and
 * only its Open touches the loaded scenes. Load does both at once, while LoadAsync spreads them
 * over two frames. Each asynchronous call returns an operation that its routine completes, whether
 * or not it succeeds.
 */
#include "content/scene_loader.h"

#include <ranges>

#include "base/routine.h"
#include "content/asset_source.h"
#include "content/hierarchy_builder.h"
#include "content/paths.h"
#include "content/resources.h"

namespace vorn {
namespace {

constexpr float kProgressWhenRead = 0.9f;

struct SceneFile {
    AssetSource* source;
    std::string path;
};

bool IsSceneFile(std::string_view path) {
    return EqualsIgnoringCase(ExtensionOf(path), SceneLoader::kExtension);
}

// Drops the folder and only the scene extension: "Scenes/Main.scene" gives "Main", while "Level.1"
// stays whole.
std::string_view SceneNameOf(std::string_view path) {
    return FileNameOf(IsSceneFile(path) ? WithoutExtension(path) : path);
}

// The newest package wins, and any package wins over what is shipped.
std::optional<SceneFile> FindFile(auto matches) {
    // The shipped source goes in first and is left out of the copy, so it appears once and, as the
    // loop runs backwards, is searched last.
    std::vector<AssetSource*> sources{&Resources::Source()};
    std::ranges::remove_copy(AssetSource::All(), std::back_inserter(sources), &Resources::Source());
    for (AssetSource* source : sources | std::views::reverse) {
        for (const std::string& path : source->Paths()) {
            if (IsSceneFile(path) && matches(path)) return SceneFile{source, path};
        }
    }
    return std::nullopt;
}

// A full path is looked for in all the sources before a file name is tried in any, so an exact
// path in the shipped files wins over a mere name match in a package.
std::optional<SceneFile> FindScene(std::string_view name) {
    if (auto file = FindFile([&](std::string_view path) { return EqualsIgnoringCase(path, name); })) {
        return file;
    }
    return FindFile(
        [&](std::string_view path) { return EqualsIgnoringCase(SceneNameOf(path), SceneNameOf(name)); });
}

// A scene that has been read and is not open yet.
class ReadScene {
public:
    // Throws for an unknown scene or a bad file, before SceneManager has been called.
    explicit ReadScene(std::string_view name) {
        const std::optional<SceneFile> file = FindScene(name);
        if (!file) throw Error("there is no scene \"{}\"", name);
        m_name = SceneNameOf(file->path);
        std::vector<Ref<EngineObject>> unused;
        Import import(*file->source, file->path, unused);
        m_roots = Naming(file->path, [&] { return BuildScene(import); });
    }

    Scene Open(LoadSceneMode mode) const { return SceneManager::Open(m_name, mode, m_roots); }

private:
    std::string m_name;
    std::vector<Ref<SceneObject>> m_roots;
};

// The name is looked up again here, a frame after LoadAsync checked it. If its source has gone by
// then, the operation fails. The parameters are values because they must outlast the waits.
Routine LoadInSteps(Ref<SceneOperation> operation, std::string name, LoadSceneMode mode) {
    co_await NextFrame();
    // Lives in the coroutine, and so keeps the new objects referenced until the next frame opens
    // them.
    std::optional<ReadScene> scene;
    if (!Guarded([&] { scene.emplace(name); })) co_return operation->Fail();
    operation->SetProgress(kProgressWhenRead);

    co_await NextFrame();
    if (!Guarded([&] { scene->Open(mode); })) co_return operation->Fail();
    operation->Complete();
}

Routine UnloadNextFrame(Ref<SceneOperation> operation, Scene scene) {
    co_await NextFrame();
    // A scene that something else closed during the wait counts as unloaded; only a refusal by
    // Close is a failure.
    if (scene.IsLoaded() && !SceneManager::Close(scene)) co_return operation->Fail();
    operation->Complete();
}

}  // namespace

void SceneOperation::Fail() {
    // Set before completing, so that whatever runs on completion already sees the failure.
    m_failed = true;
    Complete();
}

bool SceneLoader::Exists(std::string_view name) {
    return FindScene(name).has_value();
}

Scene SceneLoader::Load(std::string_view name, LoadSceneMode mode) {
    return ReadScene(name).Open(mode);
}

Ref<SceneOperation> SceneLoader::LoadAsync(std::string name, LoadSceneMode mode) {
    if (!Exists(name)) {
        Log::Error("there is no scene \"{}\"", name);
        return nullptr;
    }
    const Ref<SceneOperation> operation = New<SceneOperation>();
    RunningRoutine::Start(LoadInSteps(operation, std::move(name), mode));
    return operation;
}

Ref<SceneOperation> SceneLoader::UnloadAsync(std::string_view name) {
    // Scenes are opened under their bare names, so a path is cut down to one before the search.
    const Scene scene = SceneManager::FindScene(SceneNameOf(name));
    if (!scene.IsLoaded() || SceneManager::LoadedScenes().size() == 1) {
        Log::Error("the scene \"{}\" cannot be unloaded: it is {}", name,
                   scene.IsLoaded() ? "the only one" : "not loaded");
        return nullptr;
    }
    const Ref<SceneOperation> operation = New<SceneOperation>();
    RunningRoutine::Start(UnloadNextFrame(operation, scene));
    return operation;
}

void SceneOperation::Describe(Class<SceneOperation, Operation>& type) {
    type.Property("failed", &SceneOperation::Failed);
}

void SceneLoader::Describe(Class<SceneLoader>& type) {
    type.Function("Exists", &Exists, Names("name"))
        .Function("Load", &Load, Names("name", "mode"), Defaults(LoadSceneMode::Single))
        .Function("LoadAsync", &LoadAsync, Names("name", "mode"), Defaults(LoadSceneMode::Single))
        .Function("UnloadAsync", &UnloadAsync, Names("name"));
}

const Described<SceneOperation> kSceneOperation("Engine.SceneManagement.SceneOperation");
const Described<SceneLoader> kSceneLoader("Engine.SceneManagement.SceneLoader");

}  // namespace vorn
