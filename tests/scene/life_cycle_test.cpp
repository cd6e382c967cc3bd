/*
 * Checks the life of scene objects: the order of behaviour hooks and frame slots, destruction,
 * scene changes, routines, cloning and reparenting. Probes write the hooks they hear to the shared
 * list s_calls, routines add their own lines, and a test takes the list after stepping frames to
 * compare it. Because the list outlives a test, the fixture empties it first; Settle steps once
 * and empties it again, so that Awake, OnEnable and Start do not show up in later checks.
 */
#include <gmock/gmock.h>

#include "base/game_time.h"
#include "base/types/collections.h"
#include "scene/behaviour.h"
#include "scene/cloning.h"
#include "scene/frame_loop.h"
#include "scene/scene_manager.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> s_calls;

// Empties the list as it reads it, so a later check sees what was called since the last one.
std::vector<std::string> TakeCalls() {
    return std::exchange(s_calls, {});
}

// Notes each hook, and then does what the test has asked for in it.
class Probe : public Behaviour {
public:
    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& hook) {
        s_calls.push_back(Name() + "." + hook);
        // Taking the action out of the map first makes it run once, and lets it destroy this very
        // probe: the extracted node keeps the function alive while it runs.
        if (auto action = on.extract(hook)) action.mapped()();
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

const Described<Probe> kProbe("Test.Probe");

class LifeCycle : public testing::Test, public TestWorld {
protected:
    // Not what the last test's objects heard as they went.
    LifeCycle() { TakeCalls(); }

    static Ref<Probe> Add(const std::string& name, const Ref<Component>& parent = nullptr) {
        return SceneObject::Create(name, parent ? &parent->GetSceneObject() : nullptr)->AddComponent<Probe>();
    }

    static void Settle() {
        Step();
        TakeCalls();
    }
};

TEST_F(LifeCycle, HooksRunInOrderAndQuitComesBeforeDestruction) {
    Add("b", Add("a"));
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
    FrameLoop::Shutdown();
    // Each stage passes over both objects before the next one starts, parent before child.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a.Quit", "b.Quit", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"));
}

TEST_F(LifeCycle, EachStageRunsItsSlotsInTheListedOrderWhateverOrderTheyJoined) {
    const Ref<Probe> probe = Add("a");
    Settle();
    const auto note = [](const char* name) { return Action<>([name] { s_calls.emplace_back(name); }); };
    // The list keeps the actions, since -= below needs the same ones that += added. Timelines is
    // joined twice, and within a slot the order of joining decides.
    const std::vector<std::pair<Slot, Action<>>> joined = {
        {Slot::Canvases, note("Canvases")},     {Slot::Tweens, note("Tweens")},
        {Slot::Particles, note("Particles")},   {Slot::Timelines, note("Timelines")},
        {Slot::Animations, note("Animations")}, {Slot::Timelines, note("Timelines again")}};
    for (const auto& [slot, work] : joined) FrameLoop::At(slot) += work;
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Update", "Timelines", "Timelines again", "Animations", "Tweens",
                                         "Particles", "Canvases"));
    for (const auto& [slot, work] : joined) FrameLoop::At(slot) -= work;
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Update"));
    probe->GetSceneObject().DestroyNow();
    TakeCalls();
}

TEST_F(LifeCycle, AnObjectThatWasNeverActiveGetsNoHook) {
    const Ref<SceneObject> object = SceneObject::Create("a");
    object->SetActive(false);
    object->AddComponent<Probe>();
    Step();
    object->DestroyNow();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(LifeCycle, HooksMayDestroyAddDisableAndThrowInMidFrame) {
    const Ref<Probe> a = Add("a"), b = Add("b"), c = Add("c"), d = Add("d");
    Settle();
    // The action destroys its own object, then keeps b and c from their Update. d still gets its
    // turn, and the new object gets Start in this frame but its first Update in the next. The
    // exception is logged and does not end the frame.
    a->on["Update"] = [&] {
        a->GetSceneObject().DestroyNow();
        b->DestroyNow();
        c->SetEnabled(false);
        Add("new");
        throw Error("broken");
    };
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a.Update", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy",
                            "c.OnDisable", "new.Awake", "new.OnEnable", "d.Update", "new.Start"));
    EXPECT_THAT(log.Errors(), ElementsAre("broken"));
    // A reference to a destroyed object can still be held, and using it throws.
    EXPECT_THROW(a->Enabled(), Error);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("d.Update", "new.Update"));
}

