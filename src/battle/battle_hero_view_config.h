// A hero model's battle look: its footprint and attach heights, its skills' and standing effects' records,
// and the values that the battle scripts read for it. When the model starts it spawns its standing effects,
// and it draws the ground area that a skill will reach.
#pragma once

#include "battle/battle_view_records.h"
#include "graphics/mesh.h"
#include "graphics/renderer.h"

namespace vorn {

class HeroShowController;

class BattleHeroViewConfig final : public Behaviour {
public:
    // A scene object with an empty mesh renderer, for UpdateSkillArea; the caller gives it a material.
    Ref<SceneObject> CreateSkillArea(std::string name) const;
    // A sector or a rectangle on the ground, in the object's mesh in place of the one it had. A negative
    // angle faces the area backwards.
    void UpdateSkillArea(const Ref<SceneObject>& obj, battle::BattleTargetType type, float radius,
                         float angle, float width, float angleOffset, bool isRotateByHero);

    // Outer radius, inner radius, opening and offset in degrees; x is divided by testScaleX.
    void BuildSector(Mesh& mesh, float outer, float inner, float opening, int segments, float offset) const;
    void BuildRectangle(Mesh& mesh, float length, float width, float offset) const;

    static void Describe(Class<BattleHeroViewConfig, Behaviour>& type);

    int cid = 11102;
    int level = 1;
    int star = 1;
    int exclusiveLevel = 0;
    float attackDistance = 5;
    float attackCD = 2;
    float speed = 5;
    float radius = 0.7f;
    float floatHeight = 0;
    List<float> heightList{std::vector<float>{2, 0, 0.9f}};
    Ref<Transform> heroCenterTransform;
    float skillBulletTime = 1;
    float skillVFXDelayTime = 0;
    Ref<Transform> skillVFXTransform;
    bool testDisableDamage = false;
    bool testDisableSkill = false;
    bool testDisableWalk = false;
    battle::BattleTargetType testTargetType = battle::BattleTargetType::none;
    float testTargetRadius = 0;
    float testTargetAngle = 0;
    float testTargetWidth = 0;
    float testScaleX = 1;
    List<Ref<SceneObject>> skillObjs;
    List<Ref<battle::SkillViewData>> skillViewDataList;
    battle::EffectDataList heroVFXDataList;
    List<std::string> reservedList;

private:
    void Awake() override;
    void Start() override;

    void SpawnStandingEffects();
    void SpawnVFX(const battle::EffectData& record);
    // The designer's preview of the test target area, on the child "testObject", made from the values that
    // the component woke with.
    void ShowTestArea();
};

}  // namespace vorn
