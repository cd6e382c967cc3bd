/*
 * Runs a keyboard-driven bench for battle models: a hero that attacks a target, a boss that walks
 * to a mark, a manager for materials and animation speed, and a showcase that steps through
 * models. The hero and the boss take their skill records, heights and radius from
 * BattleHeroViewConfig in Awake, so Start and Update can rely on them. A skill key leads to
 * PlaySkillEffects, which works out the whole timeline at once and starts a separate routine for
 * each effect or projectile. Those routines wait out their delay and only then look at the target,
 * so an effect lands where the target is by that time.
 */
#include "battle/battle_test_bench.h"

#include <numeric>

#include "base/game_time.h"
#include "base/log.h"
#include "base/settings.h"
#include "base/types/class.h"
#include "battle/battle_hero_view_config.h"
#include "battle/hero_show.h"
#include "battle/projectile_move.h"
#include "graphics/renderer.h"
#include "host/input.h"
#include "scene/cloning.h"
#include "scene/scene_manager.h"

namespace vorn {

using battle::SkillBehaviorViewData;

namespace {

constexpr int kWalkState = static_cast<int>(AnimState::Walk);

// This suits keys whose code equals their character, such as '1' or 'j'; the arrows, Space and the
// keypad are asked for by KeyCode name.
bool KeyDown(char key) {
    return Input::GetKeyDown(KeyCode{key});
}

// "=" and "-" step the game's time scale by 0.2, from 0.1 to 2.
void StepTimeScale(float& timeScale) {
    const bool faster = KeyDown('='), slower = KeyDown('-');
    // Without a key press the clock is left alone, so a time scale set elsewhere is not
    // overwritten on every frame.
    if (!faster && !slower) return;
    if (faster) timeScale += 0.2f;
    if (slower) timeScale -= 0.2f;
    // The lower bound keeps the game from stopping altogether. It also shifts the steps: 0.2 goes
    // down to 0.1 rather than 0, and the next step up gives 0.3.
    timeScale = Clamp(timeScale, 0.1f, 2.0f);
    Time::SetTimeScale(timeScale);
}

// Along the ground, or nowhere when the two stand one above the other.
Vector3 Flat(Vector3 vector) {
    vector.y = 0;
    return vector;
}

// A zero heading has no direction to look in, so the present rotation stays. Flat returns such a
// heading when one object is right above the other.
void Face(Transform& transform, Vector3 heading) {
    if (SqrMagnitude(heading) > 0) transform.SetRotation(Quaternion::LookRotation(heading));
}

// Toward the main camera for a positive distance, away from it for a negative one.
void MoveAlongView(Transform& effect, float distance) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The direction has length 1, so distance is in world units however far off the camera is.
    const Vector3 toCamera = Normalized(camera->GetTransform().Position() - effect.Position());
    effect.SetPosition(effect.Position() + toCamera * distance);
}

// Only the first behaviour of a skill is played on the bench. A missing list, an index out of
// range or an empty entry all give null, which the callers take as nothing to play.
Ref<SkillBehaviorViewData> FirstBehaviour(const List<Ref<battle::SkillViewData>>& skills, int skill) {
    if (!skills || skill < 0 || skill >= skills.Count()) return nullptr;
    const Ref<battle::SkillViewData> data = skills[skill];
    if (!data || !data->behaviorViewDataList || data->behaviorViewDataList.Empty()) return nullptr;
    return data->behaviorViewDataList[0];
}

// A null list becomes an empty vector, so callers can loop without a test; the loop runs over a
// copy of the list.
std::vector<Ref<battle::EffectData>> Records(const battle::EffectDataList& list) {
    return list ? list.ToVector() : std::vector<Ref<battle::EffectData>>{};
}

}  // namespace

BenchTarget BenchTarget::Of(const Ref<SceneObject>& target) {
    BenchTarget found;
    // Only a TestHeroController supplies measurements. Another kind of target, the boss included,
    // leaves the defaults in place.
    const Ref<TestHeroController> hero = target ? target->GetComponent<TestHeroController>() : nullptr;
    if (!hero) return found;
    found.scale = hero->scale;
    found.radius = hero->radius;
    found.heightList = hero->heightList ? hero->heightList.ToVector() : std::vector<float>{};
    return found;
}

