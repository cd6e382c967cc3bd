// Hero models shown outside battle: placed and posed by the screen they stand in, told apart by their
// object's name, with idle and reaction triggers. One hero's model also switches its own visibility and
// transparency from its clips' events, and is made whole again when its skill state ends.
#pragma once

#include "animation/animator.h"
#include "graphics/camera.h"
#include "graphics/material.h"
#include "graphics/renderer.h"
#include "models/skinned_mesh_renderer.h"
#include "scene/delayed_calls.h"

namespace vorn {

class HeroShowController final : public Behaviour {
public:
    // Beside the model and turned towards the dialogue.
    void SetPosition(bool isLeft);
    void SetAnimTrigger();

    static void Describe(Class<HeroShowController, Behaviour>& type);

    bool isObtainPanel = false;
    bool isStoryPanel = false;
    Vector3 positionOffset;
    float eulerAngleOffset = 0;
    float scale = 3;
    Vector3 storyPositionOffset;
    float leftAngle = -30;
    float rightAngle = 30;
    float storyScale = 3;
    float repeatRate = 10;
    Ref<Animator> anim;
    Ref<Camera> cam;
    std::vector<std::string> triggerNameList = {"idle_02",  "move_once", "attack",    "skill_01",
                                                "skill_02", "victory",   "daze_once", "hit"};

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { m_calls.CancelAll(); }

    void Trigger(const std::string& name) const;

    DelayedCalls m_calls;
};

class TrevikShowHide final : public Behaviour {
public:
    // The names of its clip events.
    void TrevikShow() { SetVisibility(true); }
    void TrevikHide() { SetVisibility(false); }
    void TrevikOpaque() { SetTransparent(false); }
    void TrevikTransparent() { SetTransparent(true); }

    void SetVisibility(bool visible);
    void SetTransparent(bool isTransparent);

    void Clipping(bool on);
    void SrcBlend(float factor);
    void DstBlend(float factor);
    void ZWrite(bool on);
    void SurfaceType(float surface);
    void RenderQueue(int queue);
    void SetKeyword(std::string_view keyword, bool enabled);
    void SetOverrideTag(std::string_view name, std::string_view value);

    static void Describe(Class<TrevikShowHide, Behaviour>& type);

    static constexpr std::string_view BaseColorId = "_BaseColor";
    std::vector<Ref<MeshRenderer>> mrList;
    std::vector<Ref<SkinnedMeshRenderer>> smrList;
    std::vector<Ref<Material>> materialList;

private:
    void Awake() override;
    void Collect(SceneObject& object);
    void SetBaseAlpha(float alpha);
};

// Leaving its state, the hero is shown and opaque again, whatever the skill's clip events did.
class TrevikSkillSMB final : public StateBehaviour {
public:
    void OnStateExited(Animator& animator, const PlayingState& state, int layer) override;

    static void Describe(Class<TrevikSkillSMB, StateBehaviour>& type);
};

}  // namespace vorn
