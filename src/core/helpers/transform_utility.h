// Layers, look-ups by name and the renderers and materials of a hierarchy, for the scripts.
#pragma once

#include "base/types/collections.h"
#include "graphics/renderer.h"
#include "physics/physics.h"

namespace vorn {

class TransformUtility {
public:
    TransformUtility() = delete;

    // The object and every active object below it.
    static void SetLayerRecursive(const Ref<SceneObject>& go, int layer);
    // Throws for a name that no layer has.
    static void SetLayerRecursiveByName(const Ref<SceneObject>& go, const std::string& layerName);
    // Depth first, from the object itself, among active objects.
    static Ref<Transform> GetChildTransformByName(const Ref<SceneObject>& go, const std::string& name);
    // Along the ray from the camera through the pointer.
    static std::vector<RaycastHit> GetAllRaycastHits(const Ref<Camera>& camera, float distance,
                                                     int layerMask);
    static bool IsSceneObjectDestroyed(const Ref<SceneObject>& go);
    static bool IsTransformtDestroyed(const Ref<Transform>& trans);
    // The shared material of each particle system's renderer in the active hierarchy.
    static std::vector<Ref<Material>> GetAllMaterials(const Ref<SceneObject>& root);
    // The mesh renderers, then the skinned ones, then those of the particle systems, of the active hierarchy.
    static List<Ref<Renderer>> GetAllRenderers(const Ref<SceneObject>& root);
    static std::vector<Ref<Renderer>> GetAllRenderersList(const Ref<SceneObject>& root);

    static void Describe(Class<TransformUtility>& type);
};

}  // namespace vorn