float BenchTarget::HeightAt(int slot) const {
    return slot >= 0 && slot < std::ssize(heightList) ? heightList[slot] : 0;
}

// The test hero.

float TestHeroController::GetAttachHeight(int attachType) const {
    // The last two digits pick the height: 302 reads entry 2. A negative attachType leaves a
    // negative remainder, hence the lower check.
    const int slot = attachType % 100;
    if (!heightList || slot < 0 || slot >= heightList.Count()) return 0;
    return heightList[slot];
}

float TestHeroController::GetStartTime(int skillId) const {
    const Ref<SkillBehaviorViewData> behaviour = FirstBehaviour(skillViewDataList, skillId);
    return behaviour ? behaviour->startUpTime : 0;
}

void TestHeroController::Awake() {
    // A model mirrored with a negative x scale still needs a positive size.
    scale = std::abs(GetTransform().LocalScale().x);
    heroView = GetComponent<BattleHeroViewConfig>();
    // Without a view config the component keeps the radius, heights and start time it was stored
    // with.
    if (!heroView) return;
    skillViewDataList = heroView->skillViewDataList;
    // GetStartTime reads skillViewDataList, so the list must be assigned first. Index 1 is the
    // skill on key 2.
    skillStartTime = GetStartTime(1);
    heightList = heroView->heightList;
    radius = heroView->radius;
}

void TestHeroController::Start() {
    anim = GetSceneObject().GetComponentInChildren<Animator>(Include::Inactive);
    // Matching the two states here keeps the first Update from taking the starting state for a
    // change; the last line of Start sends it to the animator.
    currentState = animState;
    // A target set on the hero itself wins; the manager's is only the fallback.
    if (!target) {
        const Ref<SceneObject> manager = SceneManager::Find("Manager");
        const Ref<TestHeroManager> bench = manager ? manager->GetComponent<TestHeroManager>() : nullptr;
        if (bench) target = bench->target;
    }
    targetHero = target ? target->GetComponent<TestHeroController>() : nullptr;
    SetState(static_cast<int>(animState));
}

void TestHeroController::Update() {
    // animState is the state asked for and currentState the one last applied, so a change made
    // from outside is picked up here, even for a hero that the keys do not control.
    if (animState != currentState) {
        currentState = animState;
        SetState(static_cast<int>(currentState));
    }
    if (!control) return;
    ReadKeys();
    Walk();
}

void TestHeroController::ReadKeys() {
    // The chain allows one action a frame, the lowest number first. The keypad triggers and
    // turning to the target are tested apart from it and can join in.
    if (KeyDown('1')) {
        Play("attack");
        PlaySkillEffects(0);
    } else if (KeyDown('2')) {
        Play("skill_01");
        // The flag covers the start-up as well as the skill: with a start of 0.5 and a duration of
        // 2 it clears after 2.5 seconds, the moment at which Flash brings the hero back.
        if (skillLastTime > 0) Enchant(skillStartTime + skillLastTime);
        PlaySkillEffects(1);
        if (flashToTarget) StartRoutine(Flash(skillStartTime, skillStartTime + skillLastTime));
    } else if (KeyDown('3')) {
        Play("skill_02");
        if (skillLastTime > 0) Enchant(skillLastTime + 0.5f);
        PlaySkillEffects(2);
    } else if (KeyDown('4')) {
        Play("victory");
    } else if (Input::GetKeyDown(KeyCode::Space)) {
        Play("idle_01");
    }
    for (int index = 0; index < 10 && index < std::ssize(triggerNameList); ++index) {
        // Adding the index relies on the ten keypad codes following one another from Keypad0.
        const KeyCode key{static_cast<int>(KeyCode::Keypad0) + index};
        if (Input::GetKeyDown(key) && anim) anim->SetTrigger(triggerNameList[index]);
    }
    if (Input::GetMouseButtonDown(0) || KeyDown('j')) FaceTarget();
}

