// Two components on a hero model that the battle scripts drive. The buff overlay rings the hero's active
// buffs above it, one ring of icons per buff kind, stacked by how many kinds show; the weapon view hides and
// shows the hero's weapon and ramps the glow of either of its two weapons.
#pragma once

#include "base/types/collections.h"
#include "graphics/material.h"
#include "scene/delayed_calls.h"

namespace vorn {

// Rings of buff icons above a hero, one ring per kind of buff, spread over the height and turning.
class OverlayBuffController final : public Behaviour {
public:
    // A further buff kind, whose id is the next index.
    void AddBuffPrefab(const Ref<SceneObject>& prefab);
    void AddBuff(int buffId);
    // Replaces the kind's icons with `num` of them, evenly round the ring from a random start.
    void SetBuffNum(int buffId, int num);
    void RemoveBuff(int buffId);
    void RemoveAllBuff();

    static void Describe(Class<OverlayBuffController, Behaviour>& type);

    Ref<SceneObject> buffContainerPrefab;
    List<Ref<SceneObject>> buffPrefabList;
    float radius = 1;
    float heightRange = 1.5f;
    float rotateSpeed = 20;
    int activeBuffCount = 0;
    std::vector<Ref<Transform>> buffContainerList;
    std::vector<std::vector<Ref<SceneObject>>> buffLevelList;

private:
    void Awake() override;
    void Update() override;

    bool Known(int buffId) const;
    void AddContainer(const Ref<SceneObject>& prefab);
    // After RemoveAllBuff the containers are gone; the next buff call makes them again.
    void EnsureContainers();
    void DestroyIcons(int buffId);
    void SpreadHeights();
};

// Hides and shows a hero's weapon, and ramps the glow of either of its two weapons.
class HeroViewController final : public Behaviour {
public:
    // Hides the first weapon for ten seconds.
    void HideWeapon();
    void ShowWeapon();
    void BeginWeaponGlow1() { BeginGlow(weaponMat1); }
    void EndWeaponGlow1() { EndGlow(weaponMat1); }
    void BeginWeaponGlow2() { BeginGlow(weaponMat2); }
    void EndWeaponGlow2() { EndGlow(weaponMat2); }

    void GlowUpStep();
    void GlowDownStep();

    static void Describe(Class<HeroViewController, Behaviour>& type);

    static constexpr std::string_view GlowId = "_GlowIntensity";
    Ref<SceneObject> weapon1;
    Ref<SceneObject> weapon2;
    float glowUpTime = 1;
    float glowDownTime = 1;
    Ref<Material> weaponMat1;
    Ref<Material> weaponMat2;
    Ref<Material> currMat;
    float glowIntensity = 0;
    float maxIntensity = 1;
    float animFPS = 30;
    float repeatRate = 0;
    float deltaIntensityUp = 0;
    float deltaIntensityDown = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { CancelPending(); }

    void BeginGlow(const Ref<Material>& material);
    void EndGlow(const Ref<Material>& material);
    void SetGlow(float value);
    void CancelPending();

    DelayedCalls m_ramp, m_show;
};

}  // namespace vorn
