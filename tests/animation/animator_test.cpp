/*
 * Plays small controllers on a root object with one child, "bone", and checks what the animator
 * writes there, which callbacks it makes and what it refuses. A test builds clips with constant or
 * linear curves, gives them to a controller through the fixture, steps the frame loop and reads
 * the bone back, so that a blend weight can be read straight from a position or an angle. Step
 * counts rest on frames of a thirtieth of a second: Step(15) is half of a one-second fade.
 * Recorder, Waker and Counter report through static or public state, since the animator makes its
 * own instances of the state behaviours.
 */
#include "animation/animator.h"

#include <gmock/gmock.h>

#include "base/game_time.h"
#include "base/types/class.h"
#include "content/resources.h"
#include "support/packed_source.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes what it hears into one list that every copy shares.
class Recorder final : public StateBehaviour {
public:
    // Static, because the instances that hear the callbacks belong to the animator and a test
    // holds no reference to them. It outlives a test, so the fixture clears it.
    static std::vector<std::string>& Heard() {
        static std::vector<std::string> heard;
        return heard;
    }

    void OnStateEntered(Animator&, const PlayingState& state, int) override { Note("enter", state); }
    void OnStateUpdated(Animator&, const PlayingState& state, int) override { Note("update", state); }
    void OnStateExited(Animator&, const PlayingState& state, int) override { Note("exit", state); }
    void OnStateMachineEntered(Animator&, int) override { Heard().push_back(label + " machine enter"); }
    void OnStateMachineExited(Animator&, int) override { Heard().push_back(label + " machine exit"); }

    // The described field is what lets a controller file set "label" by name.
    static void Describe(Class<Recorder, StateBehaviour>& type) {
        type.Constructor<>().Field("label", &Recorder::label, Stored);
    }

    std::string label;

private:
    // One line holds the label, the event, the state's length in seconds and its normalized time,
    // both to two decimals: "idle exit 0.50 1.53" is an idle state half a second long, left after
    // 1.53 passes.
    void Note(const char* what, const PlayingState& state) {
        Heard().push_back(
            fmt::format("{} {} {:.2f} {:.2f}", label, what, state.length, state.normalizedTime));
    }
};

// Registers the type under the name that a controller file gives as "$type".
const Described<Recorder> kRecorder("Test.Recorder");

// Counts the instances that wake and end, and may rebind its animator as it wakes.
class Waker final : public StateBehaviour {
public:
    static inline int s_awake = 0;
    // The animator to rebind from within Awake, or null for none. It is static, so a test that
    // sets it must set it back to null before other instances wake.
    static inline Animator* s_rebinds = nullptr;

    void Awake() override {
        // Counted before the rebind, which may throw, so that the matching OnDestroy still brings
        // the count back to where it was.
        ++s_awake;
        if (s_rebinds) s_rebinds->Rebind();
    }
    void OnDestroy() override { --s_awake; }

    static void Describe(Class<Waker, StateBehaviour>& type) { type.Constructor<>(); }
};

const Described<Waker> kWaker("Test.Waker");

// Adds an event to the clip while its end event is being sent.
class Counter final : public Behaviour {
public:
    // Called by name from clip events, with the event's string as its argument. Adding an event
    // here changes the clip's list while the animator is going through it, which the animator has
    // to survive. Without a clip it just records.
    void Hit(const std::string& text) {
        hits.push_back(text);
        if (text == "end" && clip)
            clip->AddEvent({.time = 1, .functionName = "Hit", .stringParameter = "added"});
    }

    static void Describe(Class<Counter, Behaviour>& type) { type.Method("Hit", &Counter::Hit); }

    std::vector<std::string> hits;
    Ref<AnimationClip> clip;
};

const Described<Counter> kCounter("Test.Counter");

class Glow final : public Behaviour {
public:
    static void Describe(Class<Glow, Behaviour>& type) { type.Field("amount", &Glow::amount, Stored); }

    float amount = 0;
};

