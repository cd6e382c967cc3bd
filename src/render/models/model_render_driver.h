// Gives each copy of a model its own shader values over materials that every copy shares. On the model's
// root, it builds one property block for each of the model's renderers every frame, from the render
// components on that renderer's object and those registered with it, and hands the block over. It also keeps
// pairs of child objects together: by default "lightroot" stands where "RootBone" is.
#pragma once

#include <unordered_map>

#include "graphics/renderer.h"
#include "render/models/model_render_component.h"

namespace vorn {

class ModelRenderDriver final : public Behaviour {
public:
    // Two children of the driver's object, by paths of names with "/" between them: the follower is moved to
    // where the target is.
    class LockPair final : public Object {
    public:
        // True while both paths name objects. The paths are looked up once; a pair that fails then stays off.
        bool CanUse(Transform& root);

        static void Describe(Class<LockPair, Object>& type);

        std::string targetTransformPath, followTransformPath;
        Ref<Transform> targetTransform, followTransform;

    private:
        bool use = true;
        bool runtimeInitCanUseFlag = false;
    };

    ModelRenderDriver();

    // A component added twice writes twice, under two numbers.
    void AddModelRenderComponent(const Ref<ModelRenderComponent>& component);
    void SetRenderersEnable(bool isEnable);
    std::vector<Ref<Renderer>>& GetRenderers() { return allRenderers; }
    // Every renderer on the object and below it, on active objects, in the order of the hierarchy.
    void FatchAllRenderers();

    static void Describe(Class<ModelRenderDriver, Behaviour>& type);

    bool UseMaterialHelper = false;
    std::vector<Ref<Renderer>> allRenderers;
    std::vector<Ref<ModelRenderComponent>> modelRenderComponents;
    std::vector<Ref<LockPair>> lockPairs;

private:
    // So that the model's first frame already carries its values.
    void Awake() override { Drive(); }
    void LateUpdate() override { Drive(); }

    void Drive();
    void MoveLockPairs();
    void Write(Renderer& renderer, PropertyBlock& block);
    const std::vector<Ref<ModelRenderComponent>>& GetOnRenderer(const Renderer& renderer);

    // By the renderer's instance id, filled on its first frame and kept.
    std::unordered_map<int, std::vector<Ref<ModelRenderComponent>>> partModelRenderComponents;
};

}  // namespace vorn
