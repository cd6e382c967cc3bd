/*
 * Runs the life of particle effects: their clock, facing, lifetime, size and dissolve.
 * ParticleController gathers systems and animators on waking, and its other methods work from
 * those lists; its Update steps the systems by hand while they run on unscaled time, then turns
 * the object. ParticleOptions measures the effect once and then counts game time towards a
 * callback and its own destruction. ParticleSizeScaler multiplies sizes by the ratio of the wanted
 * scale to the applied one, so PreScale must always tell what has been applied.
 */
#include "battle/particle_control.h"

#include "base/game_time.h"
#include "base/types/class.h"
#include "graphics/camera.h"
#include "particles/trail_renderer.h"

namespace vorn {
namespace {

// Systems that are switched off are included, so that one turned on later has been measured,
// stepped or scaled with the rest.
std::vector<Ref<ParticleSystem>> SystemsOf(const SceneObject& effect) {
    return effect.GetComponentsInChildren<ParticleSystem>(Include::Inactive);
}

// Along the ground: the height dropped.
Vector3 Across(Vector3 from, Vector3 to) {
    return Normalized(Vector3{to.x - from.x, 0, to.z - from.z});
}

// A zero direction has no rotation to look along, so the object then keeps the one it has.
void Face(Transform& transform, Vector3 forward) {
    if (forward != Vector3()) transform.SetRotation(Quaternion::LookRotation(forward));
}

// A template's scale of 0 is only not taken, but one below the range of numbers of full precision would be
// taken and could not be undone.
float Undoable(float scale) {
    // Refuses infinities, NaN and subnormal values such as 1e-40. A 0 passes here and is turned
    // down later by Takes.
    if (scale != 0 && !std::isnormal(scale)) throw Error("{} is not a scale that can be undone", scale);
    return scale;
}

}  // namespace

void ParticleController::AutoDestroy() {
    float longest = 0;
    for (const Ref<ParticleSystem>& system : psList) {
        if (!system) continue;
        if (system->main.loop) return;
        longest = std::max(longest, system->main.duration + system->main.startDelay.Constant());
    }
    GetSceneObject().Destroy(longest);
}

// Sets the speed rather than multiplying it, so a system that psList names twice comes out right.
void ParticleController::SetPlaySpeed(float speed) {
    for (const Ref<ParticleSystem>& system : psList) {
        if (system) system->main.simulationSpeed = speed;
    }
}

void ParticleController::SetUnscaleTime(bool unscaled) {
    // Compared before isUnscale is overwritten, because only the change from unscaled to scaled
    // needs Play: until then Update drove the systems through Simulate, and Play gives them back
    // to their own clock.
    if (isUnscale && !unscaled) {
        for (const Ref<ParticleSystem>& system : psList) {
            if (system) system->Play();
        }
    }
    isUnscale = unscaled;
    for (const Ref<Animator>& animator : animList) {
        if (animator)
            animator->SetUpdateMode(unscaled ? AnimatorUpdateMode::UnscaledTime : AnimatorUpdateMode::Normal);
    }
}

// Takes effect in the next Update, where it goes before keepInitRotaion.
void ParticleController::SetUpdateRotation(float angle, float distance, float lift) {
    eulerAngle = angle;
    radius = distance;
    height = lift;
    updateRotation = true;
}

void ParticleController::SetKeepInitRotation(bool keep) {
    keepInitRotaion = keep;
}

// The own system and animator stand first and again among the hierarchy's, as the designers' lists expect.
void ParticleController::Awake() {
    particleSystem = GetComponent<ParticleSystem>();
    psList.clear();
    if (particleSystem) psList.push_back(particleSystem);
    for (Ref<ParticleSystem>& system : SystemsOf(GetSceneObject())) psList.push_back(std::move(system));
    anim = GetComponent<Animator>();
    animList.clear();
    if (anim) animList.push_back(anim);
    for (Ref<Animator>& animator : GetSceneObject().GetComponentsInChildren<Animator>(Include::Inactive)) {
        animList.push_back(std::move(animator));
    }
}

void ParticleController::Start() {
    if (autoDestroy) AutoDestroy();
    // Taken whether or not the rotation is to be kept, so SetKeepInitRotation can be called at any
    // later time. Only the forward direction is remembered; a roll about it is not restored.
    initForward = GetTransform().Forward();
}

void ParticleController::Update() {
    if (isUnscale) {
        // Stepped has already listed the children where they are wanted, so Simulate is told not
        // to take them along, and not to restart.
        for (const Ref<ParticleSystem>& system : Stepped())
            system->Simulate(Time::UnscaledDeltaTime(), false, false);
    }
    if (updateRotation) {
        FaceCamera();
    } else if (keepInitRotaion) {
        Face(GetTransform(), initForward);
    }
}

// A system that the list names twice, or that lies below another one stepped with its children, would
// otherwise advance more than once a frame.
std::vector<Ref<ParticleSystem>> ParticleController::Stepped() const {
    // With psList {A, A, B}, where B lies below A, the result is {A, B}: the first sighting fixes
    // the place, and later ones are dropped. With withChildren set the hierarchy is searched anew
    // on each call, so systems attached after Awake are stepped as well.
    std::vector<Ref<ParticleSystem>> stepped;
    const auto add = [&](const Ref<ParticleSystem>& system) {
        if (system && std::ranges::find(stepped, system) == stepped.end()) stepped.push_back(system);
    };
    for (const Ref<ParticleSystem>& system : psList) {
        add(system);
        if (withChildren && system) {
            for (const Ref<ParticleSystem>& child : SystemsOf(system->GetSceneObject())) add(child);
        }
    }
    return stepped;
}

void ParticleController::FaceCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Transform& transform = GetTransform();
    const Vector3 eye = camera->GetTransform().Position();
    // Turned from the position it has before the move below. The height is dropped, so the effect
    // stays upright however high the camera stands.
    Face(transform, Across(transform.Position(), eye));
    const Ref<Transform> parent = transform.Parent();
    // Without a parent to circle, or with a radius of 0 or less, the effect only turns.
    if (!parent || radius <= 0) return;
    Vector3 side = Across(parent->Position(), eye);
    // Angles strictly between 170 and 190 choose the far side of the parent, and all others the
    // side towards the camera. With the parent at the origin, the eye at (0, 5, 10), radius 2 and
    // height 1, the effect stands at (0, 1, 2), or at (0, 1, -2) for an angle of 180.
    if (eulerAngle > 170 && eulerAngle < 190) side = -side;
    transform.SetPosition(parent->Position() + side * radius + Vector3{0, height, 0});
}