// The curves in the test below find this component by the short name "Glow", without the "Test."
// prefix.
const Described<Glow> kGlow("Test.Glow");

// Keys are pairs of time and value, and the clip lasts until its last key: {{0, 0}, {2.5f, 1}}
// makes one of 2.5 seconds. The path "bone" is looked up below the object that carries the
// animator.
Ref<AnimationClip> MakeClip(std::string name, std::vector<Keyframe> keys, bool loops = false) {
    const Ref<AnimationClip> clip = New<AnimationClip>();
    clip->SetName(std::move(name));
    clip->SetCurves({{"bone", "Transform", "localPosition.x", std::move(keys)}});
    clip->SetLoops(loops);
    return clip;
}

// Holds the rotation.
Ref<AnimationClip> Holding(std::string name, Quaternion rotation) {
    const Ref<AnimationClip> clip = New<AnimationClip>();
    clip->SetName(std::move(name));
    std::vector<ClipCurve> curves;
    // A rotation is animated as four separate curves, one for each component. The signs reach the
    // animator just as they are given, which the test of opposite signs depends on.
    for (int part = 0; part < 4; ++part) {
        const float value = std::array{rotation.x, rotation.y, rotation.z, rotation.w}[part];
        curves.push_back(
            {"bone", "Transform", fmt::format("localRotation.{}", "xyzw"[part]), {{0, value}, {1, value}}});
    }
    clip->SetCurves(std::move(curves));
    clip->SetLoops(true);
    return clip;
}

// A transition with a single condition. The If mode tests a trigger or a bool, so callers pass 0
// as its threshold.
AnimatorStateTransition When(std::string destination, AnimatorConditionMode mode, std::string parameter,
                             float threshold, float duration) {
    return {.destinationState = std::move(destination),
            .conditions = {{mode, std::move(parameter), threshold}},
            .duration = duration};
}

// The members are initialized in the order of their declaration: bone needs root as its parent,
// and the TestWorld base is set up before any scene object is created.
class Animators : public testing::Test, public TestWorld {
protected:
    Animators() { Recorder::Heard().clear(); }

    // Gives each controller the same parameters, whichever of them its layers use. None is a Bool,
    // so setting or testing "speed" as one serves as the mistake in two of the tests.
    Ref<AnimatorController> Controller(std::vector<AnimatorControllerLayer> layers) {
        const Ref<AnimatorController> controller = New<AnimatorController>();
        controller->SetParameters({{"speed", AnimatorControllerParameterType::Float},
                                   {"jump", AnimatorControllerParameterType::Trigger},
                                   {"count", AnimatorControllerParameterType::Int}});
        controller->SetLayers(std::move(layers));
        return controller;
    }

    Ref<Recorder> Recording(std::string label) {
        const Ref<Recorder> recorder = New<Recorder>();
        recorder->label = std::move(label);
        return recorder;
    }

    Ref<SceneObject> root = SceneObject::Create("root");
    Transform& bone = SceneObject::Create("bone", root)->GetTransform();
    Ref<Animator> animator = root->AddComponent<Animator>();
    Ref<AnimationClip> idle = MakeClip("Idle", {{0, 0}, {1, 0}}, true);
    Ref<AnimationClip> walk = MakeClip("Walk", {{0, 10}, {1, 10}}, true);
};

