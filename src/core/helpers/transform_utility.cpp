#include "core/helpers/transform_utility.h"

#include "base/types/class.h"
#include "graphics/camera.h"
#include "host/input.h"
#include "models/skinned_mesh_renderer.h"
#include "particles/particle_system.h"
#include "particles/particle_system_renderer.h"
#include "scene/layers.h"

namespace vorn {
namespace {

void SetActiveLayer(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const Ref<SceneObject>& child : object.Children().Snapshot()) {
        if (child->ActiveFlag()) SetActiveLayer(*child, layer);
    }
}

Ref<Transform> FindActive(SceneObject& object, const std::string& name) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return Ref<Transform>(&object.GetTransform());
    for (const Ref<SceneObject>& child : object.Children().Snapshot()) {
        if (Ref<Transform> found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

std::vector<Ref<Renderer>> ParticleRenderers(const SceneObject& root) {
    std::vector<Ref<Renderer>> renderers;
    for (const Ref<ParticleSystem>& system : root.GetComponentsInChildren<ParticleSystem>()) {
        if (Ref<ParticleSystemRenderer> renderer =
                system->GetSceneObject().GetComponent<ParticleSystemRenderer>())
            renderers.push_back(renderer);
    }
    return renderers;
}

}  // namespace

void TransformUtility::SetLayerRecursive(const Ref<SceneObject>& go, int layer) {
    if (go) SetActiveLayer(*go, layer);
}

void TransformUtility::SetLayerRecursiveByName(const Ref<SceneObject>& go, const std::string& layerName) {
    const std::optional<int> layer = Layers::Find(layerName);
    if (!layer) throw Error("no layer is named \"{}\"", layerName);
    SetLayerRecursive(go, *layer);
}

Ref<Transform> TransformUtility::GetChildTransformByName(const Ref<SceneObject>& go,
                                                         const std::string& name) {
    return go ? FindActive(*go, name) : nullptr;
}

std::vector<RaycastHit> TransformUtility::GetAllRaycastHits(const Ref<Camera>& camera, float distance,
                                                            int layerMask) {
    if (!camera) return {};
    return Physics::RaycastAll(camera->RayFromScreenPoint(Input::MousePosition()), distance, layerMask);
}

bool TransformUtility::IsSceneObjectDestroyed(const Ref<SceneObject>& go) {
    return !go;
}

bool TransformUtility::IsTransformtDestroyed(const Ref<Transform>& trans) {
    return !trans;
}

std::vector<Ref<Material>> TransformUtility::GetAllMaterials(const Ref<SceneObject>& root) {
    std::vector<Ref<Material>> materials;
    if (!root) return materials;
    for (const Ref<Renderer>& renderer : ParticleRenderers(*root))
        materials.push_back(renderer->SharedMaterial());
    return materials;
}

List<Ref<Renderer>> TransformUtility::GetAllRenderers(const Ref<SceneObject>& root) {
    List<Ref<Renderer>> list;
    for (const Ref<Renderer>& renderer : GetAllRenderersList(root)) list.Add(renderer);
    return list;
}

std::vector<Ref<Renderer>> TransformUtility::GetAllRenderersList(const Ref<SceneObject>& root) {
    std::vector<Ref<Renderer>> renderers;
    if (!root) return renderers;
    for (const Ref<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>())
        renderers.push_back(renderer);
    for (const Ref<SkinnedMeshRenderer>& renderer : root->GetComponentsInChildren<SkinnedMeshRenderer>())
        renderers.push_back(renderer);
    for (const Ref<Renderer>& renderer : ParticleRenderers(*root)) renderers.push_back(renderer);
    return renderers;
}

void TransformUtility::Describe(Class<TransformUtility>& type) {
    type.Function("SetLayerRecursive", &SetLayerRecursive, Names("go", "layer"))
        .Function("SetLayerRecursiveByName", &SetLayerRecursiveByName, Names("go", "layerName"))
        .Function("GetChildTransformByName", &GetChildTransformByName, Names("go", "name"))
        .Function("GetAllRaycastHits", &GetAllRaycastHits, Names("camera", "distance", "layerMask"))
        .Function("IsSceneObjectDestroyed", &IsSceneObjectDestroyed, Names("go"))
        .Function("IsTransformtDestroyed", &IsTransformtDestroyed, Names("trans"))
        .Function("GetAllMaterials", &GetAllMaterials, Names("root"))
        .Function("GetAllRenderers", &GetAllRenderers, Names("root"))
        .Function("GetAllRenderersList", &GetAllRenderersList, Names("root"));
}

const Described<TransformUtility> kTransformUtility("TransformUtility");

}  // namespace vorn
