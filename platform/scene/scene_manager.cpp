/*
 * Keeps the list of loaded scenes, the active one and the persistent one, and searches the objects
 * under their roots. Open and Close change the list before they destroy or add objects, so that
 * hooks and listeners meet a list that is already up to date. The look-ups start from AllRoots,
 * and so give the loaded scenes' objects first, in loading order, and the kept ones last.
 */
#include "scene/scene_manager.h"

#include "base/immortal.h"
#include "base/text.h"

namespace vorn {
namespace {

template <class Matches>
void Collect(SceneObject& object, const Matches& matches, std::size_t most,
             std::vector<Ref<SceneObject>>& found) {
    // An inactive object hides its whole subtree. The count is tested on entry to each object, so
    // the walk adds nothing more once it has found enough.
    if (!object.ActiveInHierarchy() || found.size() == most) return;
    if (matches(object)) found.emplace_back(object);
    for (const Ref<SceneObject>& child : object.Children().Items()) Collect(*child, matches, most, found);
}

template <class Matches>
std::vector<Ref<SceneObject>> ActiveObjects(const Matches& matches, std::size_t most = SIZE_MAX) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : SceneManager::AllRoots()) Collect(*root, matches, most, found);
    return found;
}

template <class T>
Ref<T> FirstOf(const std::vector<Ref<T>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

struct SceneManager::Scenes {
    Scene persistent{"Kept"};
    Scene active{""};
    // Starts with the same scene as the active one, not a second empty one. The list never becomes
    // empty, since Close refuses the last scene.
    std::vector<Scene> loaded{active};
};

Scene SceneManager::ActiveScene() {
    return Global<Scenes>().active;
}

void SceneManager::SetActiveScene(const Scene& scene) {
    // Scenes compare by their shared state, not by name, so a second scene of the same name does
    // not pass for a loaded one.
    if (std::ranges::count(LoadedScenes(), scene) == 0) {
        throw Error("the scene \"{}\" is not loaded", scene.Name());
    }
    const Scene previous = std::exchange(Global<Scenes>().active, scene);
    if (previous != scene) activeSceneChanged.InvokeGuarded(previous, scene);
}

const Scene& SceneManager::PersistentScene() {
    return Global<Scenes>().persistent;
}

const std::vector<Scene>& SceneManager::LoadedScenes() {
    return Global<Scenes>().loaded;
}

Scene SceneManager::FindScene(std::string_view name) {
    const auto found = std::ranges::find_if(
        LoadedScenes(), [&](const Scene& scene) { return EqualsIgnoringCase(scene.Name(), name); });
    return found == LoadedScenes().end() ? Scene() : *found;
}

Scene SceneManager::Open(std::string name, LoadSceneMode mode, std::span<const Ref<SceneObject>> roots) {
    const Scene scene(std::move(name));
    // A copy, because Close erases from the list while the loop below goes over the old scenes.
    const std::vector<Scene> previous = LoadedScenes();
    // Added before the old ones are closed, since Close refuses to remove the only scene. Being
    // active already, it also spares Close the choice of another active scene.
    Global<Scenes>().loaded.push_back(scene);
    if (mode == LoadSceneMode::Single) {
        SetActiveScene(scene);
        for (const Scene& old : previous) Close(old);
    }
    SceneObject::Enter(scene, roots);
    sceneLoaded.InvokeGuarded(scene, mode);
    return scene;
}

bool SceneManager::Close(const Scene& scene) {
    // The argument may refer to an element of the loaded list, which the erase below shifts or
    // removes.
    const Scene closing = scene;
    std::vector<Scene>& loaded = Global<Scenes>().loaded;
    if (loaded.size() == 1 || std::erase(loaded, closing) == 0) return false;
    // Cleared before the objects are destroyed, so that an object which a hook moves out to the
    // root level goes to the active scene and not back into this one.
    closing.m_state->loaded = false;
    if (closing == ActiveScene()) SetActiveScene(Scene(loaded.front()));
    DestroyRoots(closing);
    sceneUnloaded.InvokeGuarded(closing);
    return true;
}

void SceneManager::DestroyEverything() {
    // Twice, for what the first round's hooks have made.
    for (int round = 0; round < 2; ++round) {
        // Goes over a copy, since hooks may open or close scenes.
        for (const Scene& scene : std::vector(LoadedScenes())) DestroyRoots(scene);
        DestroyRoots(PersistentScene());
    }
}

Ref<SceneObject> SceneManager::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot);
    const std::string_view first = path.substr(0, path.find('/'));
    // "A/B/C" splits into "A" and "B/C". For "A" alone the minimum keeps the start within the
    // string, min(2, 1) = 1, and the rest is empty, which FindChild answers with the starting
    // object itself.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));

    Ref<SceneObject> found;
    // The returned list is not needed: the predicate leaves the end of the path in found, and the
    // limit of 1 ends the search at the first start that leads to one. An inactive end does not
    // count, and the search goes on.
    ActiveObjects(
        [&](const SceneObject& start) {
            if (start.Name() != first || (fromRoot && start.Parent())) return false;
            const Ref<SceneObject> end = start.FindChild(rest);
            if (end && end->ActiveInHierarchy()) found = end;
            return static_cast<bool>(found);
        },
        1);
    return found;
}

