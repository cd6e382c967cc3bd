#include "resources/assets_manager.h"

#include "base/types/class.h"
#include "content/resources.h"
#include "graphics/texture.h"
#include "skeleton/ui_skeleton.h"

namespace vorn {

void AssetsManager::unloadAsset(const Ref<SceneObject>& object) {
    if (object) object->Destroy();
    Resources::UnloadUnusedAssets();
}

void AssetsManager::unloadTexture(const Ref<Texture>& texture) {
    Resources::UnloadAsset(texture);
}

void AssetsManager::replaceSkeletonData(const Ref<SceneObject>& object) {
    if (object) object->GetComponent<skeleton::UISkeleton>();
}

void AssetsManager::Describe(Class<AssetsManager>& type) {
    type.Function("loadAsset", &loadAsset, Names("assetPath"))
        .Function("unloadAsset", &unloadAsset, Names("object"))
        .Function("unloadTexture", &unloadTexture, Names("texture"))
        .Function("replaceSkeletonData", &replaceSkeletonData, Names("object"));
}

const Described<AssetsManager> kAssetsManager("AssetsManager");

}  // namespace vorn