void TestHeroController::Walk() {
    const float h = Input::GetAxis("Horizontal"), v = Input::GetAxis("Vertical");
    if (h == 0 && v == 0) {
        // Walking never touches currentState, so sending it again is what ends the walk animation
        // once the keys are released.
        SetState(static_cast<int>(currentState));
        return;
    }
    SetState(kWalkState);
    // The axes are turned a quarter to suit the scene: up moves along +x and right along -z.
    // Normalising keeps a diagonal from being faster than a straight line.
    const Vector3 heading = Normalized(Vector3{v, 0, -h});
    Face(GetTransform(), heading);
    GetTransform().SetPosition(GetTransform().Position() + heading * speed * Time::DeltaTime());
}

void TestHeroController::SetState(int state) const {
    if (anim) anim->SetInteger("State", state);
}

void TestHeroController::Play(std::string_view state) const {
    if (anim) anim->Play(state);
}

void TestHeroController::FaceTarget() {
    if (!target) return;
    // Height is dropped so that the hero turns without tilting towards a taller or raised target.
    Face(GetTransform(), Flat(target->GetTransform().Position() - GetTransform().Position()));
}

void TestHeroController::Enchant(float seconds) {
    if (anim) anim->SetBool("enchanting", true);
    StartRoutine(ClearEnchanting(seconds));
}

Routine TestHeroController::ClearEnchanting(float seconds) {
    co_await WaitSeconds(seconds);
    if (anim) anim->SetBool("enchanting", false);
}

Routine TestHeroController::Flash(float out, float back) {
    co_await WaitSeconds(out);
    if (!target) co_return;
    // The position is noted after the first wait, so a hero that walked during the start-up
    // returns to where the jump began, not to where the key was pressed.
    lastPos = GetTransform().Position();
    // Entry 2 of the target's heights sets how high the hero appears; a target that is no test
    // hero, or has fewer than three heights, gives 0.
    const float lift = targetHero && targetHero->heightList && targetHero->heightList.Count() > 2
                           ? targetHero->heightList[2]
                           : 0;
    const Transform& there = target->GetTransform();
    // Heights are in the model's own units, so the scale must be applied by hand: 0.9 on a target
    // of scale 2 lifts the hero by 1.8.
    GetTransform().SetPosition(there.Position() + Vector3{0, lift * there.LocalScale().x, 0});
    // Both times count from the key press and out has already passed: with 0.5 and 2.5 this waits
    // the remaining 2 seconds.
    co_await WaitSeconds(back - out);
    GetTransform().SetPosition(lastPos);
}

void TestHeroController::PlaySkillEffects(int skill) {
    const Ref<SkillBehaviorViewData> behaviour = FirstBehaviour(skillViewDataList, skill);
    if (!behaviour) return;
    const float startUp = behaviour->startUpTime;
    const std::vector<float> periods =
        behaviour->periodTimeList ? behaviour->periodTimeList.ToVector() : std::vector<float>{};
    // The timeline counts from the key press. A start-up of 0.5 with periods 0.2 and 0.3 finishes
    // at 1.0.
    const float finish = startUp + std::accumulate(periods.begin(), periods.end(), 0.0f);

    for (const Ref<battle::EffectData>& record : Records(behaviour->effectStartUpVFXList)) {
        // Start-up effects wait for their own delay alone, so they can show before startUp is
        // over.
        if (record) StartRoutine(SpawnEffect(record, record->delay));
    }
    for (const auto* list : {&behaviour->effectFinishUpVFXList, &behaviour->effectDestroyVFXList}) {
        for (const Ref<battle::EffectData>& record : Records(*list)) {
            if (record) StartRoutine(SpawnEffect(record, finish + record->delay));
        }
    }
    // One shot falls at the end of the start-up and one after each period, so two periods make
    // three: in the example at 0.5, 0.7 and 1.0. The cast effects have no part in this first one.
    ProjectileAndHit(behaviour, startUp);
    float at = startUp;
    for (const float period : periods) {
        at += period;
        for (const Ref<battle::EffectData>& record : Records(behaviour->castVFXList)) {
            if (record) StartRoutine(SpawnEffect(record, at + record->delay));
        }
        ProjectileAndHit(behaviour, at);
    }
}

