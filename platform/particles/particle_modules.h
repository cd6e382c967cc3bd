// The settings of a particle system, one record for each of its parts. Templates fill them, and a script
// reads one, changes it and gives it back: `local main = system.main; main.duration = 2; system.main = main`.
#pragma once

#include "base/maths/gradient.h"
#include "particles/min_max_curve.h"

namespace vorn {

enum class SimulationSpace { Local, World };
// What of its object's scale a system takes: all of it, only its object's own, or only for where it emits.
enum class ScalingMode { Hierarchy, Local, Shape };
enum class ShapeType { Cone, Sphere, Box };

// Times are seconds of the system's own clock, which runs at `simulationSpeed`. The start values are drawn
// for each particle at the point of its system's cycle where it is born; angles are degrees.
struct MainModule {
    float StartSpeedMultiplier() const { return startSpeed.Multiplier(); }
    void SetStartSpeedMultiplier(float value) { startSpeed.SetMultiplier(value); }
    float StartSizeMultiplier() const { return startSize.Multiplier(); }
    void SetStartSizeMultiplier(float value) { startSize.SetMultiplier(value); }
    float StartLifetimeMultiplier() const { return startLifetime.Multiplier(); }
    void SetStartLifetimeMultiplier(float value) { startLifetime.SetMultiplier(value); }

    static void Describe(Class<MainModule>& type);

    float duration = 5;
    bool loop = true;
    MinMaxCurve startDelay;
    MinMaxCurve startLifetime = 5;
    MinMaxCurve startSpeed = 5;
    MinMaxCurve startSize = 1;
    MinMaxCurve startRotation;
    Color startColor = kWhite;
    float gravityModifier = 0;  // of the world's gravity, 9.81 downwards
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float simulationSpeed = 1;
    ScalingMode scalingMode = ScalingMode::Local;
    bool playOnAwake = true;
    int maxParticles = 1000;
};

// `count` particles at `time` of each cycle, and again every `repeatInterval` until it has fired `cycleCount`
// times; 0 fires for as long as the cycle lasts.
struct Burst {
    static void Describe(Class<Burst>& type);

    float time = 0;
    int count = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    float probability = 1;
};

struct EmissionModule {
    float RateOverTimeMultiplier() const { return rateOverTime.Multiplier(); }
    void SetRateOverTimeMultiplier(float value) { rateOverTime.SetMultiplier(value); }

    static void Describe(Class<EmissionModule>& type);

    bool enabled = true;
    MinMaxCurve rateOverTime = 10;  // particles a second, over the cycle
    std::vector<Burst> bursts;
};

// Where particles are born and which way they set off. A cone emits from its base, a disc of `radius`, within
// `angle` of its axis z; a sphere from within it, outwards; a box of size `scale` from within it, along z.
// The shape is placed by `position`, `rotation` and `scale` in its object's space.
struct ShapeModule {
    static void Describe(Class<ShapeModule>& type);

    bool enabled = true;
    ShapeType shapeType = ShapeType::Cone;
    float angle = 25;
    float radius = 1;
    Vector3 position, rotation;
    Vector3 scale{1, 1, 1};
};

// A velocity added to each particle's own, or a force that changes it, over its life, in `space`.
enum class LifetimeVectorKind { Velocity, Force };

template <LifetimeVectorKind Kind>
struct LifetimeVectorModule {
    // Scales the three constants, or curves.
    void Scale(float factor);

    static void Describe(Class<LifetimeVectorModule>& type);

    bool enabled = false;
    MinMaxCurve x, y, z;
    SimulationSpace space = SimulationSpace::Local;
};

using VelocityOverLifetimeModule = LifetimeVectorModule<LifetimeVectorKind::Velocity>;
using ForceOverLifetimeModule = LifetimeVectorModule<LifetimeVectorKind::Force>;

// Multiplies the start colour over each particle's life.
struct ColorOverLifetimeModule {
    static void Describe(Class<ColorOverLifetimeModule>& type);

    bool enabled = false;
    Gradient color;
};

// Multiplies the start size over each particle's life.
struct SizeOverLifetimeModule {
    static void Describe(Class<SizeOverLifetimeModule>& type);

    bool enabled = false;
    MinMaxCurve size = 1;
};

}  // namespace vorn