TEST_F(Animators, AFloatParameterCrossFadesBetweenTwoStates) {
    animator->SetController(Controller(
        {{.name = "Base",
          .states = {{.name = "Idle",
                      .clip = idle,
                      .transitions = {When("Walk", AnimatorConditionMode::Greater, "speed", 0.5f, 1)}},
                     {.name = "Walk", .clip = walk}}}}));
    Step(3);
    // The speed is still 0, which is not greater than 0.5, so the layer stays in its first state.
    EXPECT_EQ(bone.LocalPosition().x, 0);
    EXPECT_TRUE(animator->CurrentState(0).HasName("Idle"));

    animator->SetFloat("speed", 1);
    StepSeconds(0.5f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->NextState(0).HasName("Walk"));
    // Halfway through a one-second fade from 0 to 10. One frame moves x by 10/30, about 0.33, so
    // the tolerance of 0.4 leaves room for the transition to start a frame sooner or later.
    EXPECT_NEAR(bone.LocalPosition().x, 5, 0.4f);

    StepSeconds(0.6f);
    EXPECT_FALSE(animator->IsInTransition(0));
    // A state answers to its bare name and to the name with its layer in front.
    EXPECT_TRUE(animator->CurrentState(0).HasName("Base.Walk"));
    EXPECT_EQ(bone.LocalPosition().x, 10);
}

TEST_F(Animators, AFieldOfAComponentBlendsLikeABone) {
    const Ref<Glow> glow = bone.GetSceneObject().AddComponent<Glow>();
    const auto fixed = [](std::string name, float amount) {
        const Ref<AnimationClip> clip = New<AnimationClip>();
        clip->SetName(std::move(name));
        clip->SetCurves({{"bone", "Glow", "amount", {{0, amount}, {1, amount}}}});
        return clip;
    };
    animator->SetController(Controller(
        {{.name = "Base",
          .states = {{.name = "Dim", .clip = fixed("Dim", 0)}, {.name = "Lit", .clip = fixed("Lit", 1)}}}}));
    // One frame first, so that "Dim" is playing and there is a state to fade from.
    Step();
    animator->CrossFadeSeconds("Lit", 1);
    Step(15);
    // Fifteen of the thirty frames have passed. The tolerance is far below one frame's change of
    // 0.033, so the fade must count from the very first step after the call.
    EXPECT_NEAR(glow->amount, 0.5f, 1e-4f);
    Step(16);
    EXPECT_EQ(glow->amount, 1);
}

// No turn, and +90 degrees about x written with every sign turned: half of each is 45 degrees, in a
// cross-fade and between layers alike.
TEST_F(Animators, RotationsOfOppositeSignsBlendTheShortWay) {
    // The dot product of these two is about -0.707. Mixed as they stand, half of each gives x =
    // -0.354 and w = 0.146, a turn of -135 degrees; with one of them negated it gives 0.354 and
    // 0.854, which is 45.
    const Ref<AnimationClip> still = Holding("Still", {0, 0, 0, 1});
    const Ref<AnimationClip> raised = Holding("Raised", {-0.70711f, 0, 0, -0.70711f});
    // The angle about x, brought into the range from -180 to 180 so that both signs of a
    // quaternion read the same. For "Raised", atan2 gives -135 degrees, doubled -270, and the
    // remainder by 360 is 90.
    const auto degrees = [&] {
        const Quaternion rotation = bone.LocalRotation();
        return std::remainder(2 * std::atan2(rotation.x, rotation.w) / kRadiansPerDegree, 360.0f);
    };
    animator->SetController(
        Controller({{.name = "Base",
                     .states = {{.name = "Still", .clip = still}, {.name = "Raised", .clip = raised}}}}));
    Step();
    animator->CrossFadeSeconds("Raised", 1);
    Step(15);
    EXPECT_NEAR(degrees(), 45, 0.05f);
    Step(16);
    EXPECT_NEAR(degrees(), 90, 0.05f);

    // The upper layer covers the lower one by its weight, so a weight of 0.5 must give the same 45
    // degrees as the halfway point of the fade.
    animator->SetController(Controller(
        {{.name = "Base", .states = {{.name = "Still", .clip = still}}},
         {.name = "Over", .defaultWeight = 0.5f, .states = {{.name = "Raised", .clip = raised}}}}));
    Step();
    EXPECT_NEAR(degrees(), 45, 0.05f);
    animator->SetLayerWeight(1, 1);
    Step();
    EXPECT_NEAR(degrees(), 90, 0.05f);
}

