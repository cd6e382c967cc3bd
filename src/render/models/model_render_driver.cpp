#include "render/models/model_render_driver.h"

#include "base/immortal.h"
#include "base/types/class.h"

namespace vorn {
namespace {

// The one block that every driver fills and hands over, renderer after renderer.
struct RuntimeUseBlock {
    Ref<PropertyBlock> block = New<PropertyBlock>();
};

// Counted up by the local lights of one renderer's pass. A block copied from last frame's holds last frame's
// count, which would grow without end.
const PropertyId kNumLocalLights("_NumLocalLights");

bool IsLive(const Ref<ModelRenderComponent>& component) {
    return component && component->GetSceneObject().ActiveInHierarchy();
}

}  // namespace

bool ModelRenderDriver::LockPair::CanUse(Transform& root) {
    if (runtimeInitCanUseFlag) return use;
    if (use) {
        const Ref<SceneObject> target = root.GetSceneObject().FindChild(targetTransformPath);
        const Ref<SceneObject> follow = root.GetSceneObject().FindChild(followTransformPath);
        targetTransform = target ? &target->GetTransform() : nullptr;
        followTransform = follow ? &follow->GetTransform() : nullptr;
        use = target && follow;
    }
    runtimeInitCanUseFlag = true;
    return use;
}

ModelRenderDriver::ModelRenderDriver() {
    const Ref<LockPair> pair = New<LockPair>();
    pair->targetTransformPath = "RootBone";
    pair->followTransformPath = "lightroot";
    lockPairs.push_back(pair);
}

void ModelRenderDriver::AddModelRenderComponent(const Ref<ModelRenderComponent>& component) {
    modelRenderComponents.push_back(component);
}

void ModelRenderDriver::SetRenderersEnable(bool isEnable) {
    for (const Ref<Renderer>& renderer : allRenderers) {
        if (renderer) renderer->SetEnabled(isEnable);
    }
}

void ModelRenderDriver::FatchAllRenderers() {
    allRenderers = GetSceneObject().GetComponentsInChildren<Renderer>();
}

void ModelRenderDriver::Drive() {
    MoveLockPairs();
    PropertyBlock& block = *Global<RuntimeUseBlock>().block;
    for (const Ref<Renderer>& renderer : allRenderers) {
        if (!renderer || !renderer->GetSceneObject().ActiveInHierarchy()) continue;
        Write(*renderer, block);
    }
}

// Rotation and scale stay as they are.
void ModelRenderDriver::MoveLockPairs() {
    for (const Ref<LockPair>& pair : lockPairs) {
        if (!pair || !pair->CanUse(GetTransform())) continue;
        // Either end may have been destroyed since it was found.
        if (!pair->targetTransform || !pair->followTransform) continue;
        pair->followTransform->SetPosition(pair->targetTransform->Position());
    }
}

void ModelRenderDriver::Write(Renderer& renderer, PropertyBlock& block) {
    if (UseMaterialHelper) {
        // The copy replaces all that the block held, in place.
        renderer.GetPropertyBlock(block);
        if (block.Find(kNumLocalLights)) block.SetInt(kNumLocalLights, 0);
    } else {
        block.Clear();
    }
    for (const Ref<ModelRenderComponent>& component : GetOnRenderer(renderer)) {
        // The list is kept for the renderer's life, and a component in it may have been destroyed since.
        if (!component) continue;
        component->Init();
        component->UpdateMaterialPropertyBlock(block);
    }
    // Later writes of a name replace earlier ones, so these override the renderer's own components.
    int counter = 0;
    for (const Ref<ModelRenderComponent>& component : modelRenderComponents) {
        if (!IsLive(component)) continue;
        component->index = counter++;
        component->Init();
        component->UpdateMaterialPropertyBlock(block);
    }
    renderer.SetPropertyBlock(&block);
}

const std::vector<Ref<ModelRenderComponent>>& ModelRenderDriver::GetOnRenderer(const Renderer& renderer) {
    const auto [entry, added] = partModelRenderComponents.try_emplace(renderer.InstanceId());
    if (added) entry->second = renderer.GetSceneObject().GetComponents<ModelRenderComponent>();
    return entry->second;
}

void ModelRenderDriver::LockPair::Describe(Class<LockPair, Object>& type) {
    type.Constructor<>()
        .Method("CanUse", &LockPair::CanUse, Names("root"))
        .Field("targetTransformPath", &LockPair::targetTransformPath, Stored)
        .Field("followTransformPath", &LockPair::followTransformPath, Stored)
        .Field("targetTransform", &LockPair::targetTransform)
        .Field("followTransform", &LockPair::followTransform);
}

void ModelRenderDriver::Describe(Class<ModelRenderDriver, Behaviour>& type) {
    type.Method("AddModelRenderComponent", &ModelRenderDriver::AddModelRenderComponent, Names("component"))
        .Method("SetRenderersEnable", &ModelRenderDriver::SetRenderersEnable, Names("isEnable"))
        .Method("GetRenderers", &ModelRenderDriver::GetRenderers)
        .Field("UseMaterialHelper", &ModelRenderDriver::UseMaterialHelper, Stored)
        .Field("allRenderers", &ModelRenderDriver::allRenderers, Stored)
        .Field("modelRenderComponents", &ModelRenderDriver::modelRenderComponents, Stored)
        .Field("lockPairs", &ModelRenderDriver::lockPairs, Stored);
}

const Described<ModelRenderDriver> kModelRenderDriver("ModelRenderDriver");
const Described<ModelRenderDriver::LockPair> kLockPair("ModelRenderDriver.LockPair");

}  // namespace vorn
