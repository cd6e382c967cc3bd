// The sub-meshes of a text are the components of their kind on its children, in the children's order.
#pragma once

#include "scene/scene_object.h"
#include "scene/transform.h"

namespace vorn::distance_text {

template <class T>
std::vector<Ref<T>> ChildrenWith(const Transform& transform) {
    std::vector<Ref<T>> found;
    for (int index = 0; index < transform.ChildCount(); ++index) {
        if (const auto component = transform.GetChild(index).GetSceneObject().template GetComponent<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

}  // namespace vorn::distance_text
