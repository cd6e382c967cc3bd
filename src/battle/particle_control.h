// Components on effect instances that steer their particle systems: run one in unscaled time, change its
// speed, turn it to face the camera, destroy it when it is spent, call a script at a chosen time, rescale it,
// lengthen a death burst, and feed a dissolving material.
#pragma once

#include "animation/animator.h"
#include "base/maths/animation_curve.h"
#include "graphics/material.h"
#include "graphics/renderer.h"
#include "particles/particle_system.h"
#include "script/lua_reference.h"

namespace vorn {

class ParticleController final : public Behaviour {
public:
    // Destroys the effect once its longest system has run its course, unless one of them loops.
    void AutoDestroy();
    void SetPlaySpeed(float speed);
    // Leaving unscaled time, every system plays on as usual. The animators follow.
    void SetUnscaleTime(bool unscaled);
    // From now on it faces the camera across the ground, standing `radius` from its parent, on the camera's
    // side or, with an angle near 180, the far side, `height` above it.
    void SetUpdateRotation(float angle, float distance, float lift);
    void SetKeepInitRotation(bool keep);

    static void Describe(Class<ParticleController, Behaviour>& type);

    bool autoDestroy = false;
    bool isUnscale = false;
    bool withChildren = true;
    Ref<ParticleSystem> particleSystem;
    std::vector<Ref<ParticleSystem>> psList;
    Ref<Animator> anim;
    std::vector<Ref<Animator>> animList;
    bool updateRotation = false;
    float eulerAngle = 0, radius = 0, height = 0;
    bool keepInitRotaion = false;
    Vector3 initForward;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Each system once, however many lists name it.
    std::vector<Ref<ParticleSystem>> Stepped() const;
    void FaceCamera();
};

// Destroys the effect after its length, and calls a script function once at `completedTime`.
class ParticleOptions final : public Behaviour {
public:
    void SetCompletedCallback(const Ref<LuaFunction>& function) { luaFunction = function; }

    // -1 when a system with emission loops, else the longest delay and life or duration; 0 without any.
    static float LengthOf(const SceneObject& effect);

    static void Describe(Class<ParticleOptions, Behaviour>& type);

    float completedTime = 0;
    float runTime = 0;
    bool luaCallFlag = false;
    Ref<LuaFunction> luaFunction;
    float durationTime = 0;

private:
    void Start() override;
    void Update() override;
};

// Rescales an effect's particles and trails from the scale it has to the one it is given.
class ParticleSizeScaler final : public Behaviour {
public:
    // A scale of 0, and one that is not finite or whose ratio to the present one could not be undone, is not
    // taken.
    void ChangeScaleImmediate(float scale);

    static void Describe(Class<ParticleSizeScaler, Behaviour>& type);

    float NeedScale = 1;
    float PreScale = 1;

private:
    void OnEnable() override;
    bool Takes(float scale) const;
    void Rescale();
};

// Holds a scale for designers; it changes nothing in the scene.
class ParticleScaler final : public Behaviour {
public:
    static void Describe(Class<ParticleScaler, Behaviour>& type);

    float particleScale = 1;
    bool alsoScaleGameobject = true;
    float prevScale = 0;

private:
    void Start() override { prevScale = particleScale; }
};

class Partucke final : public Behaviour {
public:
    static void Describe(Class<Partucke, Behaviour>&) {}
};

// Makes a death burst last ten seconds and emit ten times as fast.
class DeathParticleController final : public Behaviour {
public:
    static void Describe(Class<DeathParticleController, Behaviour>& type);

    Ref<ParticleSystem> ps;
    Ref<AnimationCurve> curve;

private:
    void Start() override;
};

// Feeds the shared material of its first child's renderer with where and how far it dissolves.
class DistDissolveVFX final : public Behaviour {
public:
    static void Describe(Class<DistDissolveVFX, Behaviour>& type);

    float noiseScale = 30;
    float distance = 0, distanceSqrt = 0;
    Vector3 position;
    std::string matName;
    Vector3 dissolveCenter;
    Ref<Material> material;
    Ref<Renderer> renderer;

private:
    void Awake() override;
    void Update() override { Feed(); }
    void Feed();
};

}  // namespace vorn