void TestHeroController::ProjectileAndHit(const Ref<SkillBehaviorViewData>& behaviour, float at) {
    const Ref<battle::ProjectileData>& projectile = behaviour->projectileData;
    // A projectile takes the place of the timed hit effects, since LaunchProjectile passes the
    // first hit record on to it.
    if (projectile && projectile->prefab) {
        StartRoutine(LaunchProjectile(behaviour, projectile->beginDelay + at));
        return;
    }
    for (const Ref<battle::EffectData>& record : Records(behaviour->hitVFXList)) {
        if (record) StartRoutine(SpawnEffect(record, at + record->delay));
    }
}

// The record is taken by value because a coroutine keeps its parameters across the wait; a
// reference would point into the caller's list, which is gone by then.
Routine TestHeroController::SpawnEffect(Ref<battle::EffectData> record, float after) {
    co_await WaitSeconds(after);
    PlaceEffect(*record);
}

void TestHeroController::PlaceEffect(const battle::EffectData& record) {
    if (!record.prefab) return;
    const int slot = battle::AttachType::Slot(record.attachType);
    const int mode = battle::AttachType::Mode(record.attachType);
    Ref<SceneObject> effect;
    // Slot 0 stands on the record's own anchor and needs no target. The other slots go to the
    // target, at the height listed for that slot.
    if (slot == 0) {
        // A record without an anchor has nowhere to stand.
        if (!record.transform) return;
        effect = Instantiate(*record.prefab, record.transform);
        effect->GetTransform().SetLocalPosition({});
        // The effect starts at the anchor and then moves up to the hero's parent, so it stops
        // following the anchor's movement.
        if (mode == 3) effect->GetTransform().SetParent(GetTransform().Parent(), true);
    } else {
        if (!target || mode < 0 || mode > 3) return;
        const BenchTarget aim = BenchTarget::Of(target);
        const float height = aim.HeightAt(slot);
        // The push brings the effect to the target's surface: a radius of 0.7 at scale 2 makes 1.4
        // world units.
        const float push = aim.radius * aim.scale;
        Transform& on = target->GetTransform();
        if (mode == 3) {
            // This one has no parent to scale it, so the height is multiplied here, and it faces
            // the way the hero does.
            effect = InstantiateAt(*record.prefab, on.Position() + Vector3{0, height * aim.scale, 0},
                                   Quaternion::LookRotation(GetTransform().Forward()));
            MoveAlongView(effect->GetTransform(), push);
        } else {
            effect = Instantiate(*record.prefab, &on);
            // As a child of the target the effect inherits its scale, so the height goes in
            // unscaled. Mode 0 then moves it towards the camera, mode 2 behind the target, and
            // mode 1 leaves it on the axis.
            effect->GetTransform().SetLocalPosition({0, height, 0});
            if (mode == 0) MoveAlongView(effect->GetTransform(), push);
            if (mode == 2) MoveAlongView(effect->GetTransform(), -push);
        }
    }
    // A short or unset duration is raised to 3, while a record with 5 keeps its 5.
    effect->Destroy(std::max(3.0f, record.last));
}

Routine TestHeroController::LaunchProjectile(Ref<SkillBehaviorViewData> behaviour, float after) {
    const Ref<battle::ProjectileData> data = behaviour->projectileData;
    // The launch point and the hit effect are chosen before the wait, the target and the positions
    // after it. Without an anchor of its own the projectile leaves from the hero.
    const Ref<Transform> launch = data->transform ? data->transform : Ref<Transform>(&GetTransform());
    const std::vector<Ref<battle::EffectData>> hits = Records(behaviour->hitVFXList);
    const Ref<SceneObject> hitPrefab = !hits.empty() && hits.front() ? hits.front()->prefab : nullptr;
    const int hitAttachType = !hits.empty() && hits.front() ? hits.front()->attachType : 0;
    co_await WaitSeconds(after);
    if (!data->prefab || !launch) co_return;

    // The flight starts level. With no target, or one straight above or below, it takes the fixed
    // forward direction, not the hero's.
    const Vector3 heading =
        target ? Flat(target->GetTransform().Position() - GetTransform().Position()) : kForward;
    const Ref<SceneObject> projectile =
        InstantiateAt(*data->prefab, launch->Position(),
                      Quaternion::LookRotation(SqrMagnitude(heading) > 0 ? heading : kForward));
    // The prefab may carry a ProjectileMove with settings of its own; it is reused, and the lines
    // below overwrite those that matter here.
    const Ref<ProjectileMove> move = projectile->GetOrAddComponent<ProjectileMove>();
    move->target = target;
    move->delayTime = data->endDelay;
    move->speed = data->speed;
    move->moveType = data->flyType;
    move->hitPrefab = hitPrefab;
    move->hitAttachType = hitAttachType;
    // baseScale is the hero scale at which a projectile keeps its size: at scale 3 with a
    // baseScale of 1.5 it doubles. It must not be 0.
    move->scale = std::abs(GetTransform().LocalScale().x) / baseScale;
    // Enabling and launching come last, so the component has its target, speed and hit effect
    // before it flies.
    move->SetEnabled(true);
    move->StartFly();
}

