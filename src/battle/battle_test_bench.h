// The battle test bench: a scene that artists drive from the keyboard to try hero models, skill effects and
// projectiles without the game's scripts. Test heroes attack a target and cast their skills with the timings
// of their view configuration, a boss walks in, a manager slows, freezes and re-textures the scene, and a
// placeholder steps through showcase models. The components are placed in that scene by hand.
#pragma once

#include "animation/animator.h"
#include "battle/battle_view_records.h"
#include "graphics/camera.h"
#include "graphics/material.h"

namespace vorn {

class BattleHeroViewConfig;
class HeroShowController;

// The value of the animator's integer parameter "State".
enum class AnimState {
    Idle = 0,
    Walk = 1,
    Attack = 2,
    Skill01 = 3,
    Skill02 = 4,
    Victory = 5,
    Daze = 6,
    Hit = 7
};

// What an effect or a projectile needs of the hero it lands on: its size, its attach heights and its
// footprint. A target without a test hero controller stands in with the controller's defaults.
struct BenchTarget {
    float scale = 1;
    float radius = 1;
    std::vector<float> heightList = {1, 0, 0.9f, 1.8f};

    static BenchTarget Of(const Ref<SceneObject>& target);
    // The height at that slot of the list, or 0 beyond it.
    float HeightAt(int slot) const;
};

// A hero of the bench: it attacks its target, casts its skills and walks with the arrow axes.
class TestHeroController final : public Behaviour {
public:
    // heightList[attachType mod 100], or 0 beyond the list.
    float GetAttachHeight(int attachType) const;
    // The start-up time of the first stage of that skill; 0 without one.
    float GetStartTime(int skillId) const;

    static void Describe(Class<TestHeroController, Behaviour>& type);

    Ref<SceneObject> target;
    AnimState animState = AnimState::Idle;
    AnimState currentState = AnimState::Idle;
    bool control = false;
    bool flashToTarget = false;
    float skillLastTime = 0;
    float scale = 1;
    float speed = 5;
    float radius = 1;
    List<float> heightList{std::vector<float>{1, 0, 0.9f, 1.8f}};
    float skillStartTime = 1;
    float baseScale = 3;
    List<Ref<battle::SkillViewData>> skillViewDataList;
    Vector3 lastPos;
    Ref<TestHeroController> targetHero;
    Ref<BattleHeroViewConfig> heroView;
    Ref<Animator> anim;
    std::vector<std::string> triggerNameList = {"attack",    "idle_02",  "move_once", "skill_01",
                                                "skill_02",  "victory",  "daze_once", "hit",
                                                "attack_01", "attack_02"};

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void ReadKeys();
    void Walk();
    void SetState(int state) const;
    void Play(std::string_view state) const;
    void FaceTarget();
    void Enchant(float seconds);
    Routine ClearEnchanting(float seconds);
    Routine Flash(float out, float back);

    // The effects and projectiles of one skill, each on its own clock.
    void PlaySkillEffects(int skill);
    void ProjectileAndHit(const Ref<battle::SkillBehaviorViewData>& behaviour, float at);
    Routine SpawnEffect(Ref<battle::EffectData> record, float after);
    Routine LaunchProjectile(Ref<battle::SkillBehaviorViewData> behaviour, float after);
    void PlaceEffect(const battle::EffectData& record);
};

// A boss of the bench: it walks from one mark to the other and cheers when it arrives.
class TestBossController final : public Behaviour {
public:
    // Slot 0 under the record's anchor, any other attach type on the boss at that entry of its heights.
    Ref<RunningRoutine> SpawnEffect(const Ref<battle::EffectData>& record);

    static void Describe(Class<TestBossController, Behaviour>& type);

    AnimState animState = AnimState::Idle;
    AnimState currentState = AnimState::Idle;
    Ref<Transform> startPos;
    Ref<Transform> targetPos;
    float walkSpeed = 5;
    float stopDistance = 1;
    float height = 0;
    float scale = 1;
    float radius = 1;
    List<float> heightList{std::vector<float>{1, 0, 0.9f, 1.8f}};
    Ref<Animator> anim;
    Ref<BattleHeroViewConfig> heroView;
    List<Ref<battle::SkillViewData>> skillViewDataList;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Routine Spawn(Ref<battle::EffectData> record);
};

// The bench's clock, its freeze and its matcap textures, on the scene object named "Manager".
class TestHeroManager final : public Behaviour {
public:
    // Texture k of the list on every collected material (k < 0 for the current one), then the next one.
    void ApplyMatCapTexture(int k);
    void SetFreeze(bool freeze);

    static void Describe(Class<TestHeroManager, Behaviour>& type);

    Ref<Transform> modelRoot;
    Ref<SceneObject> target;
    float timeScale = 1;
    Ref<Shader> shadowShader;
    Ref<Transform> scene;
    std::vector<Ref<Texture>> testTexList;
    Ref<Camera> cam;
    std::vector<Ref<Material>> matList;
    std::vector<Ref<SceneObject>> heroList;
    std::vector<Ref<Animator>> animList;
    int currTexId = 0;
    bool isHeroFreeze = false;

private:
    void Start() override;
    void Update() override;

    void Collect(SceneObject& hero);
};

// Steps through showcase models, one at a time, on the left or the right of a story panel.
class TestHeroPlaceholder final : public Behaviour {
public:
    void ChangeHero(int step);
    void SwitchSide();

    static void Describe(Class<TestHeroPlaceholder, Behaviour>& type);

    Ref<SceneObject> leftHeroImg;
    Ref<SceneObject> rightHeroImg;
    bool isTestStory = true;
    std::vector<Ref<SceneObject>> childList;
    std::vector<Ref<HeroShowController>> heroShowList;
    int curHeroId = 0;
    bool isLeft = true;

private:
    void Start() override;
    void Update() override;

    void ShowSide() const;
    void PlaceCurrent() const;
};

// Only the bench's clock.
class BattleTest final : public Behaviour {
public:
    static void Describe(Class<BattleTest, Behaviour>& type);

    float timeScale = 1;

private:
    void Update() override;
};

// Turns its object towards the point under the pointer, maxLength along the camera's ray.
class RotateToMouse final : public Behaviour {
public:
    Quaternion GetRotation() const { return rotation; }

    static void Describe(Class<RotateToMouse, Behaviour>& type);

    Ref<Camera> cam;
    float maxLength = 100;
    Ray rayMouse;
    Vector3 pos;
    Vector3 direction;
    Quaternion rotation;

private:
    void Update() override;
};

}  // namespace vorn
