/*
 * Checks that the cost of a simulation step grows no faster than about in line with the number of
 * particles, and that a step allocates nothing. Both systems are filled before the timing starts.
 */
#include "bench.h"
#include "particles/particle_system.h"
#include "support/test_world.h"

namespace vorn {
namespace {

// A system holding that many particles, which neither die nor are born while it is timed.
Ref<ParticleSystem> Filled(int count) {
    const Ref<SceneObject> object = SceneObject::Create("effect");
    // Kept inactive until its settings are complete, so that it's never active with the defaults.
    object->SetActive(false);
    const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.maxParticles = count;
    system->main.startLifetime = 1e6f;
    system->main.gravityModifier = 1;
    system->main.loop = false;
    system->emission.rateOverTime = 0;
    system->emission.bursts = {{.count = count}};
    system->shape.shapeType = ShapeType::Sphere;
    system->sizeOverLifetime.enabled = true;
    object->SetActive(true);
    system->Simulate(0.01f);
    return system;
}

const Suite kSimulation("particles/simulation", [] {
    const TestWorld world;
    const Ref<ParticleSystem> few = Filled(10'000), many = Filled(100'000);
    const auto step = [](const Ref<ParticleSystem>& system) {
        return [system] { system->Simulate(1.0f / 30, false, false); };
    };
    // Ten times the particles may cost eleven times as much: linear growth with a tenth to spare.
    Report("simulating 100,000 particles, to 10,000", RatioOfPairs(step(many), step(few)), 11);
    Report("allocations in a step of 100,000", AllocationsOf(step(many)), 0);
});

}  // namespace
}  // namespace vorn