// The fields without Stored are those that Awake, Start and Flash fill in while the scene runs.
void TestHeroController::Describe(Class<TestHeroController, Behaviour>& type) {
    type.Method("GetAttachHeight", &TestHeroController::GetAttachHeight, Names("attachType"))
        .Method("GetStartTime", &TestHeroController::GetStartTime, Names("skillId"))
        .Field("target", &TestHeroController::target, Stored)
        .Field("animState", &TestHeroController::animState, Stored)
        .Field("currentState", &TestHeroController::currentState, Stored)
        .Field("control", &TestHeroController::control, Stored)
        .Field("flashToTarget", &TestHeroController::flashToTarget, Stored)
        .Field("skillLastTime", &TestHeroController::skillLastTime, Stored)
        .Field("scale", &TestHeroController::scale)
        .Field("speed", &TestHeroController::speed, Stored)
        .Field("radius", &TestHeroController::radius, Stored)
        .Field("heightList", &TestHeroController::heightList, Stored)
        .Field("skillStartTime", &TestHeroController::skillStartTime, Stored)
        .Field("baseScale", &TestHeroController::baseScale, Stored)
        .Field("skillViewDataList", &TestHeroController::skillViewDataList)
        .Field("lastPos", &TestHeroController::lastPos)
        .Field("targetHero", &TestHeroController::targetHero)
        .Field("heroView", &TestHeroController::heroView)
        .Field("anim", &TestHeroController::anim)
        .Field("triggerNameList", &TestHeroController::triggerNameList, Stored);
}

// The boss.

Ref<RunningRoutine> TestBossController::SpawnEffect(const Ref<battle::EffectData>& record) {
    // Null tells the caller that no routine was started.
    if (!record) return nullptr;
    return StartRoutine(Spawn(record));
}

Routine TestBossController::Spawn(Ref<battle::EffectData> record) {
    co_await WaitSeconds(record->delay);
    if (!record->prefab) co_return;
    Ref<SceneObject> effect;
    if (battle::AttachType::Slot(record->attachType) == 0) {
        if (!record->transform) co_return;
        effect = Instantiate(*record->prefab, record->transform);
        effect->GetTransform().SetLocalPosition({});
    } else if (record->attachType > 0) {
        const int at = record->attachType;
        const float lift = heightList && at < heightList.Count() ? heightList[at] : 0;
        effect = Instantiate(*record->prefab, &GetTransform());
        // The effect hangs on the boss itself, so the height is local and grows with the boss's
        // scale.
        effect->GetTransform().SetLocalPosition({0, lift, 0});
    } else {
        co_return;
    }
    effect->Destroy(std::max(3.0f, record->last));
}

void TestBossController::Awake() {
    heroView = GetComponent<BattleHeroViewConfig>();
    if (!heroView) return;
    skillViewDataList = heroView->skillViewDataList;
    heightList = heroView->heightList;
    radius = heroView->radius;
}

void TestBossController::Start() {
    Transform& transform = GetTransform();
    scale = transform.LocalScale().x;
    if (startPos) {
        const Vector3 start = startPos->Position();
        transform.SetLocalPosition({start.x, height, start.z});
        // This facing also sets the course, since Update walks straight along the forward
        // direction and does not steer.
        if (targetPos) Face(transform, Flat(targetPos->Position() - start));
    }
    anim = GetSceneObject().GetComponentInChildren<Animator>(Include::Inactive);
    // The boss sets out walking whatever state was stored; equal states keep Update from sending
    // Walk a second time.
    animState = currentState = AnimState::Walk;
    if (anim) anim->SetInteger("State", kWalkState);
}

