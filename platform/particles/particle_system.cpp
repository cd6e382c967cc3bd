/*
 * Simulates particle systems on the processor. Enabled systems sit in one shared list, which
 * AdvanceAll walks from the frame loop; Simulate advances a system by hand instead. Both go
 * through Advance, which first fixes the matrices and gravity in `m_forces`, then steps the living
 * particles, then emits new ones. Step, Spawn and InSimulation rely on `m_forces`, so they must
 * run inside an advance. Particles, colours and start colours lie in three parallel arrays that
 * must keep the same length and order.
 */
#include "particles/particle_system.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/profiler_markers.h"
#include "particles/particle_system_renderer.h"
#include "scene/frame_loop.h"
#include "scene/scene_object.h"

namespace vorn {
namespace {

const ProfilerMarker kUpdateMarker("ParticleSystem.Update");

// A cycle shorter than this would emit its bursts without end.
constexpr float kShortestCycle = 0.05f;
// Also keeps the division by the interval in EmitWithin away from zero.
constexpr float kShortestRepeat = 0.0001f;
// However many a system asks for, so that no setting can take all the memory.
constexpr int kMostParticles = 200'000;
// Whole cycles further back than this are passed over when a system is advanced by a long time at once: what
// they emitted would have died.
constexpr float kLongestKept = 1000;

// OnEnable adds a system and OnDisable takes it out, so AdvanceAll meets only enabled ones.
struct Running {
    std::vector<Ref<ParticleSystem>> systems;
};

// One seed blends all three axes, so between two constant vectors a particle gets a point on the
// straight line joining them, not any point of the box they span.
template <LifetimeVectorKind Kind>
Vector3 At(const LifetimeVectorModule<Kind>& module, float life, float seed) {
    return {module.x.Evaluate(life, seed), module.y.Evaluate(life, seed), module.z.Evaluate(life, seed)};
}

// Zero passes: Simulate(0) can still restart and pause a system. NaN and infinity are refused, as
// they would spoil every age and position.
void CheckTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) throw Error("{} is not a time to advance by", seconds);
}

}  // namespace

// Inactive children are visited too, so an action that should not touch them has to check for
// itself, as Play and Simulate do.
template <class Act>
void ParticleSystem::ForFamily(bool withChildren, Act act) {
    if (!withChildren) return act(*this);
    for (const Ref<ParticleSystem>& system :
         GetSceneObject().GetComponentsInChildren<ParticleSystem>(Include::Inactive)) {
        act(*system);
    }
}

// A paused system goes on from where it was, while a stopped one begins a new cycle. Particles
// left over from before a stop are not cleared.
void ParticleSystem::Play(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) {
        if (!system.IsActiveAndEnabled() || system.m_state == State::Playing) return;
        if (system.m_state == State::Stopped) system.Restart();
        system.m_state = State::Playing;
    });
}

// Without clearing, the particles already born live out their lives, since AdvanceAll goes on
// advancing a stopped system until it is empty.
void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForFamily(withChildren, [&](ParticleSystem& system) {
        system.m_state = State::Stopped;
        system.m_emitting = false;
        // False, because ForFamily already visits the children.
        if (behavior == StopBehavior::StopEmittingAndClear) system.Clear(false);
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) { system.Keep(0); });
}

// The time is checked before any system is touched. It is taken as the system's own seconds, so
// `simulationSpeed` does not apply here.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    CheckTime(seconds);
    ForFamily(withChildren, [&](ParticleSystem& system) {
        if (!system.IsActiveAndEnabled()) return;
        if (restart || system.m_state == State::Stopped) {
            system.Clear(false);
            system.Restart();
        }
        // Paused, so that the frame loop does not move it on from the moment asked for. Advance
        // turns only a playing system to stopped, so this state outlasts the end of the cycle.
        system.m_state = State::Paused;
        system.Advance(seconds);
    });
}

