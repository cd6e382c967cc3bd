// Emits, moves and ages particles, which its renderer draws. It plays when it wakes if `main.playOnAwake`,
// ages with the game's scaled time at `main.simulationSpeed`, and stops by itself at the end of a cycle that
// does not loop, once its last particle has died. "With children" means the systems below it in the
// hierarchy as well.
#pragma once

#include <random>

#include "particles/particle_modules.h"
#include "scene/behaviour.h"

namespace vorn {

enum class StopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem final : public Behaviour {
public:
    // In the system's simulation space; the size is that of its age. Its colours are kept apart, since a step
    // changes them only under colour over lifetime.
    struct Particle {
        Vector3 position, velocity;
        float age = 0, lifetime = 1;
        float startSize = 1, size = 1;
        float rotation = 0;  // radians
        float seed = 0;      // from 0 to 1, for its random blends
    };

    static constexpr Vector3 kGravity{0, -9.81f, 0};

    // From the start of the cycle, or, once stopped, from where it is; a held system goes on.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Advances it by that many seconds now, from the start if `restart`, and holds it there until it is
    // played.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsStopped() const { return m_state == State::Stopped; }
    // Held by Simulate.
    bool IsPaused() const { return m_state == State::Paused; }
    bool IsEmitting() const { return m_emitting; }
    // Whether it emits or has particles.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Into the present cycle, after the start delay.
    float Time() const { return m_time; }
    std::span<const Particle> Particles() const { return m_particles; }
    // Of their ages, one for each particle, in the same order.
    std::span<const Color> Colors() const { return m_colors; }

    // Where the simulation space lies in the world: the object's space as the scaling mode takes it, or the
    // world's.
    Matrix4x4 SimulationToWorld() const;
    // What the renderer multiplies sizes by.
    float SizeScale() const;

    // Advances every system that plays by the frame's time. The frame calls it.
    static void AdvanceAll();

    static void Describe(Class<ParticleSystem, Behaviour>& type);

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    VelocityOverLifetimeModule velocityOverLifetime;
    ForceOverLifetimeModule forceOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;

private:
    enum class State { Stopped, Playing, Paused };

    // What moves every particle of one advance, in the simulation space.
    struct Forces {
        Matrix4x4 toWorld, fromWorld;
        Vector3 gravity;
    };

    void OnEnable() override;
    void OnDisable() override;

    // Acts on it and, with children, on the systems below it.
    template <class Act>
    void ForFamily(bool withChildren, Act act);
    void Restart();
    // One step of the frame, or of Simulate.
    void Advance(float seconds);
    void StepAll(float seconds);
    // Moves, ages and sizes it; false when it has died.
    bool Step(Particle& particle, float seconds) const;
    // Of its age.
    Color ColorOf(const Particle& particle, Color startColor) const;
    // Keeps the first `count` particles.
    void Keep(std::size_t count);
    Vector3 InSimulation(Vector3 vector, SimulationSpace space) const;
    void EmitOver(float seconds);
    void EmitWithin(float from, float to, float after);
    // How many more it may hold.
    int Room() const;
    // At that fraction of the cycle, already that many seconds old.
    void Spawn(float cycle, float age);
    Matrix4x4 ObjectMatrix() const;
    float Random01() { return std::uniform_real_distribution<float>()(m_random); }

    State m_state = State::Stopped;
    bool m_emitting = false;
    float m_delay = 0;               // left before the cycle starts
    float m_time = 0;                // into the cycle
    float m_carry = 0;               // of a particle, from the rate
    std::vector<int> m_burstsFired;  // in this cycle, one count for each burst
    std::vector<Particle> m_particles;
    std::vector<Color> m_colors, m_startColors;  // one for each particle, in the same order
    // Whether the last step coloured them by their age, so that the next gives them their start colours back
    // once colour over lifetime is off.
    bool m_tinted = false;
    Forces m_forces;
    std::minstd_rand m_random{1};
};

}  // namespace vorn
