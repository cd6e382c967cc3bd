/*
 * Checks easing curves, single tweens, sequences and the script interface by stepping frames of
 * 1/30 s and reading the transform that the tweens move. Tweens run from their creation without a
 * start call, so a test makes them, steps a number of frames and compares positions with values
 * worked out by hand. Callbacks write words into a shared list, whose order and length show which
 * completions ran and how often.
 */
#include <gmock/gmock.h>

#include "base/game_time.h"
#include "scene/scene_object.h"
#include "support/script_world.h"
#include "tween/transform_tweens.h"
#include "tween/tween_sequence.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class Tweens : public testing::Test, public TestWorld {
protected:
    // Linear easing makes x proportional to elapsed time, so expected positions follow from the
    // frame count alone.
    Ref<Tweener> MoveTo(float x, float seconds) {
        return TweenMove(transform, {x, 0, 0}, seconds)->SetEase(Ease::Linear);
    }
    TweenCallback Note(std::string what) {
        return [=, this] { calls.push_back(what); };
    }
    float X() const { return transform.Position().x; }

    Ref<SceneObject> object = SceneObject::Create("card");
    // A reference into the object above, so object must stay declared first: members are
    // initialised in order of declaration.
    Transform& transform = object->GetTransform();
    std::vector<std::string> calls;
};

TEST(Easing, CurvesAreContinuousFromZeroToOne) {
    for (const auto& [name, value] : TypeOf<Ease>().EnumValues()) {
        // Starting from 0 also checks the curve's beginning. Across 1001 samples no step may jump
        // by more than 0.05, and the last value must be exactly 1.
        float previous = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float eased = Evaluate(ParseEase(name), step / 1000.0f);
            ASSERT_NEAR(eased, previous, 0.05f) << name << " at " << step;
            previous = eased;
        }
        EXPECT_EQ(previous, 1) << name;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Default, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.7656f, 1e-3f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
    EXPECT_THROW(ParseEase("Wobble"), Error);
}

