/*
 * Carries out the scripts' requests to free objects, textures, animation clips and meshes by
 * passing them on to Resources. The functions share no state and can be called in any order.
 * Describe offers them to the scripts by name.
 */
#include "resources/assets_manager.h"

#include "animation/animator.h"
#include "base/types/class.h"
#include "content/resources.h"
#include "graphics/texture.h"
#include "models/skinned_mesh_renderer.h"
#include "skeleton/ui_skeleton.h"

namespace vorn {

// A null object skips only the destroy; the collection starts all the same.
void AssetsManager::unloadAsset(const Ref<SceneObject>& object) {
    if (object) object->Destroy();
    Resources::UnloadUnusedAssets();
}

void AssetsManager::unloadTexture(const Ref<Texture>& texture) {
    Resources::UnloadAsset(texture);
}

// A null object, a missing animator and an animator without a controller all end in the same early
// return.
void AssetsManager::unloadAnimator(const Ref<SceneObject>& object) {
    const Ref<Animator> animator = object ? object->GetComponent<Animator>() : nullptr;
    if (!animator || !animator->Controller()) return;
    for (const Ref<AnimationClip>& clip : animator->Controller()->AnimationClips())
        Resources::UnloadAsset(clip);
}

void AssetsManager::unloadMesh(const Ref<SceneObject>& object) {
    if (!object) return;
    for (const Ref<SkinnedMeshRenderer>& renderer : object->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        Resources::UnloadAsset(renderer->sharedMesh);
    }
    // Once, after the loop, however many renderers there were; a null object has returned before
    // this.
    Resources::UnloadUnusedAssets();
}

void AssetsManager::replaceSkeletonData(const Ref<SceneObject>& object) {
    if (object) object->GetComponent<skeleton::UISkeleton>();
}

void AssetsManager::Describe(Class<AssetsManager>& type) {
    type.Function("loadAsset", &loadAsset, Names("assetPath"))
        .Function("unloadAsset", &unloadAsset, Names("object"))
        .Function("unloadTexture", &unloadTexture, Names("texture"))
        .Function("unloadAnimator", &unloadAnimator, Names("object"))
        .Function("unloadMesh", &unloadMesh, Names("object"))
        .Function("replaceSkeletonData", &replaceSkeletonData, Names("object"));
}

const Described<AssetsManager> kAssetsManager("AssetsManager");

}  // namespace vorn