TEST_F(LifeCycle, OnDestroyMayRescueAChildOrDestroyTheParent) {
    const Ref<Probe> top = Add("top"), middle = Add("middle", top), kept = Add("kept", middle),
                     lost = Add("lost", middle);
    // While middle is going, one child moves to the root level and the parent is destroyed as
    // well. The rescued child must stay active, and the other one goes with middle.
    middle->on["OnDestroy"] = [&] {
        kept->GetTransform().SetParent(nullptr);
        top->GetSceneObject().DestroyNow();
    };
    middle->GetSceneObject().DestroyNow();
    Settle();
    EXPECT_FALSE(top || middle || lost);
    EXPECT_TRUE(kept->IsActiveAndEnabled());
    EXPECT_THAT(SceneManager::AllRoots(), ElementsAre(&kept->GetSceneObject()));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LifeCycle, DestructionIsDeferredOrDelayedAndBreaksCycles) {
    const Ref<Probe> soon = Add("soon"), later = Add("later");
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watch = held;
    // The action holds a reference to the probe that stores it, a cycle that reference counting
    // alone cannot free. `watch` expires only when destruction drops the actions too.
    soon->on["never"] = [soon, held = std::move(held)] {};
    soon->Destroy();
    later->Destroy(0.49f);
    EXPECT_TRUE(soon);
    // A frame lasts 1/30 second: after 14 of them 0.467 seconds have passed, less than 0.49, and
    // the 15th brings 0.5.
    Step(14);
    EXPECT_TRUE(!soon && later && watch.expired());
    Step();
    EXPECT_FALSE(later);
}

TEST_F(LifeCycle, ASingleSceneReplacesAllButWhatIsKept) {
    const Ref<Probe> lost = Add("lost"), kept = Add("kept");
    kept->GetSceneObject().KeepAcrossScenes();
    // A template is outside the scene, so Find does not see its leaf until Open brings the root
    // in.
    const Ref<SceneObject> root = SceneObject::CreateTemplate("root");
    SceneObject::Create("leaf", root)->SetTag("Tagged");
    EXPECT_FALSE(SceneManager::Find("leaf"));

    const Scene scene = SceneManager::Open("Next", LoadSceneMode::Single, {&root, 1});
    EXPECT_TRUE(!lost && kept);
    EXPECT_EQ(SceneManager::Find("/root/leaf"), SceneManager::FindWithTag("Tagged"));
    EXPECT_FALSE(SceneManager::Find("/leaf"));
    EXPECT_FALSE(SceneManager::Close(scene)) << "it is the only one";
}

Routine Note(std::string text) {
    s_calls.push_back(fmt::format("{}@{}", text, Time::FrameCount()));
    co_return;
}

Routine Fail() {
    co_await NextFrame();
    throw Error("inner");
}

Routine Waits(Ref<Operation> operation) {
    co_await Note("start");
    co_await EndOfFrame();
    co_await Note("end");
    co_await WaitSeconds(1);
    co_await Note("second");
    co_await operation;
    co_await Note("operation");
    co_await Fail();
    co_await Note("unreachable");
}

TEST_F(LifeCycle, ARoutineWaitsAndItsFailureIsLogged) {
    const Ref<Operation> operation = New<Operation>();
    const Ref<RunningRoutine> routine =
        SceneObject::Create("")->AddComponent<Probe>()->StartRoutine(Waits(operation));
    Step(40);
    operation->Complete();
    Step(2);
    // The host's name is empty, so the probe's own lines start with a dot and can be dropped.
    std::erase_if(s_calls, [](const std::string& call) { return call.starts_with('.'); });
    // From frame 2, one second is 30 frames, hence 32. 40 steps lead to frame 41, so the completed
    // operation is noticed in 42, and Fail throws a frame later.
    EXPECT_THAT(TakeCalls(), ElementsAre("start@1", "end@2", "second@32", "operation@42"));
    EXPECT_TRUE(routine->IsDone());
    EXPECT_THAT(log.Errors(), ElementsAre("inner"));
}

Routine Hold(std::shared_ptr<int> steps, Ref<EngineObject> victim) {
    // The count goes up after the destruction, so it shows that a routine runs on to its next wait
    // even when it has destroyed its own host.
    for (;; ++*steps) {
        co_await NextFrame();
        if (victim) victim->DestroyNow();
    }
}

TEST_F(LifeCycle, ARoutineEndsWithItsHostAndItsLocalsUnwind) {
    const Ref<Probe> waiting = Add("waiting"), suicidal = Add("suicidal");
    const auto steps = std::make_shared<int>();
    waiting->StartRoutine(Hold(steps, nullptr));
    suicidal->StartRoutine(Hold(steps, suicidal));
    Step();
    waiting->GetSceneObject().DestroyNow();
    // Both routines held a copy of the pointer; a count of 1 means that their frames have been
    // released, parameters included.
    EXPECT_EQ(steps.use_count(), 1);
    Step(3);
    // One round each in the first step makes 2, and the later steps add nothing.
    EXPECT_EQ(*steps, 2);
}

struct Wiring : Behaviour {
    void Count(int amount) { count += amount; }