// A system that emits counts as alive even with no particles, for example during its start delay.
bool ParticleSystem::IsAlive(bool withChildren) const {
    const auto alive = [](const ParticleSystem& system) {
        return system.m_emitting || !system.m_particles.empty();
    };
    if (!withChildren) return alive(*this);
    return std::ranges::any_of(GetSceneObject().GetComponentsInChildren<ParticleSystem>(Include::Inactive),
                               [&](const Ref<ParticleSystem>& system) { return alive(*system); });
}

Matrix4x4 ParticleSystem::SimulationToWorld() const {
    return main.simulationSpace == SimulationSpace::Local ? ObjectMatrix() : Matrix4x4();
}

// A particle's size is a single number, so an uneven scale counts by its largest axis: (1, -3, 2)
// gives 3.
float ParticleSystem::SizeScale() const {
    switch (main.scalingMode) {
        case ScalingMode::Hierarchy: return MaxComponent(Abs(GetTransform().WorldScale()));
        case ScalingMode::Local: return MaxComponent(Abs(GetTransform().LocalScale()));
        case ScalingMode::Shape: return 1;
    }
    return 1;
}

// Local takes the world position and rotation but leaves out the parents' scale. Shape leaves out
// all scale here; Spawn applies it to the birth point instead.
Matrix4x4 ParticleSystem::ObjectMatrix() const {
    const Transform& transform = GetTransform();
    switch (main.scalingMode) {
        case ScalingMode::Hierarchy: return transform.LocalToWorld();
        case ScalingMode::Local:
            return Matrix4x4::TRS(transform.Position(), transform.Rotation(), transform.LocalScale());
        case ScalingMode::Shape: return Matrix4x4::TRS(transform.Position(), transform.Rotation(), {1, 1, 1});
    }
    return transform.LocalToWorld();
}

void ParticleSystem::OnEnable() {
    Global<Running>().systems.push_back(this);
    // Seeded before Play, because Restart already draws the start delay. The same id gives the
    // same sequence each time the system is enabled.
    m_random.seed(static_cast<unsigned>(InstanceId()));
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    std::erase(Global<Running>().systems, this);
    Stop(false, StopBehavior::StopEmittingAndClear);
}

// Resets the cycle but not the particles; a caller that wants them gone clears them first. A
// negative delay counts as none.
void ParticleSystem::Restart() {
    m_time = 0;
    m_delay = std::max(main.startDelay.Evaluate(0, Random01()), 0.0f);
    m_carry = 0;
    m_burstsFired.assign(emission.bursts.size(), 0);
    m_emitting = true;
}

void ParticleSystem::Advance(float seconds) {
    // Written this way round so that NaN returns as well.
    if (!(seconds > 0)) return;
    const bool local = main.simulationSpace == SimulationSpace::Local;
    m_forces.toWorld = ObjectMatrix();
    m_forces.fromWorld = local ? m_forces.toWorld.Inverse() : Matrix4x4();
    // Must follow the two matrices, since InSimulation reads them to turn gravity into the
    // system's space.
    m_forces.gravity = InSimulation(kGravity * main.gravityModifier, SimulationSpace::World);

    // Before emission, because Spawn ages each new particle by itself; the other order would age
    // the newborn twice.
    StepAll(seconds);
    if (m_emitting) EmitOver(seconds);
    if (m_state == State::Playing && !m_emitting && m_particles.empty()) m_state = State::Stopped;
}

// The living close up over the dead in the same pass. A large system outgrows the cache, so the colours are
// read only while they change with age.
void ParticleSystem::StepAll(float seconds) {
    // True for one more pass after the module is switched off, so that the colours return to the
    // start colours.
    const bool tint = colorOverLifetime.enabled || m_tinted;
    m_tinted = colorOverLifetime.enabled;
    std::size_t kept = 0;
    for (std::size_t index = 0; index < m_particles.size(); ++index) {
        if (!Step(m_particles[index], seconds)) continue;
        if (tint) m_colors[index] = ColorOf(m_particles[index], m_startColors[index]);
        // `kept` never passes `index`, so no unread particle is overwritten. If the second of four
        // dies, the third and fourth move down one place and `kept` ends at 3.
        if (kept < index) {
            m_particles[kept] = m_particles[index];
            m_colors[kept] = m_colors[index];
            m_startColors[kept] = m_startColors[index];
        }
        ++kept;
    }
    Keep(kept);
}