// Gives -1 for an effect that loops and 0 for one in which nothing emits. ParticleOptions destroys
// its object only for a length above 0, so both stay.
float ParticleOptions::LengthOf(const SceneObject& effect) {
    float length = 0;
    for (const Ref<ParticleSystem>& system : SystemsOf(effect)) {
        // Tested before the loop flag, so a looping system that emits nothing does not make the
        // effect endless.
        if (!system->emission.enabled) continue;
        const MainModule& main = system->main;
        if (main.loop) return -1;
        const float lifetime = main.startLifetime.Constant();
        // Without a steady rate, the duration does not count. With a delay of 0.5, a duration of 2
        // and a lifetime of 1, a steady emitter lasts 2.5 and one with rate 0 lasts 1.5.
        const float lasting =
            system->emission.rateOverTime.Constant() <= 0 ? lifetime : std::max(main.duration, lifetime);
        length = std::max(length, main.startDelay.Constant() + lasting);
    }
    return length;
}

void ParticleOptions::Start() {
    durationTime = LengthOf(GetSceneObject());
}

void ParticleOptions::Update() {
    runTime += Time::DeltaTime();
    if (completedTime > 0 && runTime >= completedTime && luaFunction && !luaCallFlag) {
        // Set before the call, so a callback that fails or leads back here is not called a second
        // time.
        luaCallFlag = true;
        luaFunction->Call();
    }
    // Comes after the callback, so when both fall due in one frame the callback still runs first.
    // A completedTime that lies beyond durationTime is not reached.
    if (durationTime > 0 && runTime >= durationTime) GetSceneObject().Destroy();
}

