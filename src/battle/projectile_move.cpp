/*
 * Launches a projectile, moves it frame by frame and ends it in a hit. StartFly works out aim,
 * flight time and size once and then sets `flying`, which lets Update run. Update first judges the
 * distance reached by the last step and only then lets Move take the next one. A timed flight
 * stands still and is ended by HitWhenDue instead, unless Update finds it close enough first. Both
 * ways end in OnHitTarget followed by EndFlying.
 */
#include "battle/projectile_move.h"

#include <set>

#include "base/game_time.h"
#include "base/types/class.h"
#include "particles/particle_system.h"
#include "scene/cloning.h"

namespace vorn {

float EffectDuration(const SceneObject& effect) {
    // The system on the effect itself wins; otherwise the first child is tried, but no deeper
    // child and no sibling.
    Ref<ParticleSystem> system = effect.GetComponent<ParticleSystem>();
    if (!system && effect.GetTransform().ChildCount() > 0) {
        system = effect.GetTransform().GetChild(0).GetSceneObject().GetComponent<ParticleSystem>();
    }
    return system ? system->main.duration : 3.0f;
}

// Call it once per projectile: trail widths and the local scale are multiplied by `scale` in
// place, so a second call would enlarge them again.
void ProjectileMove::StartFly() {
    SceneObject& self = GetSceneObject();
    Transform& transform = GetTransform();
    if (muzzlePrefab) {
        const Ref<SceneObject> muzzle =
            InstantiateAt(*muzzlePrefab, transform.Position(), Quaternion::LookRotation(transform.Forward()));
        muzzle->Destroy(EffectDuration(*muzzle));
    }
    self.Destroy(lifeTime);

    if (target) {
        targetController = target->GetComponent<TestHeroController>();
        const BenchTarget aim = BenchTarget::Of(target);
        // The last two digits pick the height, so 102 and 2 both mean slot 2. A negative type
        // gives a negative remainder, and a slot outside the list leaves targetHeight as it was.
        const int slot = hitAttachType % 100;
        if (slot >= 0 && slot < std::ssize(aim.heightList)) targetHeight = aim.heightList[slot];
        const Vector3 offset = target->GetTransform().Position() - transform.Position();
        direction = Normalized(offset + Vector3{0, aim.scale * targetHeight, 0});
        // Without a speed the distance gives no time, and a timed flight hits at once.
        totalTime = speed > 0 ? Magnitude(offset) / speed : 0;
        if (moveType == kTimed) {
            transform.SetRotation(Quaternion::LookRotation(direction));
            StartRoutine(HitWhenDue(totalTime));
        }
    }

    // A trail on the projectile itself and below it is widened once.
    std::set<TrailRenderer*> widened;
    for (const Ref<TrailRenderer>& trail : self.GetComponentsInChildren<TrailRenderer>(Include::Inactive)) {
        if (!widened.insert(trail.Get()).second) continue;
        trail->widthMultiplier *= scale;
        trList.push_back(trail);
    }
    transform.SetLocalScale(transform.LocalScale() * scale);
    flying = true;
}

Routine ProjectileMove::HitWhenDue(float seconds) {
    co_await WaitSeconds(seconds);
    OnHitTarget();
    EndFlying();
}

void ProjectileMove::Update() {
    if (!flying || !target) return;
    const Vector3 position = GetTransform().Position();
    Vector3 offset = target->GetTransform().Position() - position;
    // Apart from the parabola, height is ignored, so a flight above or below the target's origin
    // still counts as near.
    if (moveType != kParabola) offset.y = 0;
    const float distance = Magnitude(offset);
    // Growing distance means that the target was passed between two frames. With hitDistance 1 and
    // steps of 3, the distances 5, 2, 1, 4 never fall below 1, but 4 exceeds the minimum of 1 and
    // hits.
    const bool passed = distance > minDist;
    minDist = std::min(minDist, distance);
    if (passed || distance < hitDistance) {
        OnHitTarget();
        EndFlying();
        return;
    }
    Move(Time::DeltaTime());
}

void ProjectileMove::Move(float dt) {
    Transform& transform = GetTransform();
    const auto fly = [&](Vector3 heading) {
        transform.SetPosition(transform.Position() + heading * speed * dt);
        // A zero heading has no direction to look along, so the rotation is kept.
        if (SqrMagnitude(heading) > 0) transform.SetRotation(Quaternion::LookRotation(heading));
    };
    switch (moveType) {
        case kStraight: fly(direction); break;
        case kSpread: fly(direction + spreadDirection); break;
        case kParabola: {
            // The climb falls evenly from parabolaSpeed to its negative. With 1.5 and a totalTime
            // of 2 it is 1.5 at 0 s, 0 at 1 s and -1.5 at 2 s, so rise and fall cancel out over
            // the flight.
            const float rise = totalTime > 0 ? parabolaSpeed * (1 - 2 * lapsedTime / totalTime) : 0;
            fly(direction + Vector3{0, rise, 0});
            lapsedTime += dt;
            break;
        }
        case kTimed: break;
        // The aim is taken anew each frame, so a moving target is followed; `direction` and the
        // rotation stay as StartFly left them.
        default: {
            const Transform& goal = target->GetTransform();
            const Vector3 aim = goal.Position() + Vector3{0, goal.LocalScale().y / 3, 0};
            transform.SetPosition(transform.Position() + Normalized(aim - transform.Position()) * speed * dt);
        }
    }
}

void ProjectileMove::OnHitTarget() {
    // A timed flight that comes close enough would otherwise hit by distance and again when it is due.
    if (m_hit) return;
    m_hit = true;
    if (!target || !hitPrefab) return;
    const Ref<SceneObject> effect = Instantiate(*hitPrefab, &target->GetTransform());
    Transform& placed = effect->GetTransform();
    placed.SetLocalPosition({0, targetHeight, 0});
    // Types 100 to 199 keep the effect at the attach height inside the target; others move it
    // towards the camera by the target's scaled radius, so that the body does not cover it.
    if (hitAttachType < 100 || hitAttachType > 199) {
        if (const Ref<Camera> camera = Camera::Main()) {
            const BenchTarget aim = BenchTarget::Of(target);
            const Vector3 toCamera = Normalized(camera->GetTransform().Position() - placed.Position());
            placed.SetPosition(placed.Position() + toCamera * aim.radius * aim.scale);
        }
    }
    effect->Destroy(EffectDuration(*effect));
}

void ProjectileMove::EndFlying() {
    // Stops Update from moving or hitting during the delayTime that the object still exists.
    flying = false;
    GetSceneObject().Destroy(delayTime);
}

void ProjectileMove::Describe(Class<ProjectileMove, Behaviour>& type) {
    type.Method("StartFly", &ProjectileMove::StartFly)
        .Method("OnHitTarget", &ProjectileMove::OnHitTarget)
        .Method("EndFlying", &ProjectileMove::EndFlying)
        .Field("lifeTime", &ProjectileMove::lifeTime, Stored)
        .Field("delayTime", &ProjectileMove::delayTime)
        .Field("hitDistance", &ProjectileMove::hitDistance, Stored)
        .Field("speed", &ProjectileMove::speed)
        .Field("muzzlePrefab", &ProjectileMove::muzzlePrefab, Stored)
        .Field("hitPrefab", &ProjectileMove::hitPrefab)
        .Field("hitAttachType", &ProjectileMove::hitAttachType)
        .Field("moveType", &ProjectileMove::moveType)
        .Field("parabolaSpeed", &ProjectileMove::parabolaSpeed, Stored)
        .Field("target", &ProjectileMove::target)
        .Field("scale", &ProjectileMove::scale)
        .Field("spreadDirection", &ProjectileMove::spreadDirection, Stored)
        .Field("flying", &ProjectileMove::flying)
        .Field("lapsedTime", &ProjectileMove::lapsedTime)
        .Field("totalTime", &ProjectileMove::totalTime)
        .Field("targetHeight", &ProjectileMove::targetHeight)
        .Field("minDist", &ProjectileMove::minDist)
        .Field("direction", &ProjectileMove::direction)
        .Field("targetController", &ProjectileMove::targetController)
        .Field("trList", &ProjectileMove::trList);
}

const Described<ProjectileMove> kProjectileMove("ProjectileMove");

}  // namespace vorn