// Returns false once the age reaches the lifetime; the particle is then only partly updated and
// the caller must drop it.
bool ParticleSystem::Step(Particle& particle, float seconds) const {
    particle.age += seconds;
    if (particle.age >= particle.lifetime) return false;
    const float life = particle.age / particle.lifetime;
    // From rest under 9.81, one step of 1 second falls 4.905, and two of half a second fall
    // 1.22625 and 3.67875, the same in all.
    const Vector3 before = particle.velocity;
    particle.velocity += m_forces.gravity * seconds;
    if (forceOverLifetime.enabled) {
        particle.velocity +=
            InSimulation(At(forceOverLifetime, life, particle.seed), forceOverLifetime.space) * seconds;
    }
    // The mean of the velocities at both ends of the step, so that a long step falls as far as short ones.
    Vector3 velocity = (before + particle.velocity) / 2;
    // Added to this step's movement but not to the particle's own velocity, where it would build
    // up from step to step.
    if (velocityOverLifetime.enabled) {
        velocity += InSimulation(At(velocityOverLifetime, life, particle.seed), velocityOverLifetime.space);
    }
    particle.position += velocity * seconds;
    // Starts again from the birth size, so the factor does not compound.
    particle.size = particle.startSize;
    if (sizeOverLifetime.enabled) particle.size *= sizeOverLifetime.size.Evaluate(life, particle.seed);
    return true;
}

Color ParticleSystem::ColorOf(const Particle& particle, Color startColor) const {
    if (!colorOverLifetime.enabled) return startColor;
    return startColor * colorOverLifetime.color.Evaluate(particle.age / particle.lifetime);
}

// The way to shorten the three arrays together.
void ParticleSystem::Keep(std::size_t count) {
    m_particles.resize(count);
    m_colors.resize(count);
    m_startColors.resize(count);
}

// Turns directions, not points, between the object's space and the world's.
Vector3 ParticleSystem::InSimulation(Vector3 vector, SimulationSpace space) const {
    if (space == main.simulationSpace) return vector;
    return space == SimulationSpace::World ? m_forces.fromWorld.MultiplyVector(vector)
                                           : m_forces.toWorld.MultiplyVector(vector);
}

// The start delay passes first; then the cycle runs, and begins again if it loops.
void ParticleSystem::EmitOver(float seconds) {
    // A step can end the delay partway: 0.5 seconds against a delay of 0.2 leaves 0.3 for the
    // cycle.
    if (m_delay > 0) {
        const float wait = std::min(seconds, m_delay);
        m_delay -= wait;
        seconds -= wait;
    }
    const float duration = std::max(main.duration, kShortestCycle);
    // The remainder is exact: whole cycles taken away by multiplying would leave far more than one over when
    // the time is large.
    if (main.loop && seconds > kLongestKept + 2 * duration) {
        // With a cycle of 5, 2003 seconds become 1000 + 3. What is dropped is 1000 seconds, a
        // whole number of cycles, so the cycle ends at the same point.
        seconds = kLongestKept + std::fmod(seconds - kLongestKept, duration);
    }
    while (seconds > 0 && m_emitting) {
        const float step = std::min(seconds, duration - m_time);
        // Taken off first, so that EmitWithin is given the time left after this slice. With a
        // cycle of 5 at time 4, an advance of 3 emits over 4 to 5 with 2 left, then over 0 to 2
        // with none.
        seconds -= step;
        EmitWithin(m_time, m_time + step, seconds);
        m_time += step;
        if (m_time < duration) continue;
        if (main.loop) {
            m_time = 0;
            // Each cycle fires its bursts afresh.
            m_burstsFired.assign(emission.bursts.size(), 0);
        } else {
            m_time = duration;
            m_emitting = false;
        }
    }
}