void ParticleSizeScaler::ChangeScaleImmediate(float scale) {
    // Equality is tested first, so asking for the present scale logs no warning. A refused scale
    // leaves NeedScale untouched.
    if (scale == PreScale || !Takes(scale)) return;
    NeedScale = scale;
    Rescale();
}

// Applies a stored NeedScale that differs from PreScale. Rescale makes the two equal, so enabling
// the object again does not scale it twice.
void ParticleSizeScaler::OnEnable() {
    if (NeedScale != PreScale && Takes(NeedScale)) Rescale();
}

// A scale of 0 could never be undone, and one without a finite ratio to the present scale would leave every
// size and speed of the effect infinite or not a number. Nor could a ratio be undone whose reverse is not a
// finite number, or one so small that it has lost its precision.
bool ParticleSizeScaler::Takes(float scale) const {
    // Going from 0.5 to 2 gives a ratio of 4 and a reverse of 0.25, both fine. A PreScale of 0
    // gives an infinite ratio and is refused.
    const float ratio = scale / PreScale;
    if (std::isnormal(scale) && std::isnormal(ratio) && std::isnormal(1 / ratio)) return true;
    Log::Warning("{}: the scale {} from {} is not taken", GetSceneObject().Name(), scale, PreScale);
    return false;
}

void ParticleSizeScaler::Rescale() {
    // Relative to what is already applied: from 1 to 2 the factor is 2, then from 2 to 3 it is
    // 1.5, which makes 3 in all.
    const float factor = NeedScale / PreScale;
    const auto scaled = [&](MinMaxCurve& curve) { curve.SetConstant(curve.Constant() * factor); };
    // The systems are searched afresh, which yields each one once; a list with duplicates would
    // multiply a system's values twice.
    for (const Ref<ParticleSystem>& system : SystemsOf(GetSceneObject())) {
        system->Stop(true);
        MainModule& main = system->main;
        // In this mode the transform's scale reaches only the shape, so sizes and speeds have to
        // be multiplied here.
        main.scalingMode = ScalingMode::Shape;
        main.SetStartSizeMultiplier(main.StartSizeMultiplier() * factor);
        main.SetStartSpeedMultiplier(main.StartSpeedMultiplier() * factor);
        for (MinMaxCurve* axis : {&system->velocityOverLifetime.x, &system->velocityOverLifetime.y,
                                  &system->velocityOverLifetime.z, &system->forceOverLifetime.x,
                                  &system->forceOverLifetime.y, &system->forceOverLifetime.z}) {
            scaled(*axis);
        }
        system->Play(true);
        system->shape.scale *= factor;
    }
    for (const Ref<TrailRenderer>& trail :
         GetSceneObject().GetComponentsInChildren<TrailRenderer>(Include::Inactive)) {
        // Both ends take the same factor, so the trail keeps its taper.
        trail->startWidth *= factor;
        trail->endWidth *= factor;
    }
    // Recorded only after everything has been multiplied; left at the old value, the next change
    // would apply this factor again.
    PreScale = NeedScale;
}

void DeathParticleController::Start() {
    if (!ps) return;
    ps->main.duration = 10;
    ps->Play();
    // Multiplies the rate the system came with, so 5 a second becomes 50.
    ps->emission.rateOverTime.SetConstant(ps->emission.rateOverTime.Constant() * 10);
}

// The material is shared on purpose: every renderer of the effect dissolves together.
void DistDissolveVFX::Awake() {
    // Only the first child's hierarchy is searched for a renderer. Without a child, a renderer or
    // a material, the fields stay empty and Feed does nothing.
    const Ref<Transform> first = GetTransform().ChildCount() > 0 ? &GetTransform().GetChild(0) : nullptr;
    renderer = first ? first->GetSceneObject().GetComponentInChildren<Renderer>(Include::Inactive) : nullptr;
    material = renderer ? renderer->SharedMaterial() : nullptr;
    matName = material ? material->Name() : std::string();
    Feed();
}

