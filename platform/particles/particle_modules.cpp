/*
 * Describes the particle settings to the type system: each record lists its fields under the names
 * that scripts and stored data use, and the constants at the end tie each type to its full name.
 * The records hold values and check nothing when set, so limits are applied where ParticleSystem
 * reads them. The one piece of behaviour here is the scaling of a three-axis module.
 */
#include "particles/particle_modules.h"

namespace vorn {

// Goes through pointers so that the module's own curves change, not copies of them. All three axes
// take the same factor, so the direction is kept and only the strength changes.
template <LifetimeVectorKind Kind>
void LifetimeVectorModule<Kind>::Scale(float factor) {
    for (MinMaxCurve* axis : {&x, &y, &z}) axis->Scale(factor);
}

// The template's bodies are in this file, so other files can link to them only through these
// instantiations. They cover the members defined above this point; a new member that other files
// call needs its body above them as well.
template struct LifetimeVectorModule<LifetimeVectorKind::Velocity>;
template struct LifetimeVectorModule<LifetimeVectorKind::Force>;

// The multiplier properties are not marked Stored, because they hold nothing of their own: each
// reads and writes the curve listed just before it. With the default speed of 5,
// `startSpeedMultiplier` reads 5, and setting it to 10 makes the constant 10.
void MainModule::Describe(Class<MainModule>& type) {
    type.Field("duration", &MainModule::duration, Stored)
        .Field("loop", &MainModule::loop, Stored)
        .Field("startDelay", &MainModule::startDelay, Stored)
        .Field("startLifetime", &MainModule::startLifetime, Stored)
        .Property("startLifetimeMultiplier", &MainModule::StartLifetimeMultiplier,
                  &MainModule::SetStartLifetimeMultiplier)
        .Field("startSpeed", &MainModule::startSpeed, Stored)
        .Property("startSpeedMultiplier", &MainModule::StartSpeedMultiplier,
                  &MainModule::SetStartSpeedMultiplier)
        .Field("startSize", &MainModule::startSize, Stored)
        .Property("startSizeMultiplier", &MainModule::StartSizeMultiplier,
                  &MainModule::SetStartSizeMultiplier)
        .Field("startRotation", &MainModule::startRotation, Stored)
        .Field("startColor", &MainModule::startColor, Stored)
        .Field("gravityModifier", &MainModule::gravityModifier, Stored)
        .Field("simulationSpace", &MainModule::simulationSpace, Stored)
        .Field("simulationSpeed", &MainModule::simulationSpeed, Stored)
        .Field("scalingMode", &MainModule::scalingMode, Stored)
        .Field("playOnAwake", &MainModule::playOnAwake, Stored)
        .Field("maxParticles", &MainModule::maxParticles, Stored);
}

// Odd values are accepted here and dealt with in ParticleSystem::EmitWithin, which raises an
// interval that is too short and treats a `cycleCount` of 0 or less as no limit.
void Burst::Describe(Class<Burst>& type) {
    type.Field("time", &Burst::time, Stored)
        .Field("count", &Burst::count, Stored)
        .Field("cycleCount", &Burst::cycleCount, Stored)
        .Field("repeatInterval", &Burst::repeatInterval, Stored)
        .Field("probability", &Burst::probability, Stored);
}

void EmissionModule::Describe(Class<EmissionModule>& type) {
    type.Field("enabled", &EmissionModule::enabled, Stored)
        .Field("rateOverTime", &EmissionModule::rateOverTime, Stored)
        .Property("rateOverTimeMultiplier", &EmissionModule::RateOverTimeMultiplier,
                  &EmissionModule::SetRateOverTimeMultiplier)
        .Stored("bursts", &EmissionModule::bursts);
}

// Not every field matters to every shape: `angle` is read for the cone alone and `radius` for the
// cone and the sphere, while position, rotation and scale place all three. The rotation is in
// Euler angles.
void ShapeModule::Describe(Class<ShapeModule>& type) {
    type.Field("enabled", &ShapeModule::enabled, Stored)
        .Field("shapeType", &ShapeModule::shapeType, Stored)
        .Field("angle", &ShapeModule::angle, Stored)
        .Field("radius", &ShapeModule::radius, Stored)
        .Field("position", &ShapeModule::position, Stored)
        .Field("rotation", &ShapeModule::rotation, Stored)
        .Field("scale", &ShapeModule::scale, Stored);
}

// One body serves both kinds. They have the same fields but are distinct types, which lets each be
// described under its own name.
template <LifetimeVectorKind Kind>
void LifetimeVectorModule<Kind>::Describe(Class<LifetimeVectorModule>& type) {
    type.Field("enabled", &LifetimeVectorModule::enabled, Stored)
        .Field("x", &LifetimeVectorModule::x, Stored)
        .Field("y", &LifetimeVectorModule::y, Stored)
        .Field("z", &LifetimeVectorModule::z, Stored)
        .Field("space", &LifetimeVectorModule::space, Stored);
}

// The gradient is read at age divided by lifetime, so its span is a particle's whole life, however
// long that is.
void ColorOverLifetimeModule::Describe(Class<ColorOverLifetimeModule>& type) {
    type.Field("enabled", &ColorOverLifetimeModule::enabled, Stored)
        .Field("color", &ColorOverLifetimeModule::color, Stored);
}

void SizeOverLifetimeModule::Describe(Class<SizeOverLifetimeModule>& type) {
    type.Field("enabled", &SizeOverLifetimeModule::enabled, Stored)
        .Field("size", &SizeOverLifetimeModule::size, Stored);
}

// Each enumerator is paired with its name by hand, so reordering the enum does not change the
// names; a new enumerator needs an entry here to have one.
const DescribedEnum<SimulationSpace> kSimulationSpace("Engine.Particles.SimulationSpace",
                                                      {{"Local", SimulationSpace::Local},
                                                       {"World", SimulationSpace::World}});
const DescribedEnum<ScalingMode> kScalingMode("Engine.Particles.ScalingMode",
                                              {{"Hierarchy", ScalingMode::Hierarchy},
                                               {"Local", ScalingMode::Local},
                                               {"Shape", ScalingMode::Shape}});
const DescribedEnum<ShapeType> kShapeType("Engine.Particles.ShapeType", {{"Cone", ShapeType::Cone},
                                                                         {"Sphere", ShapeType::Sphere},
                                                                         {"Box", ShapeType::Box}});
const Described<MainModule> kMainModule("Engine.Particles.MainModule");
const Described<Burst> kBurst("Engine.Particles.Burst");
const Described<EmissionModule> kEmissionModule("Engine.Particles.EmissionModule");
const Described<ShapeModule> kShapeModule("Engine.Particles.ShapeModule");
const Described<VelocityOverLifetimeModule> kVelocityOverLifetimeModule(
    "Engine.Particles.VelocityOverLifetimeModule");
const Described<ForceOverLifetimeModule> kForceOverLifetimeModule("Engine.Particles.ForceOverLifetimeModule");
const Described<ColorOverLifetimeModule> kColorOverLifetimeModule("Engine.Particles.ColorOverLifetimeModule");
const Described<SizeOverLifetimeModule> kSizeOverLifetimeModule("Engine.Particles.SizeOverLifetimeModule");

}  // namespace vorn