// Particles born at a point of [from, to) have aged from then to the end of the advance, `after` later.
void ParticleSystem::EmitWithin(float from, float to, float after) {
    if (!emission.enabled) return;
    const float duration = std::max(main.duration, kShortestCycle);
    const auto bornAt = [&](float birth) { Spawn(birth / duration, to - birth + after); };

    // The fraction of a particle carries over: at 10 a second and steps of 0.016, each adds 0.16,
    // so the seventh brings 1.12, emits one and leaves 0.12.
    m_carry += std::max(emission.rateOverTime.Evaluate(from / duration, Random01()), 0.0f) * (to - from);
    // A rate that fills whole particles does so in spite of rounding.
    const float whole = std::floor(m_carry + 1e-4f);
    m_carry = std::isfinite(m_carry) ? m_carry - whole : 0;
    // Limited before the cast, as a huge rate would not fit an int. Particles without room are
    // dropped, not owed, since the carry has already given them up.
    const int count = static_cast<int>(std::min(whole, static_cast<float>(Room())));
    // Births fall in the middle of equal parts of the slice: two over 0 to 1 are born at 0.25 and
    // 0.75.
    for (int index = 0; index < count; ++index)
        bornAt(from + (to - from) * (static_cast<float>(index) + 0.5f) / count);

    // Follows bursts added or removed during the cycle; added ones start with no fires.
    m_burstsFired.resize(emission.bursts.size());
    for (std::size_t index = 0; index < emission.bursts.size(); ++index) {
        const Burst& burst = emission.bursts[index];
        int& fired = m_burstsFired[index];
        // The burst's fires before `to` are those numbered below `until`; it looks at no more of them than it
        // could emit, however short its interval.
        const double interval = std::max(burst.repeatInterval, kShortestRepeat);
        // From time 0 at an interval of 0.5, a slice ending at 1.2 gives 3 fires, at 0, 0.5 and 1.
        // One ending at exactly 1 gives 2 and leaves the third to the next slice.
        double due = std::ceil((to - burst.time) / interval);
        // The cap keeps the number within an int; a burst still to come gives 0.
        due = due > 0 ? std::min(due, 1e9) : 0;
        const int until =
            burst.cycleCount > 0 ? std::min(burst.cycleCount, static_cast<int>(due)) : static_cast<int>(due);
        for (int fire = fired; fire < until && fire - fired < kMostParticles; ++fire) {
            if (Random01() > burst.probability) continue;
            const float at = burst.time + static_cast<float>(fire * interval);
            const int count = std::min(burst.count, Room());
            // A fire due before this slice, as when a burst is added late in the cycle, is born at
            // the slice's start.
            for (int particle = 0; particle < count; ++particle) bornAt(std::max(at, from));
        }
        // Fires that failed their chance or were passed over count as done. The maximum keeps the
        // number from falling when the burst's settings change, which would repeat fires.
        fired = std::max(fired, until);
    }
}

// Zero rather than negative when `maxParticles` is lowered below the present count.
int ParticleSystem::Room() const {
    return std::max(std::min(main.maxParticles, kMostParticles) - ParticleCount(), 0);
}

