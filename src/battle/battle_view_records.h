// The battle's look as data: which effects play where and when for each skill stage and buff, how projectiles
// fly, what a boss entrance uses. The battle scripts read these records and drive the effects; the records
// are shared between the scripts and the components that hold them.
//
// Every effect record places its instance by one code, attachType = mode x 100 + slot. Slot 0 is the record's
// own anchor; slots 1 to 99 are heights on the target hero, looked up in its view configuration.
#pragma once

#include "base/types/collections.h"
#include "graphics/camera.h"
#include "graphics/light.h"
#include "uikit/drawing/image.h"
#include "uikit/text/text.h"

namespace vorn {

class BattleHeroViewConfig;

namespace battle {

// The shape of a skill's area on the ground.
enum class BattleTargetType { none = 0, sector = 1, rectangle = 212 };

// One effect play: its template, where it goes, after how long and for how long.
class EffectData final : public Object {
public:
    static void Describe(Class<EffectData>& type);

    Ref<SceneObject> prefab;
    Ref<Transform> transform;
    float delay = 0;
    float last = 0;
    int attachType = 0;
    int directionType = 0;
    std::string audio;
    std::string screenShakeArgStr;
    List<std::string> reservedList;
};

using EffectDataList = List<Ref<EffectData>>;

// One projectile: its template, its launch anchor, its delays and how it flies.
class ProjectileData final : public Object {
public:
    static void Describe(Class<ProjectileData>& type);

    Ref<SceneObject> prefab;
    Ref<Transform> transform;
    float beginDelay = 0;
    float endDelay = 0;
    float speed = 0;
    int flyType = 0;
    float maxHeight = 0;
    float randomHeight = 0;
    List<std::string> reservedList;
};

// One stage of a skill: when it starts, its periods, its effects and its projectile.
class SkillBehaviorViewData final : public Object {
public:
    static void Describe(Class<SkillBehaviorViewData>& type);

    float startUpTime = 0;
    List<float> periodTimeList;
    EffectDataList effectStartUpVFXList;
    EffectDataList effectFinishUpVFXList;
    EffectDataList effectDestroyVFXList;
    EffectDataList castVFXList;
    EffectDataList hitVFXList;
    Ref<ProjectileData> projectileData = New<ProjectileData>();
    List<std::string> reservedList;
};

// One skill, as its stages.
class SkillViewData final : public Object {
public:
    static void Describe(Class<SkillViewData>& type);

    List<Ref<SkillBehaviorViewData>> behaviorViewDataList;
    List<std::string> reservedList;
};

// One buff's look: its effects as it starts, ends, goes and is cast.
class BuffViewData final : public Object {
public:
    static void Describe(Class<BuffViewData>& type);

    std::string buffName;
    EffectDataList effectStartUpVFXList;
    EffectDataList effectFinishUpVFXList;
    EffectDataList effectDestroyVFXList;
    EffectDataList castVFXList;
    List<std::string> reservedList;
};

// The buffs' looks, for the scripts.
class BattleBuffViewConfig final : public Behaviour {
public:
    static void Describe(Class<BattleBuffViewConfig, Behaviour>& type);

    List<Ref<BuffViewData>> buffViewDataList;
};

// A boss's entrance: which hero, how large, how fast it walks in and the camera's animation.
class BattleBossData final : public Object {
public:
    static void Describe(Class<BattleBossData>& type);

    std::string heroName;
    float scale = 0;
    float walkSpeed = 0;
    std::string cameraAnimName;
    std::string reservedString;
};

// The boss entrance's walk, camera, banner and light, for the scripts.
class BattleBossManager final : public Behaviour {
public:
    static void Describe(Class<BattleBossManager, Behaviour>& type);

    Ref<Transform> startPos;
    Ref<Transform> targetPos;
    Ref<Camera> bossCamera;
    Ref<Image> bossImage;
    Ref<Text> bossText;
    List<Ref<BattleBossData>> bossDataList;
    Ref<Light> mainLight;
};

// Where an effect goes by its attach type. Slot 0 is under the record's anchor; a target slot needs the
// target, whose view configuration gives the height and the radius, and, for mode 3, the caster's facing.
struct AttachType {
    static constexpr int Slot(int attachType) { return attachType % 100; }
    static constexpr int Mode(int attachType) { return attachType / 100; }

    // Nothing for a record without a template or anchor, or for a mode that spawns nothing. The instance is
    // destroyed after max(3, last) seconds.
    static Ref<SceneObject> Spawn(const EffectData& record, const Ref<Transform>& caster,
                                  const Ref<Transform>& target);
    // The effect's height on the target for that slot: 0 where its list has no entry.
    static float Height(const Ref<Transform>& target, int slot);
};

}  // namespace battle

// A simpler hero model's records, data only. Its two records are values: each copy is a record of its own.
// A simpler hero model's effect play, as a value.
struct EffectData {
    static void Describe(Class<EffectData>& type);

    Ref<SceneObject> vfxPrefab;
    Ref<Transform> vfxTransform;
    float vfxDelay = 0;
    float vfxLast = 0;
    int attachType = 0;
};

// A simpler hero model's projectile, as a value: its template, launch transforms and delays.
struct ProjectileData {
    static void Describe(Class<ProjectileData>& type);

    Ref<SceneObject> prefab;
    std::vector<Ref<Transform>> transforms;
    std::vector<float> delayTimes;
};

// A simpler hero model's effect and projectile records, data only.
class Entity final : public Behaviour {
public:
    static void Describe(Class<Entity, Behaviour>& type);

    List<EffectData> buffVfxList;
    List<EffectData> attackVfxList;
    List<EffectData> skill01VfxList;
    List<EffectData> skill02VfxList;
    List<EffectData> skill03VfxList;
    List<EffectData> skill04VfxList;
    List<EffectData> skill05VfxList;
    List<ProjectileData> projectileDataList;
    List<EffectData> effectDataList;
    Ref<SceneObject> enchantBtn;
};

// The names of the scripts' battle events.
struct GameEvents {
    static void Describe(Class<GameEvents>& type);
};

// The moments of an attack.
enum class SoloEvent { PreAttack = 1, HitPoint = 2, PostAttack = 3, EndAttack = 4, StartRun = 5 };

}  // namespace vorn
