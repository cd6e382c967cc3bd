/*
 * Gives scripts a read-only view of a scene, and lists its roots as a snapshot that is empty when
 * there is no scene behind the handle.
 */
#include "scene/scene.h"

#include "base/types/class.h"
#include "scene/scene_object.h"

namespace vorn {

std::vector<Ref<SceneObject>> Scene::Roots() const {
    return m_state ? m_state->roots.Snapshot() : std::vector<Ref<SceneObject>>();
}

void Scene::Describe(Class<Scene>& type) {
    type.Property("name", &Scene::Name)
        .Property("isLoaded", &Scene::IsLoaded)
        .Property("rootCount", &Scene::RootCount)
        .Method("GetRootObjects", &Scene::Roots);
}

const Described<Scene> kScene("Engine.SceneManagement.Scene");

}  // namespace vorn
