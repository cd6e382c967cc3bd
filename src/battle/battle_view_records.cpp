/*
 * Places the battle's effects in the scene and describes the view records, so that they can be
 * handled by name. AttachType::Spawn splits a record's attach code into slot and mode, makes the
 * instance under the record's anchor, under the target or free in the world, and schedules its
 * destruction. The height and the radius come from the view configuration on the target itself.
 * The Describe functions pair each member with a name, and the constants after them tie each type
 * to its full name. Two families of records share short names: one in the battle namespace, one
 * outside it.
 */
#include "battle/battle_view_records.h"

#include "base/log.h"
#include "base/types/class.h"
#include "battle/battle_hero_view_config.h"
#include "scene/cloning.h"

namespace vorn {
namespace battle {
namespace {

// Toward the camera for a positive distance, away from it for a negative one.
void MoveAlongView(Transform& effect, float distance) {
    // Without a main camera the effect stays where it is, so a missing camera costs only the depth
    // shift.
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The direction is taken from the effect's present position, so callers must place the effect
    // before they shift it. The distance is in world units, whatever the scale of the effect's
    // parent.
    const Vector3 toCamera = Normalized(camera->GetTransform().Position() - effect.Position());
    effect.SetPosition(effect.Position() + toCamera * distance);
}

}  // namespace

// The slot indexes the list directly, with no offset: with heights {1, 0, 0.9, 1.8}, slot 2 gives
// 0.9. The result is in the target's local units, so a caller that places something in world space
// must multiply it by the target's scale.
float AttachType::Height(const Ref<Transform>& target, int slot) {
    const Ref<BattleHeroViewConfig> config = target ? target->GetComponent<BattleHeroViewConfig>() : nullptr;
    if (!config || !config->heightList || slot < 0 || slot >= config->heightList.Count()) return 0;
    return config->heightList[slot];
}

// Slot and mode are read from one number: 302 is slot 2 in mode 3, and 100 is slot 0 in mode 1.
// The record's delay is not read here, so a caller that wants it must wait before the call. The
// result can be null.
Ref<SceneObject> AttachType::Spawn(const EffectData& record, const Ref<Transform>& caster,
                                   const Ref<Transform>& target) {
    if (!record.prefab) return nullptr;
    const int slot = Slot(record.attachType), mode = Mode(record.attachType);
    Ref<SceneObject> effect;
    // The anchor case ignores the target, and modes other than 3 make no difference to it: 400
    // still spawns under the anchor, while 401 spawns nothing.
    if (slot == 0) {
        if (!record.transform) return nullptr;
        effect = Instantiate(*record.prefab, record.transform);
        effect->GetTransform().SetLocalPosition({});
        // The caster is expected to be a child of the hero, because the effect moves to the
        // caster's parent and not to the caster.
        const Ref<Transform> hero = caster ? caster->Parent() : nullptr;
        // This must follow the reset of the local position: the effect first takes its place at
        // the anchor, then changes parent. Reset afterwards, it would land on the hero's origin
        // instead.
        if (mode == 3) effect->GetTransform().SetParent(hero, true);
    } else {
        if (!target || mode > 3) return nullptr;
        // A target without a configuration still gets its effect: height and radius both count as
        // 0, so it appears at the target's origin with no shift.
        const Ref<BattleHeroViewConfig> config = target->GetComponent<BattleHeroViewConfig>();
        const float height = Height(target, slot);
        const float scale = target->LocalScale().y;
        // The shift is a world distance, so the radius is scaled here: radius 1 on a target of
        // scale 2 moves the effect by 2.
        const float push = (config ? config->radius : 0) * scale;
        // Mode 3 leaves the effect without the target as parent, so it stays behind when the
        // target moves. The height therefore needs the scale by hand: 0.9 at scale 2 puts it 1.8
        // above the target.
        if (mode == 3) {
            const Quaternion facing =
                caster ? Quaternion::LookRotation(caster->Forward()) : target->GetTransform().Rotation();
            effect =
                InstantiateAt(*record.prefab, target->Position() + Vector3{0, height * scale, 0}, facing);
            MoveAlongView(effect->GetTransform(), push);
        } else {
            // As a child, the effect follows the target and inherits its scale, so the height goes
            // in unscaled. Mode 0 then shifts it towards the camera, in front of the body, mode 2
            // shifts it behind, and mode 1 leaves it at the centre.
            effect = Instantiate(*record.prefab, target);
            effect->GetTransform().SetLocalPosition({0, height, 0});
            if (mode == 0) MoveAlongView(effect->GetTransform(), push);
            if (mode == 2) MoveAlongView(effect->GetTransform(), -push);
        }
    }
    // A record whose last is 0 keeps its effect for 3 seconds, and one with 5 keeps it for 5.
    if (effect) effect->Destroy(std::max(3.0f, record.last));
    return effect;
}

void EffectData::Describe(Class<EffectData>& type) {
    type.Constructor<>()
        .Field("prefab", &EffectData::prefab, Stored)
        .Field("transform", &EffectData::transform, Stored)
        .Field("delay", &EffectData::delay, Stored)
        .Field("last", &EffectData::last, Stored)
        .Field("attachType", &EffectData::attachType, Stored)
        .Field("directionType", &EffectData::directionType, Stored)
        .Field("audio", &EffectData::audio, Stored)
        .Field("screenShakeArgStr", &EffectData::screenShakeArgStr, Stored)
        .Field("reservedList", &EffectData::reservedList, Stored);
}

void ProjectileData::Describe(Class<ProjectileData>& type) {
    type.Constructor<>()
        .Field("prefab", &ProjectileData::prefab, Stored)
        .Field("transform", &ProjectileData::transform, Stored)
        .Field("beginDelay", &ProjectileData::beginDelay, Stored)
        .Field("endDelay", &ProjectileData::endDelay, Stored)
        .Field("speed", &ProjectileData::speed, Stored)
        .Field("flyType", &ProjectileData::flyType, Stored)
        .Field("maxHeight", &ProjectileData::maxHeight, Stored)
        .Field("randomHeight", &ProjectileData::randomHeight, Stored)
        .Field("reservedList", &ProjectileData::reservedList, Stored);
}

// A new stage already holds a default projectile record, so a stage without a projectile may show
// as a record with a null prefab and not as a null record.
void SkillBehaviorViewData::Describe(Class<SkillBehaviorViewData>& type) {
    type.Constructor<>()
        .Field("startUpTime", &SkillBehaviorViewData::startUpTime, Stored)
        .Field("periodTimeList", &SkillBehaviorViewData::periodTimeList, Stored)
        .Field("effectStartUpVFXList", &SkillBehaviorViewData::effectStartUpVFXList, Stored)
        .Field("effectFinishUpVFXList", &SkillBehaviorViewData::effectFinishUpVFXList, Stored)
        .Field("effectDestroyVFXList", &SkillBehaviorViewData::effectDestroyVFXList, Stored)
        .Field("castVFXList", &SkillBehaviorViewData::castVFXList, Stored)
        .Field("hitVFXList", &SkillBehaviorViewData::hitVFXList, Stored)
        .Field("projectileData", &SkillBehaviorViewData::projectileData, Stored)
        .Field("reservedList", &SkillBehaviorViewData::reservedList, Stored);
}

void SkillViewData::Describe(Class<SkillViewData>& type) {
    type.Constructor<>()
        .Field("behaviorViewDataList", &SkillViewData::behaviorViewDataList, Stored)
        .Field("reservedList", &SkillViewData::reservedList, Stored);
}

void BuffViewData::Describe(Class<BuffViewData>& type) {
    type.Constructor<>()
        .Field("buffName", &BuffViewData::buffName, Stored)
        .Field("effectStartUpVFXList", &BuffViewData::effectStartUpVFXList, Stored)
        .Field("effectFinishUpVFXList", &BuffViewData::effectFinishUpVFXList, Stored)
        .Field("effectDestroyVFXList", &BuffViewData::effectDestroyVFXList, Stored)
        .Field("castVFXList", &BuffViewData::castVFXList, Stored)
        .Field("reservedList", &BuffViewData::reservedList, Stored);
}

// Components, like this one, register no constructor; the plain records do.
void BattleBuffViewConfig::Describe(Class<BattleBuffViewConfig, Behaviour>& type) {
    type.Field("buffViewDataList", &BattleBuffViewConfig::buffViewDataList, Stored);
}

void BattleBossData::Describe(Class<BattleBossData>& type) {
    type.Constructor<>()
        .Field("heroName", &BattleBossData::heroName, Stored)
        .Field("scale", &BattleBossData::scale, Stored)
        .Field("walkSpeed", &BattleBossData::walkSpeed, Stored)
        .Field("cameraAnimName", &BattleBossData::cameraAnimName, Stored)
        .Field("reservedString", &BattleBossData::reservedString, Stored);
}

void BattleBossManager::Describe(Class<BattleBossManager, Behaviour>& type) {
    type.Field("startPos", &BattleBossManager::startPos, Stored)
        .Field("targetPos", &BattleBossManager::targetPos, Stored)
        .Field("bossCamera", &BattleBossManager::bossCamera, Stored)
        .Field("bossImage", &BattleBossManager::bossImage, Stored)
        .Field("bossText", &BattleBossManager::bossText, Stored)
        .Field("bossDataList", &BattleBossManager::bossDataList, Stored)
        .Field("mainLight", &BattleBossManager::mainLight, Stored);
}

// These constants are initialised with the program's other static objects, in the order written,
// and no code here refers to them by name. The battle prefix in the strings keeps EffectData and
// ProjectileData apart from the types of the same name outside the namespace.
const Described<EffectData> kEffectData("Tamsel.Battle.EffectData");
const Described<ProjectileData> kProjectileData("Tamsel.Battle.ProjectileData");
const Described<SkillBehaviorViewData> kSkillBehaviorViewData("Tamsel.Battle.SkillBehaviorViewData");
const Described<SkillViewData> kSkillViewData("Tamsel.Battle.SkillViewData");
const Described<BuffViewData> kBuffViewData("Tamsel.Battle.BuffViewData");
const Described<BattleBuffViewConfig> kBattleBuffViewConfig("Tamsel.Battle.BattleBuffViewConfig");
const Described<BattleBossData> kBattleBossData("Tamsel.Battle.BattleBossData");
const Described<BattleBossManager> kBattleBossManager("Tamsel.Battle.BattleBossManager");
// Each name is paired with its enumerator and not with a position, which matters because the
// values are not consecutive: rectangle is 212, not 2.
const DescribedEnum<BattleTargetType> kBattleTargetType("Tamsel.Battle.BattleTargetType",
                                                        {{"none", BattleTargetType::none},
                                                         {"sector", BattleTargetType::sector},
                                                         {"rectangle", BattleTargetType::rectangle}});

}  // namespace battle

// Outside the battle namespace the short name means the simpler value record, whose fields carry
// the vfx prefix. A change to one EffectData does not reach the other.
void EffectData::Describe(Class<EffectData>& type) {
    type.Constructor<>()
        .Field("vfxPrefab", &EffectData::vfxPrefab, Stored)
        .Field("vfxTransform", &EffectData::vfxTransform, Stored)
        .Field("vfxDelay", &EffectData::vfxDelay, Stored)
        .Field("vfxLast", &EffectData::vfxLast, Stored)
        .Field("attachType", &EffectData::attachType, Stored);
}

void ProjectileData::Describe(Class<ProjectileData>& type) {
    type.Constructor<>()
        .Field("prefab", &ProjectileData::prefab, Stored)
        .Field("transforms", &ProjectileData::transforms, Stored)
        .Field("delayTimes", &ProjectileData::delayTimes, Stored);
}

void Entity::Describe(Class<Entity, Behaviour>& type) {
    type.Field("buffVfxList", &Entity::buffVfxList, Stored)
        .Field("attackVfxList", &Entity::attackVfxList, Stored)
        .Field("skill01VfxList", &Entity::skill01VfxList, Stored)
        .Field("skill02VfxList", &Entity::skill02VfxList, Stored)
        .Field("skill03VfxList", &Entity::skill03VfxList, Stored)
        .Field("skill04VfxList", &Entity::skill04VfxList, Stored)
        .Field("skill05VfxList", &Entity::skill05VfxList, Stored)
        .Field("projectileDataList", &Entity::projectileDataList, Stored)
        .Field("effectDataList", &Entity::effectDataList, Stored)
        .Field("enchantBtn", &Entity::enchantBtn, Stored);
}

// Each constant's value is its own name as a string, so one list supplies both and they cannot
// drift apart.
void GameEvents::Describe(Class<GameEvents>& type) {
    for (const char* name :
         {"SoloAttackEvent", "SoloSelfEffectEvent", "SoloSelfAction", "SoloEnemyEffectEvent",
          "SoloAudioEffectEvent", "SoloHitPointEvent", "SoloTimeScaleEvent", "SoloCameraShakeEvent"}) {
        type.Constant(name, std::string(name));
    }
}

// The constants say Root because these types are registered without a prefix.
const Described<EffectData> kRootEffectData("EffectData");
const Described<ProjectileData> kRootProjectileData("ProjectileData");
const Described<Entity> kEntity("Entity");
const Described<GameEvents> kGameEvents("GameEvents");
// The values start at 1, so a zero value matches none of these names.
const DescribedEnum<SoloEvent> kSoloEvent("SoloEvent", {{"PreAttack", SoloEvent::PreAttack},
                                                        {"HitPoint", SoloEvent::HitPoint},
                                                        {"PostAttack", SoloEvent::PostAttack},
                                                        {"EndAttack", SoloEvent::EndAttack},
                                                        {"StartRun", SoloEvent::StartRun}});

}  // namespace vorn
