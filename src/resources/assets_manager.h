// Helpers with which the scripts free engine objects outside the loader's caches.
#pragma once

#include "scene/scene_object.h"

namespace vorn {

class Texture;

class AssetsManager {
public:
    AssetsManager() = delete;

    // Assets come from ResManager, so this gives nothing.
    static Ref<EngineObject> loadAsset(std::string_view /*assetPath*/) { return nullptr; }
    // Destroys the object, and starts a collection of unused assets.
    static void unloadAsset(const Ref<SceneObject>& object);
    static void unloadTexture(const Ref<Texture>& texture);
    // Unloads each clip of the controller of the object's animator, if it has one.
    static void unloadAnimator(const Ref<SceneObject>& object);
    // Unloads the shared mesh of every skinned renderer on the active objects of the hierarchy, and starts a
    // collection of unused assets.
    static void unloadMesh(const Ref<SceneObject>& object);
    // Finds the object's UI skeleton, and leaves it as it is: its data is shared, and stays loaded while it
    // is shown.
    static void replaceSkeletonData(const Ref<SceneObject>& object);

    static void Describe(Class<AssetsManager>& type);
};

}  // namespace vorn