void DistDissolveVFX::Feed() {
    if (!material) return;
    material->SetFloat("_NoiseScale", noiseScale);
    // The shader is given the square, so a distanceSqrt of 3 arrives as 9.
    material->SetFloat("_Distance", distanceSqrt * distanceSqrt);
    material->SetVector("_Position", {position.x, position.y, position.z, 0});
}

void ParticleController::Describe(Class<ParticleController, Behaviour>& type) {
    type.Method("AutoDestroy", &ParticleController::AutoDestroy)
        .Method("SetPlaySpeed", &ParticleController::SetPlaySpeed, Names("speed"))
        .Method("SetUnscaleTime", &ParticleController::SetUnscaleTime, Names("isUnscale"))
        .Method("SetUpdateRotation", &ParticleController::SetUpdateRotation,
                Names("eulerAngle", "radius", "height"))
        .Method("SetKeepInitRotation", &ParticleController::SetKeepInitRotation, Names("keepInitRotaion"))
        .Field("autoDestroy", &ParticleController::autoDestroy, Stored)
        .Field("isUnscale", &ParticleController::isUnscale, Stored)
        .Stored("withChildren", &ParticleController::withChildren)
        .Stored("updateRotation", &ParticleController::updateRotation)
        .Stored("eulerAngle", &ParticleController::eulerAngle)
        .Stored("radius", &ParticleController::radius)
        .Stored("height", &ParticleController::height)
        .Stored("keepInitRotaion", &ParticleController::keepInitRotaion);
}

void ParticleOptions::Describe(Class<ParticleOptions, Behaviour>& type) {
    type.Method("SetCompletedCallback", &ParticleOptions::SetCompletedCallback, Names("luafunc"))
        .Field("completedTime", &ParticleOptions::completedTime, Stored);
}

// The stored scales go through Undoable when they are set, so an unusable number is refused there
// and not first when the effect is scaled.
void ParticleSizeScaler::Describe(Class<ParticleSizeScaler, Behaviour>& type) {
    type.Message("ChangeScaleImmediate", &ParticleSizeScaler::ChangeScaleImmediate)
        .Stored(
            "NeedScale", [](const ParticleSizeScaler& self) { return self.NeedScale; },
            [](ParticleSizeScaler& self, float scale) { self.NeedScale = Undoable(scale); })
        .Stored(
            "PreScale", [](const ParticleSizeScaler& self) { return self.PreScale; },
            [](ParticleSizeScaler& self, float scale) { self.PreScale = Undoable(scale); });
}

void ParticleScaler::Describe(Class<ParticleScaler, Behaviour>& type) {
    type.Stored("particleScale", &ParticleScaler::particleScale)
        .Stored("alsoScaleGameobject", &ParticleScaler::alsoScaleGameobject);
}

void DeathParticleController::Describe(Class<DeathParticleController, Behaviour>& type) {
    type.Stored("ps", &DeathParticleController::ps).Stored("curve", &DeathParticleController::curve);
}

void DistDissolveVFX::Describe(Class<DistDissolveVFX, Behaviour>& type) {
    type.Stored("noiseScale", &DistDissolveVFX::noiseScale)
        .Stored("distance", &DistDissolveVFX::distance)
        .Stored("distanceSqrt", &DistDissolveVFX::distanceSqrt)
        .Stored("position", &DistDissolveVFX::position)
        .Stored("dissolveCenter", &DistDissolveVFX::dissolveCenter);
}

// Registered under a qualified name, unlike the types below; the string, not the C++ name, is what
// identifies the type.
const Described<ParticleController> kParticleController("Tamsel.Battle.ParticleController");
const Described<ParticleOptions> kParticleOptions("ParticleOptions");
const Described<ParticleSizeScaler> kParticleSizeScaler("ParticleSizeScaler");
const Described<ParticleScaler> kParticleScaler("ParticleScaler");
const Described<Partucke> kPartucke("Partucke");
const Described<DeathParticleController> kDeathParticleController("DeathParticleController");
const Described<DistDissolveVFX> kDistDissolveVFX("DistDissolveVFX");

}  // namespace vorn
