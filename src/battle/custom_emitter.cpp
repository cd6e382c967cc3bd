/*
 * Sends out pooled objects at a steady rate while a run lasts. Awake makes the pools from the
 * templates, Update counts the time and calls Emit, and Emit fetches an object, lets the listeners
 * see it, launches it and books its return. That return runs on the scheduler rather than on the
 * emitter, so stopping the run does not call back objects already under way.
 */
#include "battle/custom_emitter.h"

#include "base/game_time.h"
#include "base/random.h"
#include "base/types/class.h"
#include "core/helpers/transform_ex.h"
#include "core/timing/scheduler.h"
#include "resources/pool.h"
#include "uikit/ui_tweens.h"

namespace vorn {

// Clearing runTime gives the next StartEmit a full duration, where a pause keeps what has been
// used up.
void CustomEmitter::StopEmit() {
    runTime = 0;
    status = Status::Stop;
}

void CustomEmitter::Awake() {
    for (const Ref<SceneObject>& emitted : emitObjects) {
        if (emitted) m_pools.push_back(Pool::Create(emitted->Name(), *emitted, 0, false));
    }
    // Returns before playOnAwake is looked at, so an emitter without templates does not start by
    // itself.
    if (m_pools.empty()) {
        Log::Warning("emit list null");
        return;
    }
    if (playOnAwake) status = Status::Run;
}

void CustomEmitter::Update() {
    if (status != Status::Run) return;
    gapTime += Time::DeltaTime();
    // Sends at most one object a frame, and time beyond the gap is dropped rather than carried
    // over. With generateSpeed 4 the gap is a quarter of a second.
    if (gapTime > 1 / generateSpeed) {
        gapTime = 0;
        Emit();
    }
    runTime += Time::DeltaTime();
    // Comes after the emission, so the frame that ends a run can still send an object. From a
    // fresh start with generateSpeed 1 and duration 1, both limits are passed in the same frame
    // and exactly one goes out.
    if (runTime > duration) {
        runTime = 0;
        status = Status::Stop;
    }
}

// The objects that an emitter without pools would send are none.
void CustomEmitter::Emit() {
    if (m_pools.empty()) return;
    // Relies on the upper bound being excluded, since the size itself is one past the last pool.
    const Ref<ObjectPool> pool = m_pools[Random::Range(0, static_cast<int>(m_pools.size()))];
    const Ref<SceneObject> object = pool->Fetch();
    // Listeners run before the launch, so a parent or anchored position that they set is replaced
    // by Launch.
    onEmitGameObject.InvokeGuarded(object);
    // The script may have destroyed it.
    if (!object) return;
    Ref<Tweener> tween;
    if (emitType == EmitType::UI) tween = Launch(*object);
    // A tween that outlasts the object's life would go on moving it in the pool, or wherever it is sent next.
    Scheduler::Instance()->StartRoutine(Scheduler::DelayCall(
        [pool, object, tween] {
            // The closure holds the pool, the object and the tween but not the emitter, so it does
            // not need the emitter to be alive.
            if (tween) tween->Kill();
            pool->Recycle(object, false);
        },
        life));
}

Ref<Tweener> CustomEmitter::Launch(SceneObject& object) {
    const Ref<RectTransform> rect = RectTransform::Of(object);
    if (!rect) {
        Log::Warning("@@CustomEmitter {}: {} is not a UI object", GetSceneObject().Name(), object.Name());
        return nullptr;
    }
    // The parent comes first because the anchored positions below are measured from it.
    RectTransformEx::SetParentCenter(rect, GetTransform());
    const Vector3 direction = Quaternion::AngleAxis(Random::Range(0.0f, 360.0f), kForward) * kUp;
    Vector2 start{direction.x * innerRadius, direction.y * innerRadius};
    Vector2 end{direction.x * outterRadius, direction.y * outterRadius};
    if (isReverse) std::swap(start, end);
    rect->SetAnchoredPosition(start);
    // A speed of 0 or less leaves it where it starts.
    const float seconds = Distance(start, end) / speed;
    // Speed and distance both at 0 give a value that is not a number, and a tiny speed can
    // overflow; neither may reach the tween. At speed 10, a path of 50 takes 5 seconds.
    if (!(speed > 0) || !std::isfinite(seconds)) return nullptr;
    return TweenAnchoredPosition(*rect, end, seconds);
}

void CustomEmitter::Describe(Class<CustomEmitter, Behaviour>& type) {
    type.Method("StartEmit", &CustomEmitter::StartEmit)
        .Method("PauseEmit", &CustomEmitter::PauseEmit)
        .Method("StopEmit", &CustomEmitter::StopEmit)
        .Field("emitType", &CustomEmitter::emitType, Stored)
        .Field("playOnAwake", &CustomEmitter::playOnAwake, Stored)
        .Field("duration", &CustomEmitter::duration, Stored)
        .Field("life", &CustomEmitter::life, Stored)
        .Field("generateSpeed", &CustomEmitter::generateSpeed, Stored)
        .Field("speed", &CustomEmitter::speed, Stored)
        .Field("isReverse", &CustomEmitter::isReverse, Stored)
        .Field("innerRadius", &CustomEmitter::innerRadius, Stored)
        .Field("outterRadius", &CustomEmitter::outterRadius, Stored)
        .Field("emitObjects", &CustomEmitter::emitObjects, Stored)
        .Field("onEmitGameObject", &CustomEmitter::onEmitGameObject);
}

const Described<CustomEmitter> kCustomEmitter("GameApp.Emitter.CustomEmitter");
const DescribedEnum<EmitType> kEmitType("GameApp.Emitter.EmitType", {{"UI", EmitType::UI}});

}  // namespace vorn
