/*
 * Drives particle systems and checks what they emit, where the particles go and how they are
 * drawn. AddSystem builds a silent, motionless system, so a test that uses it sees only what it
 * sets itself. Time passes in two ways: Step and StepSeconds run the world, which advances a
 * system that is playing, while Simulate advances a system directly and leaves it paused. Simulate
 * starts over unless its third argument is false, and a later Play lets the world take the system
 * on again.
 */
#include "particles/particle_system.h"

#include <gmock/gmock.h>

#include "base/game_time.h"
#include "content/package.h"
#include "graphics/camera.h"
#include "graphics/graphics.h"
#include "host/application.h"
#include "particles/particle_system_renderer.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using namespace testing;

class Particles : public Test, public ScriptWorld {
protected:
    // Emits nothing by itself, and moves nothing, until the test says so.
    static Ref<ParticleSystem> AddSystem(const std::string& name, const Ref<SceneObject>& parent = nullptr) {
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        // The object stays inactive until the settings are in, so that the system does not wake
        // with playOnAwake still at its default.
        object->SetActive(false);
        const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->emission.rateOverTime = 0;
        system->main.startSpeed = 0;
        system->main.startLifetime = 10;
        system->main.loop = false;
        object->SetActive(true);
        return system;
    }

    static int CountWhere(const ParticleSystem& system,
                          const std::function<bool(const ParticleSystem::Particle&)>& is) {
        return static_cast<int>(std::ranges::count_if(system.Particles(), is));
    }
};

TEST_F(Particles, RatesAndBurstsEmitOverTheCycle) {
    const Ref<ParticleSystem> system = AddSystem("sparks");
    system->emission.rateOverTime = 30;
    // The second burst fires at 0.5, 0.7 and 0.9 s with 2 particles each, 6 in all.
    system->emission.bursts = {{.time = 0, .count = 5},
                               {.time = 0.5f, .count = 2, .cycleCount = 3, .repeatInterval = 0.2f}};
    system->main.duration = 2;
    system->Play();
    Step();  // 1/30 s: the first burst and one from the rate
    EXPECT_EQ(system->ParticleCount(), 6);
    StepSeconds(1);
    // 31 steps of 1/30 s have run, and at 30 a second each adds one: 31 beside the 5 and 6 of the
    // bursts.
    EXPECT_EQ(system->ParticleCount(), 5 + 6 + 31);
    EXPECT_THAT(system->Time(), FloatNear(31.0f / 30, 1e-4f));

    StepSeconds(1.1f);  // the cycle has ended, and it does not loop
    EXPECT_FALSE(system->IsEmitting());
    // The rate stops with the cycle at 2 s, so it gives 30 * 2 = 60 although more than 2.1 s have
    // passed.
    EXPECT_EQ(system->ParticleCount(), 5 + 6 + 60);
    // Particles live 10 s here, and the system counts as playing while they do, even with its
    // emission over.
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(system->IsAlive());
}

