// The loaded scenes, and the look-ups over all of them.
#pragma once

#include "scene/event.h"
#include "scene/scene_object.h"

namespace vorn {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    SceneManager() = delete;

    // Where new roots go. Before the first scene is opened, it is an empty one without a name.
    static Scene ActiveScene();
    static void SetActiveScene(const Scene& scene);
    // Where the objects are that are kept across scene loads. It is not among the loaded scenes.
    static const Scene& PersistentScene();
    static const std::vector<Scene>& LoadedScenes();
    // No scene when none of that name is loaded.
    static Scene FindScene(std::string_view name);

    // Makes a scene of these templates' roots. In single mode the loaded scenes are closed first, and the new
    // one becomes the active one.
    static Scene Open(std::string name, LoadSceneMode mode, std::span<const Ref<SceneObject>> roots);
    // Destroys the scene's objects. False for a scene that is not loaded, or is the only one.
    static bool Close(const Scene& scene);
    // Destroys every object, the kept ones last.
    static void DestroyEverything();

    // An active object by its name, or by a path that starts at any object, or with "/" at a root.
    static Ref<SceneObject> Find(std::string_view path);
    // Active objects.
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    // Components of active objects.
    static Ref<Component> FindComponent(const Type& type);
    static std::vector<Ref<Component>> FindComponents(const Type& type,
                                                      Include include = Include::ActiveOnly);
    template <class T>
    static Ref<T> FindComponent() {
        return FindComponent(TypeOf<T>()).template As<T>();
    }

    // Those of the loaded scenes, then the kept ones.
    static std::vector<Ref<SceneObject>> AllRoots();

    static inline Listener<Scene, LoadSceneMode> sceneLoaded;
    static inline Listener<Scene> sceneUnloaded;
    static inline Listener<Scene, Scene> activeSceneChanged;

    static void Describe(Class<SceneManager>& type);

private:
    struct Scenes;

    static void DestroyRoots(const Scene& scene);
};

}  // namespace vorn