TEST_F(Tweens, EndsExactlyAndCompletesOnce) {
    MoveTo(0.7f, 1)->OnComplete(Note("done"));
    Step(15);
    EXPECT_NEAR(X(), 0.35f, 1e-4f);
    Step(30);
    EXPECT_EQ(X(), 0.7f);
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(Tweens, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetTimeScale(0);
    MoveTo(5, 1);
    TweenScale(transform, {2, 2, 2}, 1)->SetUnscaled(true);
    Step(31);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(transform.LocalScale().x, 2);
}

TEST_F(Tweens, RotationModesTakeTheirOwnWays) {
    const Quaternion tilt = Quaternion::Euler({0, 90, 0});
    // Halfway to z = 270: the shortest way turns back by 90, giving -45, while the unwrapped way
    // goes forward to 135. The two adding modes keep the tilt and multiply 135 degrees on its left
    // for world axes or on its right for its own.
    const std::pair<RotateMode, Quaternion> kHalfWay[] = {
        {RotateMode::Shortest, Quaternion::Euler({0, 45, -45})},
        {RotateMode::Unwrapped, Quaternion::Euler({0, 45, 135})},
        {RotateMode::AddInWorld, Quaternion::Euler({0, 0, 135}) * tilt},
        {RotateMode::AddInSelf, tilt * Quaternion::Euler({0, 0, 135})},
    };
    for (const auto& [mode, expected] : kHalfWay) {
        transform.SetRotation(tilt);
        TweenRotate(transform, {0, 0, 270}, 1, mode)->SetEase(Ease::Linear);
        Step(15);
        EXPECT_LT(Quaternion::Angle(transform.Rotation(), expected), 0.2f) << static_cast<int>(mode);
        // Ends the half-finished tween, which would otherwise go on turning the transform during
        // the next mode.
        Tween::KillAll(transform);
    }
}

TEST_F(Tweens, AnIncrementalLoopGoesOnFromWhereItEnded) {
    MoveTo(10, 1)->SetLoops(Tween::kForever, LoopType::Incremental);
    // 75 frames are 2.5 s: two whole loops add 10 each and half of the third adds 5, giving 25.
    Step(75);
    EXPECT_NEAR(X(), 25, 1e-3f);
}

TEST_F(Tweens, ASequenceRunsItsStepsInTurnAndRewindsToLoop) {
    TweenSequence::Create()
        ->Append(MoveTo(10, 1)->OnComplete(Note("first")))
        .AppendInterval(0.5f)
        .Append(*MoveTo(20, 1))
        .SetLoops(2)
        .OnComplete(Note("all"));
    // One pass lasts 1 + 0.5 + 1 = 2.5 s. The frames add up to 40, 60, 90 and 180: resting in the
    // interval at 10, halfway from 10 to 20, then 0.5 s into the second pass at 5, and finally
    // past the end at 5 s, resting at 20.
    for (const auto& [frames, x] : {std::pair(40, 10), {20, 15}, {30, 5}, {90, 20}}) {
        Step(frames);
        EXPECT_NEAR(X(), x, 1e-3f);
    }
    EXPECT_THAT(calls, ElementsAre("first", "first", "all"));
}

TEST_F(Tweens, KillingByTargetStopsOrCompletes) {
    MoveTo(30, 1)->OnComplete(Note("stopped"));
    TweenScale(transform, {}, 1);
    // Limited to the scale property, this leaves the move running: 10 of its 30 frames bring x to
    // 10. The unrestricted kill then stops it there without calling "stopped".
    Tween::KillAll(transform, false, kScaleProperty);
    Step(10);
    Tween::KillAll(transform);
    Step(30);
    EXPECT_NEAR(X(), 10, 1e-3f);
    EXPECT_EQ(transform.LocalScale().x, 1);

    // Kills again from inside a completion callback, while the outer kill is still going through
    // the tweens. The sequence must still finish once, at x = 2, and the endless tween must not
    // report completion.
    const auto killAgain = [&] { Tween::KillAll(transform, true); };
    TweenSequence::Create()
        ->Append(MoveTo(1, 1)->OnComplete(killAgain))
        .Append(*MoveTo(2, 1))
        .OnComplete(Note("all"));
    TweenScale(transform, {}, 0)->SetLoops(Tween::kForever).OnComplete(Note("endless"));
    Tween::KillAll(transform, true);
    EXPECT_EQ(X(), 2);
    EXPECT_THAT(calls, ElementsAre("all"));
}

TEST_F(Tweens, EndSilentlyWithTheirTarget) {
    const Ref<Tween> sequence = TweenSequence::Create()->Append(*MoveTo(1, 1)).OnComplete(Note("sequence"));
    // Both short tweens fall due in the same frame. The first destroys their target, so the
    // second's callback and the longer sequence's must stay silent.
    MoveTo(1, 0.1f)->OnComplete([&] { object->DestroyNow(); });
    MoveTo(1, 0.1f)->OnComplete(Note("tweener"));
    Step(40);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(Tweens, ASequenceCannotHoldItself) {
    const Ref<TweenSequence> outer = TweenSequence::Create();
    const Ref<TweenSequence> inner = TweenSequence::Create();
    outer->Append(*inner);
    EXPECT_THROW(outer->Append(*outer), Error);
    // Refuses the indirect case too: outer already holds inner, so adding outer to inner would
    // close a loop.
    EXPECT_THROW(inner->Append(*outer), Error);
}

TEST(TweenScripts, TweenAMemberByName) {
    const ScriptWorld world;
    world.Eval(R"(
        local Tweening = Engine.Tweening
        node = Engine.SceneObject.New("card").transform
        Tweening.Tweener.Member(node, "localPosition", Engine.Vector3.New(0, 8, 0), 1)
            :SetEase(Tweening.Ease.Linear):OnComplete(function() done = node.localPosition.y end))");
    world.Step(31);
    EXPECT_EQ(world.Eval("return done").As<float>(), 8);
    EXPECT_THAT(world.ErrorOf("Engine.Tweening.Tweener.Member(node, 'name', 1, 1)"),
                testing::HasSubstr("to tween"));
}

}  // namespace
}  // namespace vorn