void TestBossController::Update() {
    if (animState != currentState) {
        currentState = animState;
        if (anim) anim->SetInteger("State", static_cast<int>(currentState));
    }
    if (currentState != AnimState::Walk || !targetPos) return;
    Transform& transform = GetTransform();
    // A step a frame, whatever the frame's length.
    transform.SetLocalPosition(transform.LocalPosition() + transform.Forward() * walkSpeed * 0.015f);
    // The distance is measured over the ground, so a mark at another height can still be reached.
    if (Magnitude(Flat(targetPos->Position() - transform.Position())) >= stopDistance) return;
    // Setting both states together ends the walk and hides the change from the check at the top.
    // It comes before the animator test, so a boss without an animator stops too.
    animState = currentState = AnimState::Idle;
    if (!anim) return;
    anim->SetInteger("State", static_cast<int>(AnimState::Idle));
    anim->SetTrigger("victory");
}

void TestBossController::Describe(Class<TestBossController, Behaviour>& type) {
    type.Field("animState", &TestBossController::animState, Stored)
        .Field("currentState", &TestBossController::currentState, Stored)
        .Field("startPos", &TestBossController::startPos, Stored)
        .Field("targetPos", &TestBossController::targetPos, Stored)
        .Field("walkSpeed", &TestBossController::walkSpeed, Stored)
        .Field("stopDistance", &TestBossController::stopDistance, Stored)
        .Field("height", &TestBossController::height, Stored)
        .Field("scale", &TestBossController::scale)
        .Field("radius", &TestBossController::radius, Stored)
        .Field("heightList", &TestBossController::heightList, Stored)
        .Field("anim", &TestBossController::anim)
        .Field("heroView", &TestBossController::heroView)
        .Field("skillViewDataList", &TestBossController::skillViewDataList);
}

// The manager.

void TestHeroManager::Start() {
    Log::Warning("TestHeroManager");
    cam = Camera::Main();
    if (modelRoot && modelRoot->GetSceneObject().ActiveInHierarchy()) {
        for (int index = 0; index < modelRoot->ChildCount(); ++index) {
            SceneObject& hero = modelRoot->GetChild(index).GetSceneObject();
            // Heroes that are switched off at this moment are left out for good, as collecting
            // happens only here.
            if (hero.ActiveInHierarchy()) Collect(hero);
        }
    }
    if (scene && cam) scene->SetPosition(scene->Position() + cam->GetTransform().Forward() * 20);
}

void TestHeroManager::Collect(SceneObject& hero) {
    heroList.push_back(&hero);
    const std::string& toon = Settings::Text("battle.toon_shader");
    for (const Ref<Renderer>& renderer : hero.GetComponentsInChildren<Renderer>(Include::Inactive)) {
        for (const Ref<Material>& material : renderer->Materials()) {
            const Ref<Shader>& shader = material ? material->GetShader() : nullptr;
            // The empty name needs its own test because find reports an empty string in every
            // shader name, which would collect all the materials.
            if (toon.empty() || !shader || shader->Name().find(toon) == std::string::npos) continue;
            matList.push_back(material);
            // The swap follows the name test, and the material stays listed, so the later texture
            // and freeze changes still reach it.
            if (shadowShader) material->SetShader(shadowShader);
        }
    }
    if (const Ref<Animator> animator = hero.GetComponentInChildren<Animator>(Include::Inactive)) {
        animList.push_back(animator);
    }
}

void TestHeroManager::Update() {
    StepTimeScale(timeScale);
    if (Input::GetKeyDown(KeyCode::Space)) ApplyMatCapTexture(-1);
    if (KeyDown('0')) SetFreeze(!isHeroFreeze);
}