// What it has bound stays alive and unchanged while the clip and the controller are given new contents.
TEST_F(Animators, NewCurvesAndLayersPlayFromTheNextRebind) {
    const Ref<AnimatorController> controller =
        Controller({{.name = "Base", .states = {{.name = "Walk", .clip = walk}}}});
    animator->SetController(controller);
    Step();
    // Neither of these two changes may show yet: three frames later the bone is still at 10 and
    // the state is still "Walk".
    walk->SetCurves({{"bone", "Transform", "localPosition.x", {{0, 20}, {1, 20}}}});
    controller->SetLayers({{.name = "Base", .states = {{.name = "Idle", .clip = idle}}}});
    Step(3);
    EXPECT_EQ(bone.LocalPosition().x, 10);
    EXPECT_TRUE(animator->CurrentState(0).HasName("Walk"));

    animator->Rebind();
    Step();
    EXPECT_EQ(bone.LocalPosition().x, 0);
    EXPECT_TRUE(animator->CurrentState(0).HasName("Idle"));
    // Walk comes back with the curves it was given above, so the bone goes to 20 and not to the 10
    // that was bound at first.
    controller->SetLayers({{.name = "Base", .states = {{.name = "Walk", .clip = walk}}}});
    animator->Rebind();
    Step();
    EXPECT_EQ(bone.LocalPosition().x, 20);
}

TEST_F(Animators, ATriggerIsUsedUpAndPlayGoesStraightToAState) {
    animator->SetController(
        Controller({{.name = "Base",
                     .states = {{.name = "Idle"},
                                {.name = "Walk",
                                 .clip = walk,
                                 .transitions = {When("Idle", AnimatorConditionMode::If, "jump", 0, 0)}}}}}));
    // Asked for before the first frame, and it wins over "Idle", the state in which the layer
    // would start.
    animator->Play("Walk");
    Step();
    EXPECT_EQ(bone.LocalPosition().x, 10);
    animator->SetTrigger("jump");
    Step();
    EXPECT_TRUE(animator->CurrentState(0).HasName("Idle"));
    animator->Play("Walk");
    // Two frames, because a trigger left set would take the jump transition again and end in
    // "Idle".
    Step(2);
    EXPECT_TRUE(animator->CurrentState(0).HasName("Walk"));

    // An unknown state and a parameter of another type give a warning and change nothing. "speed"
    // exists, but as a Float, so a search for a Bool does not find it. Numbers that are not finite
    // throw instead.
    animator->Play("Nowhere");
    animator->SetBool("speed", true);
    EXPECT_THAT(log.Warnings(),
                ElementsAre(HasSubstr("no state \"Nowhere\""), HasSubstr("no parameter \"speed\"")));
    EXPECT_THROW(animator->SetFloat("speed", std::nanf("")), Error);
    EXPECT_THROW(animator->SetSpeed(INFINITY), Error);
}

TEST_F(Animators, BehavioursHearTheirStateWithItsLengthAndATimeThatPassesOne) {
    // The exit time counts passes of the clip, not seconds: 1.5 passes of a half-second clip end
    // after 0.75 seconds. There is no condition, so time alone triggers the transition.
    AnimatorStateTransition later{
        .destinationState = "Walk", .hasExitTime = true, .exitTime = 1.5f, .duration = 0};
    const Ref<AnimationClip> shortIdle = MakeClip("Idle", {{0, 0}, {0.5f, 0}}, true);
    animator->SetController(Controller(
        {{.name = "Base",
          .states = {{.name = "Idle",
                      .clip = shortIdle,
                      .behaviours = {Recording("idle")},
                      .transitions = {later}}},
          .stateMachines = {{.name = "Moving",
                             .states = {{.name = "Walk", .clip = walk, .behaviours = {Recording("walk")}}},
                             .behaviours = {Recording("moving")}}}}}));
    StepSeconds(0.9f);
    // Copied after 27 frames. Each frame adds 0.067 to the normalized time of "Idle", so it reads
    // 1.40 after 21 frames and 1.47 after 22, and passes 1.5 at 1.53 after 23. "Walk" has the
    // remaining frames.
    const std::vector<std::string> heard = Recorder::Heard();
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(heard.front(), "idle enter 0.50 0.00");
    EXPECT_THAT(heard, testing::Contains("idle update 0.50 1.40"));
    EXPECT_THAT(heard, testing::IsSupersetOf(
                           {"idle exit 0.50 1.53", "moving machine enter", "walk enter 1.00 0.00"}));
    EXPECT_THAT(heard.back(), HasSubstr("walk update 1.00"));
    // The frame that leaves a state sends its exit in place of an update, so no update carries the
    // 1.53.
    EXPECT_THAT(heard, testing::Not(testing::Contains(HasSubstr("idle update 0.50 1.5"))));
}

