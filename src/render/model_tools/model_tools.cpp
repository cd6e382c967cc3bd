#include "render/model_tools/model_tools.h"

#include "scene/scene_object.h"

namespace vorn {
namespace {

// The active objects from the root down, a parent before its children, an earlier child before a later one.
// The visit answers true to stop.
bool VisitActive(const SceneObject& object, const std::function<bool(Transform&)>& visit) {
    if (!object.ActiveInHierarchy()) return false;
    if (visit(object.GetTransform())) return true;
    for (const Ref<SceneObject>& child : object.Children().Items()) {
        if (VisitActive(*child, visit)) return true;
    }
    return false;
}

}  // namespace

Ref<Transform> ModelTools::GetBondTransform(const Ref<Transform>& rootBone, std::string_view name) {
    Ref<Transform> found;
    if (!rootBone) return found;
    VisitActive(rootBone->GetSceneObject(), [&](Transform& bone) {
        if (bone.GetSceneObject().Name().find(name) != std::string::npos) found = &bone;
        return bool(found);
    });
    return found;
}

std::vector<Ref<Transform>> ModelTools::GetAllAttachPoint(const Ref<Transform>& rootBone) {
    std::vector<Ref<Transform>> points;
    if (!rootBone) return points;
    VisitActive(rootBone->GetSceneObject(), [&](Transform& bone) {
        if (bone.GetSceneObject().Tag() == kAttachPointTag) points.emplace_back(&bone);
        return false;
    });
    return points;
}

}  // namespace vorn
