// Finds and adds components by the path of a child, with "/" between the names.
#pragma once

#include "scene/scene_object.h"

namespace vorn {

class SceneObjectEx {
public:
    SceneObjectEx() = delete;

    // Empty when the child or its component is missing.
    static Ref<Component> GetComponent(const SceneObject& item, std::string_view path,
                                       std::string_view componentName);
    static Ref<Component> GetComponent(const SceneObject& item, std::string_view path,
                                       const Type& componentType);
    template <class T>
    static Ref<T> GetComponent(const SceneObject& item, std::string_view path) {
        const Ref<SceneObject> child = item.FindChild(path);
        return child ? child->GetComponent<T>() : nullptr;
    }

    static Ref<Component> GetOrAddComponent(SceneObject& item, const Type& componentType);
    template <class T>
    static Ref<T> GetOrAddComponent(SceneObject& item) {
        return item.GetOrAddComponent<T>();
    }
    // The child is created too when it is missing.
    template <class T>
    static Ref<T> GetOrAddChildComponent(SceneObject& gameObject, const std::string& childName) {
        const Ref<SceneObject> child = gameObject.FindChild(childName);
        return (child ? child : SceneObject::Create(childName, gameObject))->GetOrAddComponent<T>();
    }

    // By its scale, so it stays active.
    static void SetVisible(SceneObject& gameObject, bool isVisible);
};

}  // namespace vorn