    // count is not described as stored, so a clone begins with 0 there.
    static void Describe(Class<Wiring, Behaviour>& type) {
        type.Stored("targets", &Wiring::targets)
            .Stored("fired", &Wiring::fired)
            .Message("Count", &Wiring::Count);
    }

    List<Ref<SceneObject>> targets;
    Ref<Event<int>> fired = New<Event<int>>();
    int count = 0;
};

const Described<Wiring> kWiring("Test.Wiring");

TEST_F(LifeCycle, ACloneRemapsInsideReferencesAndDropsRunTimeListeners) {
    const Ref<SceneObject> outside = SceneObject::Create("outside"), root = SceneObject::Create("root");
    const Ref<Wiring> original = root->AddComponent<Wiring>();
    original->targets = std::vector{SceneObject::Create("child", root), outside};
    TypeOf<EventBase>()
        .FindMember("listeners")
        ->Set(original->fired, Box(std::vector<WiredListener>{{original, "Count"}}));
    original->fired->AddListener([](int) { FAIL(); });

    const Ref<Wiring> copy = Instantiate(*original);
    // 3 from the wired listener, now pointing at the copy, and 4 from the message make 7, while
    // the original stays at 0.
    copy->fired->Invoke(3);
    EXPECT_TRUE(copy->GetSceneObject().SendMessage("Count", std::array{Variant(4)}));
    EXPECT_EQ(copy->Name(), "root(Clone)");
    EXPECT_THAT(copy->targets.ToVector(), ElementsAre(copy->GetSceneObject().FindChild("child"), outside));
    EXPECT_EQ(std::pair(copy->count, original->count), std::pair(7, 0));
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    const Ref<SceneObject> parent = SceneObject::Create("parent"), child = SceneObject::Create("child");
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    Transform& transform = child->GetTransform();
    transform.SetPosition({4, 0, 0});
    child->SetParent(parent);
    // The parent's turn of 90 degrees puts the world's x on its local z, and its scale of 2 halves
    // 4 to 2; the child turns back by 90, written as 270.
    EXPECT_LT(Distance(transform.LocalPosition(), {0, 0, 2}), 1e-5);
    EXPECT_LT(Distance(transform.LocalEulerAngles(), {0, 270, 0}), 1e-3);

    parent->GetTransform().SetLocalPosition({0, 1, 0});
    EXPECT_LT(Distance(transform.Position(), {4, 1, 0}), 1e-5);
    EXPECT_THROW(parent->SetParent(child), Error);
}

TEST_F(LifeCycle, ReparentingBesideAMirrorKeepsTheWorldPose) {
    // Compares whole matrices by their largest difference, since a mirrored pose can be split into
    // rotation and scale in more than one way.
    const auto apart = [](const Matrix4x4& one, const Matrix4x4& other) {
        float most = 0;
        for (int cell = 0; cell < 16; ++cell)
            most =
                std::max(most, std::abs(one.columns[cell / 4][cell % 4] - other.columns[cell / 4][cell % 4]));
        return most;
    };
    // The first two mirrors flip one axis, the third flips two and doubles the size. The
    // magnitudes are equal on the three axes, because an uneven scale over a rotated child would
    // need shear, which rotation and scale cannot express.
    for (const Vector3 mirror : {Vector3{-1, 1, 1}, Vector3{1, -1, 1}, Vector3{-2, -2, 2}}) {
        const Ref<SceneObject> parent = SceneObject::Create("parent"), child = SceneObject::Create("child");
        parent->GetTransform().SetLocalEulerAngles({0, 30, 0});
        parent->GetTransform().SetLocalScale(mirror);
        parent->GetTransform().SetLocalPosition({1, 2, 3});
        child->GetTransform().SetPosition({4, 1, 0});
        child->GetTransform().SetEulerAngles({10, 20, 30});
        const Matrix4x4 pose = child->GetTransform().LocalToWorld();
        child->SetParent(parent);
        EXPECT_LT(apart(child->GetTransform().LocalToWorld(), pose), 1e-5f) << mirror.x << mirror.y;
        child->SetParent(nullptr);
        EXPECT_LT(apart(child->GetTransform().LocalToWorld(), pose), 1e-5f) << mirror.x << mirror.y;
    }
}

TEST_F(LifeCycle, LookingAtItsOwnPlaceKeepsTheRotation) {
    Transform& transform = SceneObject::Create("eye")->GetTransform();
    transform.SetPosition({1, 2, 3});
    transform.SetEulerAngles({10, 20, 0});
    // The direction to its own place is zero and defines no rotation, so the old one is kept; a
    // point 10 ahead on z then gives a proper direction.
    transform.LookAt({1, 2, 3});
    EXPECT_LT(Distance(transform.EulerAngles(), {10, 20, 0}), 1e-3);
    transform.LookAt({1, 2, 13});
    EXPECT_LT(Distance(transform.Forward(), {0, 0, 1}), 1e-5);
}

}  // namespace
}  // namespace vorn