TEST_F(Particles, ALoopBeginsAgainAndAStartDelayWaits) {
    const Ref<ParticleSystem> system = AddSystem("loop");
    system->main.loop = true;
    system->main.duration = 1;
    system->main.startDelay = 0.5f;
    system->emission.bursts = {{.time = 0, .count = 1}};
    system->Play();
    StepSeconds(0.4f);
    EXPECT_EQ(system->ParticleCount(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(system->ParticleCount(), 1);
    StepSeconds(2);
    // Bursts come at 0.5, 1.5 and 2.5 s, and 2.6 s have passed. The delay holds only once:
    // repeated before each cycle, it would put the second burst at 2 s and the third at 3.5 s.
    EXPECT_EQ(system->ParticleCount(), 3);
    EXPECT_TRUE(system->IsEmitting());
}

TEST_F(Particles, TheyAgeMoveAndDie) {
    const Ref<ParticleSystem> system = AddSystem("falling");
    system->main.startLifetime = 1;
    system->main.duration = 0.5f;
    system->main.gravityModifier = 1;
    system->main.startColor = {1, 0, 0, 1};
    // Without a shape the particle is born at the origin, so its position below is nothing but its
    // motion.
    system->shape.enabled = false;
    system->velocityOverLifetime = {.enabled = true, .x = 2};
    system->colorOverLifetime = {.enabled = true, .color = Gradient({{0, kWhite}, {1, {1, 1, 1, 0}}})};
    system->sizeOverLifetime.enabled = true;
    system->sizeOverLifetime.size.mode = CurveMode::Curve;
    system->sizeOverLifetime.size.curveMax = AnimationCurve::Linear(0, 1, 1, 3);
    system->emission.bursts = {{.count = 1}};
    system->Simulate(0.5f);

    ASSERT_EQ(system->ParticleCount(), 1);
    const ParticleSystem::Particle& particle = system->Particles()[0];
    // After 0.5 s it has fallen g * t * t / 2 = 9.81 * 0.25 / 2, about 1.23. The tolerance leaves
    // room for a fall that is summed up in steps.
    EXPECT_THAT(particle.position.y, FloatNear(-0.5f * 9.81f * 0.25f, 0.02f));
    EXPECT_THAT(particle.position.x, FloatNear(1, 1e-4f));
    // The start colour is multiplied by the gradient: red (1, 0, 0, 1) times (1, 1, 1, 0.5) at
    // half life.
    EXPECT_THAT(system->Colors()[0].r, FloatNear(1, 1e-4f));
    EXPECT_THAT(system->Colors()[0].a, FloatNear(0.5f, 1e-4f));
    // The curve runs from 1 to 3 over the life, so it gives 2 in the middle.
    EXPECT_THAT(particle.size, FloatNear(2, 1e-4f));
    EXPECT_TRUE(system->IsPaused());

    system->Play();
    // 0.5 + 0.6 s is more than the life of 1 s. With its cycle over and no particle left, the
    // system stops by itself.
    StepSeconds(0.6f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_FALSE(system->IsAlive());
}

// A colour stays with its particle when those born before it die, and is the start colour again once colour
// over lifetime is turned off.
TEST_F(Particles, ColoursStayWithTheirParticles) {
    const Ref<ParticleSystem> system = AddSystem("tinted");
    system->main.startLifetime = 1;
    system->main.duration = 2;
    system->shape.enabled = false;
    system->colorOverLifetime = {.enabled = true, .color = Gradient({{0, kWhite}, {1, {1, 1, 1, 0}}})};
    system->emission.bursts = {{.time = 0, .count = 1}, {.time = 0.5f, .count = 1}};
    system->main.startColor = {1, 0, 0, 1};
    system->Simulate(0.25f);
    // The particle born at 0 keeps its red, and the one born at 0.5 s takes this blue.
    system->main.startColor = {0, 0, 1, 1};
    // Goes on from 0.25 s instead of starting over, so that at 0.75 s both particles are alive.
    system->Simulate(0.5f, true, false);
    ASSERT_EQ(system->ParticleCount(), 2);

    system->Simulate(0.5f, true, false);  // the red one has died
    ASSERT_EQ(system->ParticleCount(), 1);
    EXPECT_THAT(system->Colors()[0].r, FloatNear(0, 1e-4f));
    EXPECT_THAT(system->Colors()[0].b, FloatNear(1, 1e-4f));
    // At 1.25 s the blue one is 0.75 s old, which leaves 1 - 0.75 = 0.25 of its alpha.
    EXPECT_THAT(system->Colors()[0].a, FloatNear(0.25f, 1e-4f));
    system->colorOverLifetime.enabled = false;
    // Blue is 0.85 s old after this advance and still lives, so there is a colour left to compare.
    system->Simulate(0.1f, true, false);
    EXPECT_EQ(system->Colors()[0], (Color{0, 0, 1, 1}));
}

TEST_F(Particles, ShapesPlaceAndAimThem) {
    const Ref<ParticleSystem> system = AddSystem("shaped");
    system->main.startSpeed = 1;
    system->emission.bursts = {{.count = 200}};
    const auto within = [&](ShapeType type, float angle, float radius) {
        system->shape.shapeType = type;
        system->shape.angle = angle;
        system->shape.radius = radius;
        system->Simulate(0);
        // The tiny advance lets the burst fire, while speed 1 over 1e-6 s moves a particle by a
        // millionth of a unit at most. The positions checked are therefore those of birth.
        system->Simulate(1e-6f);
        return system->ParticleCount();
    };
    within(ShapeType::Cone, 0, 2);
    EXPECT_EQ(
        CountWhere(*system, [](auto& p) { return p.velocity.z > 0.999f && std::abs(p.position.z) < 1e-3f; }),
        200);
    EXPECT_EQ(CountWhere(*system, [](auto& p) { return Magnitude(p.position) <= 2.001f; }), 200);
    // Three quarters of a disc of radius 2 lie beyond 1, so an even spread puts about 150 of the
    // 200 there. The bound of 100 leaves room for chance.
    EXPECT_GT(CountWhere(*system, [](auto& p) { return Magnitude(p.position) > 1; }), 100);
    within(ShapeType::Cone, 30, 0);
    // At speed 1, velocity.z is the cosine of the angle to the axis, so nothing in a cone of 30
    // degrees falls below 0.866.
    EXPECT_EQ(
        CountWhere(*system, [](auto& p) { return p.velocity.z >= std::cos(30 * kRadiansPerDegree) - 1e-3f; }),
        200);
    within(ShapeType::Sphere, 0, 1);
    EXPECT_EQ(CountWhere(*system,
                         [](auto& p) {
                             // At speed 1 the dot product is the cosine between the velocity and
                             // the way out from the centre, so close to 1 means straight outwards.
                             return Magnitude(p.position) <= 1.001f &&
                                    Dot(Normalized(p.position), p.velocity) > 0.999f;
                         }),
              200);
    // The scale gives full sides, hence the halves 1, 2 and 3 below. The lambda does not reset it,
    // so set any earlier it would also have been in force for the cone and the sphere.
    system->shape.scale = {2, 4, 6};
    within(ShapeType::Box, 0, 0);
    EXPECT_EQ(CountWhere(*system,
                         [](auto& p) {
                             return std::abs(p.position.x) <= 1 && std::abs(p.position.y) <= 2 &&
                                    std::abs(p.position.z) <= 3;
                         }),
              200);
    // Half of the box lies beyond 1.5 along z, which makes about 100 of 200 for an even spread.
    EXPECT_GT(CountWhere(*system, [](auto& p) { return std::abs(p.position.z) > 1.5f; }), 50);
}

TEST_F(Particles, WorldSpaceLeavesThemBehindAndLocalSpaceTakesThemAlong) {
    for (const SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        const Ref<ParticleSystem> system = AddSystem("moving");
        system->main.simulationSpace = space;
        system->shape.enabled = false;
        system->emission.bursts = {{.count = 1}};
        system->Play();
        Step();
        system->GetTransform().SetPosition({5, 0, 0});
        Step();
        // Brings both cases into world space. A world space particle stays at 0, where it was
        // born; a local one still has its own position of 0, but its object carries it to 5.
        const Vector3 seen = system->SimulationToWorld().MultiplyPoint(system->Particles()[0].position);
        EXPECT_THAT(seen.x, FloatNear(space == SimulationSpace::World ? 0 : 5, 1e-4f));
        system->GetSceneObject().Destroy();
    }
}

TEST_F(Particles, ChildrenFollowUnlessTold) {
    const Ref<ParticleSystem> parent = AddSystem("parent");
    const Ref<ParticleSystem> child = AddSystem("child", Ref<SceneObject>(&parent->GetSceneObject()));
    for (const Ref<ParticleSystem>& system : {parent, child}) system->emission.bursts = {{.count = 3}};
    parent->Play(false);
    Step();
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    // The parent is playing already, and the call still has to reach the child.
    parent->Play();
    Step();
    EXPECT_EQ(child->ParticleCount(), 3);
    // A plain Stop ends the emission but leaves the living particles, so the child keeps its 3.
    parent->Stop();
    EXPECT_TRUE(child->IsStopped());
    EXPECT_EQ(child->ParticleCount(), 3);
    parent->Clear(false);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_EQ(child->ParticleCount(), 3);
    // An advance that includes the children leaves them paused too, like the system itself.
    parent->Simulate(1, true, false);
    EXPECT_TRUE(child->IsPaused());
    parent->Stop(true, StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(Particles, AHeldSystemWaitsAtTimeScaleZeroUntilAdvanced) {
    const Ref<ParticleSystem> system = AddSystem("held");
    system->emission.rateOverTime = 10;
    system->main.loop = true;
    system->Play();
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(system->ParticleCount(), 0);
    // Simulate takes its time as given, whatever the time scale: 10 a second for 0.5 s gives 5.
    system->Simulate(0.5f, true, false);
    EXPECT_EQ(system->ParticleCount(), 5);
    StepSeconds(1);
    EXPECT_EQ(system->ParticleCount(), 5);
    EXPECT_THAT([&] { system->Simulate(NAN); }, ThrowsMessage<Error>(HasSubstr("not a time")));
}

// Far more time than a short cycle divides into exactly, from a script or through the play speed: the
// loop runs its last stretch only, and ends with what lives.
TEST_F(Particles, AHugeAdvanceOfAShortLoopEndsAtOnce) {
    const Ref<ParticleSystem> system = AddSystem("looping");
    system->emission.rateOverTime = 10;
    system->main.loop = true;
    system->main.duration = 0.05f;
    SetGlobal("system", Box(system));
    // Ten a second that live ten seconds, give or take the one being born.
    const auto steady = AllOf(Ge(99), Le(100));
    // At 0.05 s a cycle this is 2e16 cycles, far too many to run one by one.
    Eval("system:Simulate(1e15, true, true)");
    EXPECT_THAT(system->ParticleCount(), steady);
    Eval("local main = system.main main.simulationSpeed = 1e15 system.main = main");
    // Simulate has left the system paused. One step of 1/30 s at this speed is some 3e13 s.
    system->Play();
    Step();
    EXPECT_THAT(system->ParticleCount(), steady);
}

TEST_F(Particles, AllOfASystemIsOneDrawOfCameraFacingQuads) {
    const TestScreen screen(100, 100);
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 50;
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->GetTransform().SetEulerAngles({0, 0, 30});  // turned about its own axis: the quads turn with it

    const Ref<ParticleSystem> system = AddSystem("dots");
    system->shape.shapeType = ShapeType::Box;
    // Seen turned by 30 degrees, the square reaches 40 * (cos 30 + sin 30), about 55, from the
    // middle, which is past the screen's edge at 50. The loop below passes over particles out
    // there.
    system->shape.scale = {80, 80, 0};
    system->main.startSize = 4;
    system->main.startColor = {1, 0.5f, 0, 1};
    system->main.maxParticles = 10'000;
    system->emission.bursts = {{.count = 60}};
    system->GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(
        New<Material>(Shader::Require("Particles/Billboard")));
    system->Play();
    Step();
    // DrawCount is a running total, so the draws of one step are a difference.
    const std::int64_t before = Graphics::DrawCount();
    Step();
    EXPECT_EQ(Graphics::DrawCount() - before, 1);

    // Each particle covers a square of 4 pixels a side, upright on the screen, around its centre.
    int lit = 0;
    for (const ParticleSystem::Particle& particle : system->Particles()) {
        const Vector3 at = camera->WorldToScreenPoint(particle.position);
        const auto x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        if (x < 3 || y < 3 || x > 96 || y > 96) continue;
        ++lit;
        // A green of 0.5 is 127.5 of 255, and the tolerance covers its rounding.
        EXPECT_TRUE(IsNear(TestScreen::Pixel(x, y), {255, 128, 0, 255}, 3)) << x << ", " << y;
    }
    // Makes sure that the loop has not skipped its way to success: more than half of the 60 were
    // looked at.
    EXPECT_GT(lit, 30);

    system->emission.bursts = {{.count = 10'000}};
    // Starting over drops the first 60, so that the 10,000 fill maxParticles exactly.
    system->Simulate(0);
    system->Simulate(0.01f);
    EXPECT_EQ(system->ParticleCount(), 10'000);
    const std::int64_t many = Graphics::DrawCount();
    // The system is paused by now and is drawn all the same.
    Step();
    EXPECT_EQ(Graphics::DrawCount() - many, 1);
}

TEST_F(Particles, TemplatesAndScriptsSetThem) {
    // The rate is set to 0 so that the burst of 4 is all that the step below emits.
    Install({{"Assets/Fx/Spark.prefab", R"({"components": {"ParticleSystem": {
        "main": {"duration": 2, "loop": false, "startSize": {"mode": "TwoConstants", "constantMin": 1, "constantMax": 3}},
        "emission": {"rateOverTime": {"constant": 0}, "bursts": [{"count": 4}]},
        "shape": {"shapeType": "Sphere", "radius": 0.5},
        "sizeOverLifetime": {"enabled": true},
        "colorOverLifetime": {"enabled": true, "color": {"keys": [[0, "white"], [1, "#ffffff00"]]}}
    }}})"}});
    // The template is asked for in lower case, from the package that bears the name of its folder.
    const Ref<Package> package = Package::Open(Application::ShippedFolder() + "/android/bundle/assets/fx.ab");
    const Ref<ParticleSystem> system =
        Instantiate(*package->Load<SceneObject>("assets/fx/spark.prefab"))->GetComponent<ParticleSystem>();
    ASSERT_TRUE(system);
    EXPECT_EQ(system->main.duration, 2);
    EXPECT_EQ(system->shape.shapeType, ShapeType::Sphere);
    EXPECT_TRUE(system->sizeOverLifetime.enabled);
    EXPECT_EQ(system->colorOverLifetime.color.Evaluate(0.5f), (Color{1, 1, 1, 0.5f}));
    // The template says nothing of playOnAwake, and the instance starts by itself.
    Step();
    EXPECT_EQ(system->ParticleCount(), 4);

    SetGlobal("system", Box(system));
    // The multiplier of 4 comes back as the constant start speed, the clearing stop leaves 0
    // particles, and a start size between 1 and 3 gives 2 at 0.5.
    EXPECT_EQ(Eval(R"(
        local main = system.main
        main.startSpeedMultiplier = 4
        main.duration = 7
        system.main = main
        system:Stop(true, Engine.Particles.StopBehavior.StopEmittingAndClear)
        return system.main.duration .. " " .. system.main.startSpeed.constant .. " " .. system.particleCount
            .. " " .. tostring(system.isStopped) .. " " .. system.main.startSize:Evaluate(0, 0.5)
    )"),
              Box("7 4 0 true 2"));
    // In Lua 0/0 is not a number, and the script gets an error just as C++ does.
    EXPECT_THAT(ErrorOf("system:Simulate(0/0)"), Not(IsEmpty()));
    EXPECT_THAT(
        [&] {
            // A misspelt key is refused while packing instead of being ignored, and the message
            // gives the whole path to it.
            PackWithScript(
                {{"Assets/Bad.prefab", R"({"components": {"ParticleSystem": {"main": {"durtion": 1}}}})"}});
        },
        ThrowsMessage<Error>(HasSubstr("components.ParticleSystem.main.durtion")));
}

}  // namespace
}  // namespace vorn
