// Small players that put effect instances into the scene: one plays a list of effect records after their
// delays, one flies an object along a curve and tells the scripts when it lands, and one shows a pooled
// instance while an animator state lasts.
#pragma once

#include <deque>
#include <unordered_map>

#include "animation/state_behaviour.h"
#include "base/delegate.h"
#include "battle/battle_view_records.h"
#include "core/toolkit/bezier2.h"

namespace vorn {

// Flies its object along a bowed curve and hands it to a callback when it lands.
class EffectFly final : public Behaviour {
public:
    // Given the flying object itself when it lands.
    using FinishCallback = Delegate<void(Ref<SceneObject>), "EffectFly.FinishCallback">;

    // From point1 to point2 over `time` seconds of game time, bowed through a point CenterPercent of the way
    // and CenterOffset off the line. Its trails start afresh from point1.
    void StartMove(Vector3 point1, Vector3 point2, float time, const FinishCallback& callback);
    // Lands at once: the callback takes the object, and without one the object is destroyed.
    void FinshMove();

    static void Describe(Class<EffectFly, Behaviour>& type);

    float CenterPercent = 0.5f;
    Vector3 CenterOffset{0, 2, 0};
    float flytime = 0;
    float nowtime = 0;
    Vector3 centerPoint;
    Bezier2 bezier;
    bool bMove = false;
    Vector3 startPoint, endPoint;
    FinishCallback finishCallback;

private:
    void Update() override;
};

// Plays its records once, before its first frame: each after its delay, on its own anchor.
class VFXPlayer final : public Behaviour {
public:
    static void Describe(Class<VFXPlayer, Behaviour>& type);

    battle::EffectDataList effectDataList;

private:
    void Start() override;
    Routine Play(Ref<battle::EffectData> record);
};

// Shows an instance of `root` while the animator is in the state, and hands it back to the template's idle
// instances when the state ends, unless NotReturn keeps it playing.
class PlayEffectOnEnter final : public StateBehaviour {
public:
    void OnStateEntered(Animator& animator, const PlayingState& state, int layer) override;
    void OnStateExited(Animator& animator, const PlayingState& state, int layer) override;

    // The idle instances of each template, by its instance id, for the whole process.
    static std::unordered_map<int, std::deque<Ref<Transform>>>& IdleInstances();

    static void Describe(Class<PlayEffectOnEnter, StateBehaviour>& type);

    Ref<Transform> root;
    bool NotReturn = false;
    Ref<Transform> ins;
};

}  // namespace vorn
