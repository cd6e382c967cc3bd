/*
 * Finds the scene's root component by its tag, keeps it in a shared reference and describes it,
 * with its fields, to the type system.
 */
#include "core/components/scene_root.h"

#include "base/types/class.h"
#include "graphics/camera.h"
#include "scene/scene_manager.h"

namespace vorn {

Ref<SceneRoot> SceneRoot::GetInstance() {
    if (s_sceneRoot) return s_sceneRoot;
    // A failed search leaves the shared reference empty, so the next call searches again.
    if (const Ref<SceneObject> root = SceneManager::FindWithTag("SceneRoot")) {
        return s_sceneRoot = root->GetComponent<SceneRoot>();
    }
    Log::Error("SceneRoot.GetInstance, cannot find GameObject with SceneRoot tag!");
    return nullptr;
}

void SceneRoot::Describe(Class<SceneRoot, Behaviour>& type) {
    type.Function("GetInstance", &GetInstance)
        .Field("SceneCamera", &SceneRoot::SceneCamera, Stored)
        .Field("BattleCamera", &SceneRoot::BattleCamera, Stored)
        .Field("BattleGround", &SceneRoot::BattleGround, Stored);
}

const Described<SceneRoot> kSceneRoot("SceneRoot");

}  // namespace vorn
