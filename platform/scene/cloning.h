// Copies of scene objects and assets, made from their stored members.
//
// A copy is deep: nested records, lists and events are copied too. A reference to something inside the
// original points at its counterpart in the copy; any other engine object is shared. The name gains
// "(Clone)". Cloning a component clones its scene object and gives the component's counterpart.
#pragma once

#include <optional>

#include "scene/scene_object.h"

namespace vorn {

struct Placement {
    Ref<Transform> parent;
    // In the world; without them the copy keeps the original's local position and rotation.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    // Takes the original's position and rotation in the world instead.
    bool keepsWorldPose = false;
};

// The copy is in its place before it wakes, and is empty if it destroyed itself in waking.
Ref<EngineObject> Clone(const EngineObject& original, const Placement& placement);

// Makes a template, outside any scene, start as the original: its members and components are changed to the
// original's, and so are those of its children, where it has a component of the same class at the same place
// among those of that class, or a child of the same name; what it lacks is added.
void CopyOnto(const SceneObject& original, SceneObject& target);

template <class T>
Ref<T> Instantiate(const T& original, const Ref<Transform>& parent = nullptr,
                   bool worldPositionStays = false) {
    return Clone(original, {.parent = parent, .keepsWorldPose = worldPositionStays}).template As<T>();
}

template <class T>
Ref<T> InstantiateAt(const T& original, Vector3 position, Quaternion rotation,
                     const Ref<Transform>& parent = nullptr) {
    return Clone(original, {.parent = parent, .position = position, .rotation = rotation}).template As<T>();
}

}  // namespace vorn
