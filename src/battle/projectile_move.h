// A projectile of the battle test bench: it flies at its target by one of five kinds of flight, plays its
// muzzle effect at launch and its hit effect on the target, and hits once.
#pragma once

#include "battle/battle_test_bench.h"
#include "particles/trail_renderer.h"

namespace vorn {

class ProjectileMove final : public Behaviour {
public:
    // Flight kinds, as ProjectileData's flyType gives them. Any other value homes in.
    enum Kind { kHoming = 0, kStraight = 1, kSpread = 2, kParabola = 3, kTimed = 4 };

    void StartFly();
    // The hit effect on the target, once for the whole flight.
    void OnHitTarget();
    void EndFlying();

    static void Describe(Class<ProjectileMove, Behaviour>& type);

    float lifeTime = 5;
    float delayTime = 0;
    float hitDistance = 1;
    float speed = 0;
    Ref<SceneObject> muzzlePrefab;
    Ref<SceneObject> hitPrefab;
    int hitAttachType = 0;
    int moveType = kHoming;
    float parabolaSpeed = 1.5f;
    Ref<SceneObject> target;
    float scale = 1;
    Vector3 spreadDirection;
    bool flying = false;
    float lapsedTime = 0;
    float totalTime = 0;
    float targetHeight = 1;
    float minDist = 99999;
    Vector3 direction;
    Ref<TestHeroController> targetController;
    std::vector<Ref<TrailRenderer>> trList;

private:
    void Update() override;

    void Move(float dt);
    Routine HitWhenDue(float seconds);

    bool m_hit = false;
};

// An effect lives for the main duration of the particle system on it, or on its first child, and 3 s without
// one.
float EffectDuration(const SceneObject& effect);

}  // namespace vorn
