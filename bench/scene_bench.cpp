/*
 * Measures the scene's frame loop and the cloning of objects. The frame suite sets 10,000 Update
 * hooks against a bare loop over the same components, then adds as many components without hooks
 * to see what they cost. The cloning suite compares two counts to show how the cost grows.
 */
#include "base/types/class.h"
#include "bench.h"
#include "scene/behaviour.h"
#include "scene/cloning.h"
#include "support/test_world.h"

namespace vorn {
namespace {

constexpr int kComponents = 10'000;

struct Counter : Behaviour {
    void Update() override { ++count; }
    int count = 0;
};

struct Idle : Behaviour {};

const Described<Counter> kCounter("Bench.Counter");

const Suite kFrame("scene/frame", [] {
    const TestWorld world;
    std::vector<Behaviour*> counters;
    for (int index = 0; index < kComponents; ++index) {
        // Raw pointers keep reference handling out of the baseline loop, and their base type makes
        // each call go through the virtual table.
        counters.push_back(SceneObject::Create("")->AddComponent<Counter>().Get());
    }
    const auto frame = [&] { world.Step(); };
    const auto loop = [&] {
        for (Behaviour* counter : counters) counter->Update();
    };
    Report("10,000 Updates, to a loop of virtual calls", RatioOfPairs(frame, loop), 3);
    // Counted after the timed runs, so work done only in the first frames is already over.
    Report("allocations in such a frame", AllocationsOf(frame), 0);

    std::vector<Ref<SceneObject>> idle;
    for (int index = 0; index < kComponents; ++index) {
        idle.push_back(SceneObject::Create(""));
        idle.back()->AddComponent<Idle>();
    }
    const auto activate = [&](bool active) {
        return [&, active] {
            for (const Ref<SceneObject>& object : idle) object->SetActive(active);
        };
    };
    Report("with 10,000 more without hooks, to without them",
           RatioOfPairs({frame, activate(true)}, {frame, activate(false)}), 1.05);
});

const Suite kCloning("scene/cloning", [] {
    const TestWorld world;
    const Ref<SceneObject> original = SceneObject::CreateTemplate("original");
    original->AddComponent<Counter>();
    const auto cloning = [&](int count) {
        return [&, count] {
            // The step belongs to the run, so whatever Destroy leaves for the frame is timed as
            // well.
            for (int index = 0; index < count; ++index) Instantiate(*original)->Destroy();
            world.Step();
        };
    };
    Report("cloning and destroying 10,000, to 1,000", RatioOfPairs(cloning(10'000), cloning(1'000)), 15);
});

}  // namespace
}  // namespace vorn
