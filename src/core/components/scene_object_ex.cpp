/*
 * Looks up a child by path and then its component, by name or by type. A missing child ends the
 * search with an empty reference.
 */
#include "core/components/scene_object_ex.h"

namespace vorn {

Ref<Component> SceneObjectEx::GetComponent(const SceneObject& item, std::string_view path,
                                           std::string_view componentName) {
    const Ref<SceneObject> child = item.FindChild(path);
    return child ? child->GetComponent(componentName) : nullptr;
}

Ref<Component> SceneObjectEx::GetComponent(const SceneObject& item, std::string_view path,
                                           const Type& componentType) {
    const Ref<SceneObject> child = item.FindChild(path);
    return child ? child->GetComponent(componentType) : nullptr;
}

Ref<Component> SceneObjectEx::GetOrAddComponent(SceneObject& item, const Type& componentType) {
    const Ref<Component> component = item.GetComponent(componentType);
    // Adds only when none is found, so repeated calls return the same component.
    return component ? component : item.AddComponent(componentType);
}

void SceneObjectEx::SetVisible(SceneObject& gameObject, bool isVisible) {
    // Showing sets the scale to one, so an object scaled to 2 before hiding returns at 1.
    gameObject.GetTransform().SetLocalScale(isVisible ? Vector3{1, 1, 1} : Vector3{});
}

}  // namespace vorn