void ParticleSystem::Spawn(float cycle, float age) {
    if (Room() == 0) return;
    Vector3 point, direction = kForward;
    if (shape.enabled) {
        const float turn = 2 * kPi * Random01();
        switch (shape.shapeType) {
            case ShapeType::Cone: {
                // The root spreads births evenly over the disc: a draw of 0.25 gives half the
                // radius, which encloses a quarter of the area. The tilt grows with it, from none
                // at the centre to the full angle at the rim.
                const float out = std::sqrt(Random01());
                const float tilt = shape.angle * kRadiansPerDegree * out;
                point = Vector3{std::cos(turn), std::sin(turn), 0} * shape.radius * out;
                direction = {std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn),
                             std::cos(tilt)};
                break;
            }
            case ShapeType::Sphere: {
                // An even draw of height spreads directions evenly over a sphere. The cube root
                // below does the same for depth: 0.125 gives half the radius, which holds an
                // eighth of the volume.
                const float up = 2 * Random01() - 1, across = std::sqrt(1 - up * up);
                direction = {across * std::cos(turn), across * std::sin(turn), up};
                point = direction * shape.radius * std::cbrt(Random01());
                break;
            }
            case ShapeType::Box: point = {Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f}; break;
        }
        const Matrix4x4 placed =
            Matrix4x4::TRS(shape.position, Quaternion::Euler(shape.rotation), shape.scale);
        point = placed.MultiplyPoint(point);
        // Normalised again, so that the scale bends the direction without changing the speed.
        direction = Normalized(placed.MultiplyVector(direction));
    }
    if (main.scalingMode == ScalingMode::Shape) point *= GetTransform().WorldScale();
    // Fixed in the world at birth, so the particle does not follow the object afterwards.
    if (main.simulationSpace == SimulationSpace::World) {
        point = m_forces.toWorld.MultiplyPoint(point);
        direction = Normalized(m_forces.toWorld.MultiplyVector(direction));
    }

    Particle& particle = m_particles.emplace_back();
    // Kept for life, so the particle holds the same place between two bounds at each step; the
    // start values below use draws of their own.
    particle.seed = Random01();
    particle.position = point;
    particle.velocity = direction * main.startSpeed.Evaluate(cycle, Random01());
    // Kept above zero because ages are divided by it.
    particle.lifetime = std::max(main.startLifetime.Evaluate(cycle, Random01()), 1e-4f);
    particle.startSize = particle.size = main.startSize.Evaluate(cycle, Random01());
    particle.rotation = main.startRotation.Evaluate(cycle, Random01()) * kRadiansPerDegree;
    // It was born that long ago, so it has come as far as it would have.
    particle.age = 0;
    // One that would already have died is taken back before its colours are added, which keeps the
    // three arrays level.
    if (!Step(particle, age)) {
        m_particles.pop_back();
        return;
    }
    m_colors.push_back(ColorOf(particle, main.startColor));
    m_startColors.push_back(main.startColor);
}

void ParticleSystem::AdvanceAll() {
    const auto measured = kUpdateMarker.Measure();
    for (const Ref<ParticleSystem>& system : Global<Running>().systems) {
        if (system->m_state == State::Paused) continue;
        if (system->m_state == State::Stopped && system->m_particles.empty()) continue;
        // Here the frame's time becomes the system's own.
        system->Advance(Time::DeltaTime() * system->main.simulationSpeed);
    }
}

void ParticleSystem::Describe(Class<ParticleSystem, Behaviour>& type) {
    type.Requires<ParticleSystemRenderer>()
        .Method("Play", &ParticleSystem::Play, Names("withChildren"), Defaults(true))
        .Method("Stop", &ParticleSystem::Stop, Names("withChildren", "behavior"),
                Defaults(true, StopBehavior::StopEmitting))
        .Method("Clear", &ParticleSystem::Clear, Names("withChildren"), Defaults(true))
        .Method("Simulate", &ParticleSystem::Simulate, Names("seconds", "withChildren", "restart"),
                Defaults(true, true))
        .Method("IsAlive", &ParticleSystem::IsAlive, Names("withChildren"), Defaults(true))
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("isStopped", &ParticleSystem::IsStopped)
        .Property("isPaused", &ParticleSystem::IsPaused)
        .Property("isEmitting", &ParticleSystem::IsEmitting)
        .Property("particleCount", &ParticleSystem::ParticleCount)
        .Property("time", &ParticleSystem::Time)
        .Field("main", &ParticleSystem::main, Stored)
        .Field("emission", &ParticleSystem::emission, Stored)
        .Field("shape", &ParticleSystem::shape, Stored)
        .Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime, Stored)
        .Field("forceOverLifetime", &ParticleSystem::forceOverLifetime, Stored)
        .Stored("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Stored("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
}

const Described<ParticleSystem> kParticleSystem("Engine.ParticleSystem");
const DescribedEnum<StopBehavior> kStopBehavior("Engine.Particles.StopBehavior",
                                                {{"StopEmittingAndClear", StopBehavior::StopEmittingAndClear},
                                                 {"StopEmitting", StopBehavior::StopEmitting}});

// Subscribes AdvanceAll to the frame loop while globals are initialised; the constant only gives
// that expression a place to run.
const bool kHooked = (FrameLoop::At(Slot::Particles) += &ParticleSystem::AdvanceAll, true);

}  // namespace vorn