Ref<SceneObject> SceneManager::FindWithTag(std::string_view tag) {
    return FirstOf(FindAllWithTag(tag));
}

std::vector<Ref<SceneObject>> SceneManager::FindAllWithTag(std::string_view tag) {
    return ActiveObjects(
        [&](const SceneObject& object) { return object.Tag() == tag && !object.IsHidden(); });
}

Ref<Component> SceneManager::FindComponent(const Type& type) {
    return FirstOf(FindComponents(type));
}

std::vector<Ref<Component>> SceneManager::FindComponents(const Type& type, Include include) {
    std::vector<Ref<Component>> found;
    for (const Ref<SceneObject>& root : AllRoots()) {
        // The search below a root looks at the root's own components without testing whether it is
        // active, so that is tested here.
        if (include == Include::ActiveOnly && !root->ActiveInHierarchy()) continue;
        std::ranges::copy_if(
            root->GetComponentsInChildren(type, include), std::back_inserter(found),
            [](const Ref<Component>& component) { return !component->GetSceneObject().IsHidden(); });
    }
    return found;
}

std::vector<Ref<SceneObject>> SceneManager::AllRoots() {
    std::vector<Ref<SceneObject>> roots;
    for (const Scene& scene : LoadedScenes()) {
        std::ranges::copy(scene.m_state->roots.Items(), std::back_inserter(roots));
    }
    std::ranges::copy(PersistentScene().m_state->roots.Items(), std::back_inserter(roots));
    return roots;
}

void SceneManager::DestroyRoots(const Scene& scene) {
    // A hook may have moved a later root to safety.
    for (const Ref<SceneObject>& root : scene.Roots()) {
        // Destroying an earlier root may also have destroyed this one, hence the test for null.
        if (root && root->GetScene() == scene) root->DestroyNow();
    }
}

void SceneManager::Describe(Class<SceneManager>& type) {
    type.Function("GetActiveScene", &ActiveScene)
        .Function("SetActiveScene", &SetActiveScene, Names("scene"))
        .Function("GetSceneByName", &FindScene, Names("name"))
        .Function("GetLoadedScenes", &LoadedScenes)
        .StaticEvent("sceneLoaded", &sceneLoaded)
        .StaticEvent("sceneUnloaded", &sceneUnloaded)
        .StaticEvent("activeSceneChanged", &activeSceneChanged);
}

const Described<SceneManager> kSceneManager("Engine.SceneManagement.SceneManager");
const DescribedEnum<LoadSceneMode> kLoadSceneMode("Engine.SceneManagement.LoadSceneMode",
                                                  {{"Single", LoadSceneMode::Single},
                                                   {"Additive", LoadSceneMode::Additive}});

}  // namespace vorn