void TestHeroManager::ApplyMatCapTexture(int k) {
    // Without textures there is nothing to show and nothing to count.
    if (testTexList.empty()) return;
    const int count = static_cast<int>(testTexList.size());
    // A negative k asks for the next texture in turn; any other is wrapped into the list, so 4 out
    // of 3 textures gives entry 1.
    const Ref<Texture>& texture = testTexList[(k < 0 ? currTexId : k) % count];
    for (const Ref<Material>& material : matList) {
        if (!material) continue;
        material->SetFloat("_UseMatCap", 1);
        material->SetTexture("_MatCapMap", texture);
    }
    // The turn moves on whichever way the texture was chosen, so freezing, which asks for 0,
    // advances it too.
    currTexId = (currTexId + 1) % count;
}

void TestHeroManager::SetFreeze(bool freeze) {
    isHeroFreeze = freeze;
    if (freeze) {
        // With no textures this does nothing, yet the animators below still stop.
        ApplyMatCapTexture(0);
    } else {
        for (const Ref<Material>& material : matList) {
            if (material) material->SetFloat("_UseMatCap", 0);
        }
    }
    for (const Ref<Animator>& animator : animList) {
        // Speed 0 holds the current pose; thawing sets 1, not the speed that an animator had
        // before.
        if (animator) animator->SetSpeed(freeze ? 0 : 1);
    }
}

void TestHeroManager::Describe(Class<TestHeroManager, Behaviour>& type) {
    type.Method("ApplyMatCapTexture", &TestHeroManager::ApplyMatCapTexture, Names("k"))
        .Method("SetFreeze", &TestHeroManager::SetFreeze, Names("freeze"))
        .Field("modelRoot", &TestHeroManager::modelRoot, Stored)
        .Field("target", &TestHeroManager::target, Stored)
        .Field("timeScale", &TestHeroManager::timeScale, Stored)
        .Field("shadowShader", &TestHeroManager::shadowShader, Stored)
        .Field("scene", &TestHeroManager::scene, Stored)
        .Field("testTexList", &TestHeroManager::testTexList, Stored)
        .Field("cam", &TestHeroManager::cam)
        .Field("matList", &TestHeroManager::matList)
        .Field("heroList", &TestHeroManager::heroList)
        .Field("animList", &TestHeroManager::animList)
        .Field("currTexId", &TestHeroManager::currTexId)
        .Field("isHeroFreeze", &TestHeroManager::isHeroFreeze);
}

// The placeholder.

void TestHeroPlaceholder::Start() {
    Transform& transform = GetTransform();
    // Counting starts at 1, so the first child is never part of the show.
    for (int index = 1; index < transform.ChildCount(); ++index) {
        SceneObject& child = transform.GetChild(index).GetSceneObject();
        const Ref<HeroShowController> show = child.GetComponent<HeroShowController>();
        if (!show) continue;
        // The two lists grow together, so curHeroId means the same model in both. Each model is
        // hidden here, and only the chosen one is shown afterwards.
        childList.push_back(&child);
        heroShowList.push_back(show);
        child.SetActive(false);
        if (isTestStory) child.SetName(child.Name() + "-Story");
    }
    if (childList.empty()) return;
    // A stored choice beyond the list falls back to the last model: 9 with four models becomes 3.
    curHeroId = std::clamp(curHeroId, 0, static_cast<int>(childList.size()) - 1);
    childList[curHeroId]->SetActive(true);
    if (!isTestStory) return;
    ShowSide();
    PlaceCurrent();
}

void TestHeroPlaceholder::Update() {
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::UpArrow)) {
        ChangeHero(-1);
    } else if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::DownArrow)) {
        ChangeHero(1);
    }
    if (Input::GetKeyDown(KeyCode::Space)) SwitchSide();
}

void TestHeroPlaceholder::ChangeHero(int step) {
    if (childList.empty()) return;
    const int count = static_cast<int>(childList.size());
    if (const Ref<SceneObject>& current = childList[curHeroId % count]) current->SetActive(false);
    // In C++ the remainder of a negative number is negative, so count is added before the second
    // one: from 0 a step of -1 among four gives -1, then 3.
    curHeroId = ((curHeroId + step) % count + count) % count;
    if (const Ref<SceneObject>& next = childList[curHeroId]) next->SetActive(true);
    if (isTestStory) PlaceCurrent();
}