TEST_F(Animators, EachAnimatorWakesInstancesOfItsOwnAndLetsThemGo) {
    const Ref<AnimatorController> controller =
        Controller({{.name = "Base",
                     .states = {{.name = "Idle", .clip = idle, .behaviours = {New<Waker>()}}},
                     .stateMachines = {
                         {.name = "Moving", .states = {{.name = "Walk"}}, .behaviours = {New<Waker>()}}}}});
    animator->SetController(controller);
    const Ref<Animator> other = SceneObject::Create("other")->AddComponent<Animator>();
    other->SetController(controller);
    Step();
    // Two behaviours, one on the state and one on the state machine, for each of two animators.
    // The two objects made by New stay with the controller and are not woken.
    EXPECT_EQ(Waker::s_awake, 4);
    animator->Rebind();
    // A rebind ends the old pair and wakes a new one, so the count comes out the same.
    EXPECT_EQ(Waker::s_awake, 4);
    other->GetSceneObject().DestroyNow();
    EXPECT_EQ(Waker::s_awake, 2);

    // One that rebinds as it wakes is refused, and the animator still plays.
    Waker::s_rebinds = animator.Get();
    animator->Rebind();
    Waker::s_rebinds = nullptr;
    // The failure inside Awake is logged and does not reach the caller of Rebind.
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("bound again while it binds")));
    animator->SetController(nullptr);
    EXPECT_EQ(Waker::s_awake, 0);
}

TEST_F(Animators, AControllerFileFillsItsBehavioursFields) {
    // Clips are named by their path with folder and extension, while Resources::Load takes the
    // bare name "Hero". This controller declares its own parameters, so it can use a Bool.
    Install({{"Resources/Rise.anim", R"({"curves": [{"path": "bone", "component": "Transform",
                 "property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]})"},
             {"Resources/Hero.controller", R"({"parameters": [{"name": "go", "type": "Bool"}],
                 "layers": [{"name": "Base", "states": [
                     {"name": "Wait", "transitions": [{"destinationState": "Rise", "duration": 0,
                         "conditions": [{"mode": "If", "parameter": "go"}]}]},
                     {"name": "Rise", "clip": "Resources/Rise.anim",
                      "behaviours": [{"$type": "Test.Recorder", "label": "rise"}]}]}]})"}});
    animator->SetController(Resources::Load<AnimatorController>("Hero"));
    Step();
    animator->SetBool("go", true);
    StepSeconds(0.5f);
    EXPECT_NEAR(bone.LocalPosition().x, 0.5f, 0.05f);
    // The first entry heard, since "Wait" has no behaviours. It shows that the label came from the
    // file and the length of 1.00 from the clip.
    EXPECT_EQ(Recorder::Heard().front(), "rise enter 1.00 0.00");
}

TEST_F(Animators, ClipEventsComeOncePerPassAtTheStartAndTheEnd) {
    const Ref<Counter> counter = root->AddComponent<Counter>();
    const Ref<AnimationClip> clip = MakeClip("Wave", {{0, 0}, {2.5f, 1}}, true);
    // Given out of order on purpose: the hits must follow the events' times and not their order in
    // the list.
    clip->SetEvents({{.time = 2.5f, .functionName = "Hit", .stringParameter = "end"},
                     {.time = 0, .functionName = "Hit", .stringParameter = "start"}});
    counter->clip = clip;
    animator->SetController(Controller({{.name = "Base", .states = {{.name = "Wave", .clip = clip}}}}));
    Step();
    EXPECT_THAT(counter->hits, ElementsAre("start"));
    StepSeconds(2.5f);
    // The end of one pass comes before the start of the next, in the same frame. The event added
    // at 1 second during "end" belongs to a time already passed, so it is first heard in the next
    // pass.
    EXPECT_THAT(counter->hits, ElementsAre("start", "end", "start"));
    StepSeconds(2.5f);
    EXPECT_THAT(counter->hits, ElementsAre("start", "end", "start", "added", "end", "start"));
}

TEST_F(Animators, InTheUnscaledModeTimeScaleZeroStillAdvances) {
    animator->SetController(Controller(
        {{.name = "Base", .states = {{.name = "Walk", .clip = MakeClip("Rise", {{0, 0}, {1, 1}})}}}}));
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0);
    StepSeconds(0.5f);
    EXPECT_NEAR(bone.LocalPosition().x, 0.5f, 0.05f);
    // Scaled time stands still at a scale of 0, so the bone must keep the value it reached in the
    // unscaled mode.
    animator->SetUpdateMode(AnimatorUpdateMode::Normal);
    StepSeconds(0.5f);
    EXPECT_NEAR(bone.LocalPosition().x, 0.5f, 0.05f);
}

