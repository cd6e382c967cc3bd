/*
 * Plays effects in three ways: flying along a curve, from a list of delayed records, and on
 * entering an animator state. The flight is driven by Update once StartMove has set it up, and
 * ends in a callback or in the object's destruction. The records each run as a routine of their
 * own. The state effects are reused through a queue of idle instances shared by all behaviours
 * with the same root.
 */
#include "battle/effect_playback.h"

#include "animation/animation.h"
#include "base/game_time.h"
#include "base/immortal.h"
#include "base/types/class.h"
#include "particles/particle_system.h"
#include "particles/trail_renderer.h"
#include "scene/cloning.h"

namespace vorn {

// A call during a flight replaces it, and the earlier callback is not called.
void EffectFly::StartMove(Vector3 point1, Vector3 point2, float time, const FinishCallback& callback) {
    startPoint = point1;
    endPoint = point2;
    finishCallback = callback;
    nowtime = 0;
    flytime = time;
    GetTransform().SetPosition(point1);
    // The middle point bends the path: from (0, 0, 0) to (10, 0, 0) with CenterPercent 0.5 and
    // CenterOffset (0, 3, 0) it is (5, 3, 0).
    centerPoint = Lerp(point1, point2, Clamp01(CenterPercent)) + CenterOffset;
    bezier.UpdatePoints(point1, centerPoint, point2);
    bMove = true;

    SceneObject& object = GetSceneObject();
    object.SetActive(false);
    // The object already stands at the start, so clearing now keeps a trail from drawing a streak
    // from its old place.
    for (const Ref<TrailRenderer>& trail : object.GetComponentsInChildren<TrailRenderer>(Include::Inactive)) {
        trail->Clear();
    }
    object.SetActive(true);
}

void EffectFly::Update() {
    if (!bMove) return;
    // The flight finishes on the frame after the time is used up. A time of 0 or less finishes at
    // once, without the division below.
    if (flytime > nowtime) {
        nowtime += Time::DeltaTime();
        const Vector3 point = bezier.GetPointAtTime(nowtime / flytime);
        // Must precede the move, because once the object stands on the point there is no direction
        // left to look in.
        GetTransform().LookAt(point);
        GetTransform().SetPosition(point);
    } else {
        FinshMove();
    }
}

void EffectFly::FinshMove() {
    // Falls before the callback runs, so that a new move begun there is not switched off
    // afterwards. With a callback set, the object's fate is left to it.
    bMove = false;
    if (finishCallback) {
        finishCallback(&GetSceneObject());
    } else {
        GetSceneObject().Destroy();
    }
}

void EffectFly::Describe(Class<EffectFly, Behaviour>& type) {
    type.Method("StartMove", &EffectFly::StartMove, Names("point1", "point2", "time", "callback"))
        .Method("FinshMove", &EffectFly::FinshMove)
        .Field("CenterPercent", &EffectFly::CenterPercent, Stored)
        .Field("CenterOffset", &EffectFly::CenterOffset, Stored);
}

void VFXPlayer::Start() {
    if (!effectDataList) return;
    for (const Ref<battle::EffectData>& record : effectDataList) {
        // The delays all count from Start, side by side, and not one after another.
        if (record) StartRoutine(Play(record));
    }
}

// Takes the record by value, so the routine keeps its hold on it through the wait.
Routine VFXPlayer::Play(Ref<battle::EffectData> record) {
    co_await WaitSeconds(record->delay);
    // A record without a template or an anchor plays nothing, and the others play on.
    if (!record->prefab || !record->transform || battle::AttachType::Slot(record->attachType) != 0) co_return;
    const Ref<SceneObject> effect = Instantiate(*record->prefab, record->transform);
    effect->GetTransform().SetLocalPosition({});
    // An effect stays for at least 3 seconds: a record with last 1 gets 3, one with last 5 gets 5.
    effect->Destroy(std::max(3.0f, record->last));
}

void VFXPlayer::Describe(Class<VFXPlayer, Behaviour>& type) {
    type.Stored("effectDataList", &VFXPlayer::effectDataList);
}

std::unordered_map<int, std::deque<Ref<Transform>>>& PlayEffectOnEnter::IdleInstances() {
    static Immortal<std::unordered_map<int, std::deque<Ref<Transform>>>> idle;
    return *idle;
}

void PlayEffectOnEnter::OnStateEntered(Animator& /*animator*/, const PlayingState& /*state*/, int /*layer*/) {
    if (!root) return;
    // An instance is taken out of the queue, so that no two states share it; one that went with its scene is
    // passed over.
    const auto queue = IdleInstances().find(root->InstanceId());
    while (queue != IdleInstances().end() && !queue->second.empty()) {
        const Ref<Transform> idle = queue->second.front();
        queue->second.pop_front();
        if (idle) {
            ins = idle;
            break;
        }
    }
    // With NotReturn set, ins survives the exit, so the next entry replays it if no idle instance
    // was found.
    if (!ins) ins = Instantiate(*root);

    SceneObject& effect = ins->GetSceneObject();
    effect.SetActive(true);
    ins->SetPosition(root->Position());
    for (const Ref<Animation>& animation : effect.GetComponentsInChildren<Animation>(Include::Inactive)) {
        animation->Play();
    }
    for (const Ref<ParticleSystem>& system :
         effect.GetComponentsInChildren<ParticleSystem>(Include::Inactive)) {
        system->Play(false);
    }
}

// Leaving ins null after the hand-over keeps this state from using an instance that another may by
// then have taken from the queue.
void PlayEffectOnEnter::OnStateExited(Animator& /*animator*/, const PlayingState& /*state*/, int /*layer*/) {
    if (NotReturn || !root || !ins) return;
    ins->GetSceneObject().SetActive(false);
    IdleInstances()[root->InstanceId()].push_back(std::exchange(ins, nullptr));
}

void PlayEffectOnEnter::Describe(Class<PlayEffectOnEnter, StateBehaviour>& type) {
    type.Constructor<>()
        .Stored("root", &PlayEffectOnEnter::root)
        .Stored("NotReturn", &PlayEffectOnEnter::NotReturn);
}

const Described<EffectFly> kEffectFly("EffectFly");
const Described<VFXPlayer> kVFXPlayer("VFXPlayer");
const Described<PlayEffectOnEnter> kPlayEffectOnEnter("PlayEffectOnEnter");

}  // namespace vorn