void TestHeroPlaceholder::SwitchSide() {
    isLeft = !isLeft;
    ShowSide();
    PlaceCurrent();
}

void TestHeroPlaceholder::ShowSide() const {
    if (leftHeroImg) leftHeroImg->SetActive(isLeft);
    if (rightHeroImg) rightHeroImg->SetActive(!isLeft);
}

void TestHeroPlaceholder::PlaceCurrent() const {
    if (heroShowList.empty()) return;
    const Ref<HeroShowController>& hero = heroShowList[curHeroId % heroShowList.size()];
    if (!hero) return;
    // The showcase adds its sideways offset to where the model stands, so it starts again from its mark.
    hero->GetTransform().SetLocalPosition(hero->storyPositionOffset);
    hero->SetPosition(isLeft);
}

void TestHeroPlaceholder::Describe(Class<TestHeroPlaceholder, Behaviour>& type) {
    type.Method("ChangeHero", &TestHeroPlaceholder::ChangeHero, Names("step"))
        .Method("SwitchSide", &TestHeroPlaceholder::SwitchSide)
        .Field("leftHeroImg", &TestHeroPlaceholder::leftHeroImg, Stored)
        .Field("rightHeroImg", &TestHeroPlaceholder::rightHeroImg, Stored)
        .Field("isTestStory", &TestHeroPlaceholder::isTestStory, Stored)
        .Field("childList", &TestHeroPlaceholder::childList)
        .Field("heroShowList", &TestHeroPlaceholder::heroShowList)
        .Field("curHeroId", &TestHeroPlaceholder::curHeroId, Stored)
        .Field("isLeft", &TestHeroPlaceholder::isLeft, Stored);
}

// The clock alone, and the pointer's turn.

void BattleTest::Update() {
    // timeScale goes in by reference, so the next key press carries on from the value reached
    // here.
    StepTimeScale(timeScale);
}

void BattleTest::Describe(Class<BattleTest, Behaviour>& type) {
    type.Field("timeScale", &BattleTest::timeScale, Stored);
}

void RotateToMouse::Update() {
    if (!cam) return;
    rayMouse = cam->RayFromScreenPoint(Input::MousePosition());
    // The aim is a point at a fixed distance along the pointer's ray, so nothing in the scene has
    // to be hit.
    pos = rayMouse.GetPoint(maxLength);
    direction = pos - GetTransform().Position();
    // With the object exactly on that point there is no direction, and the last rotation stays.
    if (SqrMagnitude(direction) == 0) return;
    rotation = Quaternion::LookRotation(direction);
    GetTransform().SetRotation(rotation);
}

void RotateToMouse::Describe(Class<RotateToMouse, Behaviour>& type) {
    type.Method("GetRotation", &RotateToMouse::GetRotation)
        .Field("cam", &RotateToMouse::cam, Stored)
        .Field("maxLength", &RotateToMouse::maxLength, Stored)
        .Field("rayMouse", &RotateToMouse::rayMouse)
        .Field("pos", &RotateToMouse::pos)
        .Field("direction", &RotateToMouse::direction)
        .Field("rotation", &RotateToMouse::rotation);
}

// SetInteger sends these enumerators to the animator as plain numbers, so renumbering them changes
// which animation each one selects.
const DescribedEnum<AnimState> kAnimState("AnimState", {{"Idle", AnimState::Idle},
                                                        {"Walk", AnimState::Walk},
                                                        {"Attack", AnimState::Attack},
                                                        {"Skill01", AnimState::Skill01},
                                                        {"Skill02", AnimState::Skill02},
                                                        {"Victory", AnimState::Victory},
                                                        {"Daze", AnimState::Daze},
                                                        {"Hit", AnimState::Hit}});
const Described<TestHeroController> kTestHeroController("TestHeroController");
const Described<TestBossController> kTestBossController("TestBossController");
const Described<TestHeroManager> kTestHeroManager("TestHeroManager");
const Described<TestHeroPlaceholder> kTestHeroPlaceholder("TestHeroPlaceholder");
const Described<BattleTest> kBattleTest("BattleTest");
const Described<RotateToMouse> kRotateToMouse("RotateToMouse");

}  // namespace vorn