TEST_F(Animators, AControllerThatCannotBePlayedIsRefusedWithWhatIsWrong) {
    // The controller is checked as it is set, before any frame runs. An accepted one yields an
    // empty string, which matches none of the expected texts.
    const auto refusal = [&](AnimatorControllerLayer layer) {
        try {
            animator->SetController(Controller({std::move(layer)}));
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_THAT(
        refusal({.name = "Base", .states = {{.name = "Idle", .transitions = {{.destinationState = "Run"}}}}}),
        HasSubstr("the layer \"Base\": the state \"Idle\": a transition goes to \"Run\""));
    EXPECT_THAT(
        refusal({.name = "Base",
                 .states = {{.name = "Idle",
                             .transitions = {When("Idle", AnimatorConditionMode::If, "speed", 0, 0)}}}}),
        HasSubstr("the parameter \"speed\" cannot be used so"));
    EXPECT_THAT(refusal({.name = "Base", .defaultState = "Run", .states = {{.name = "Idle"}}}),
                HasSubstr("default state \"Run\""));
    EXPECT_THAT(refusal({.name = "Base", .states = {{.name = "Idle", .speed = NAN}}}),
                HasSubstr("its speed is nan"));
    // A refused controller is not kept, even though SetController was called four times.
    EXPECT_EQ(animator->Controller(), nullptr);
}

TEST_F(Animators, AGreatSpeedSendsEachEventAtMostTwiceAFrame) {
    const Ref<Counter> counter = root->AddComponent<Counter>();
    const Ref<AnimationClip> clip = MakeClip("Wave", {{0, 0}, {1, 1}}, true);
    clip->SetEvents({{.time = 0.5f, .functionName = "Hit", .stringParameter = "half"}});
    animator->SetController(Controller({{.name = "Base", .states = {{.name = "Wave", .clip = clip}}}}));
    // Each frame now spans about 3e28 passes, so sending an event for every pass would never
    // finish. At most two per frame gives 6 after three frames and 10 after five.
    animator->SetSpeed(1e30f);
    Step(3);
    EXPECT_LE(counter->hits.size(), 6u);
    // Starts at a normalized time of 1e30, where a float has no fraction left to tell the place
    // within a pass.
    animator->Play("Wave", 0, 1e30f);
    Step(2);
    EXPECT_LE(counter->hits.size(), 10u);
}

}  // namespace
}  // namespace vorn
