#include <gmock/gmock.h>

#include "base/game_time.h"
#include "core/timing/scheduler.h"
#include "core/timing/scheduler_manager.h"
#include "core/timing/timer.h"
#include "core/timing/timer_controller.h"
#include "core/timing/wait_instructions.h"
#include "scene/frame_loop.h"
#include "support/script_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Frames last a quarter of a second here, which floats hold exactly.
class Timing : public testing::Test, public ScriptWorld {
protected:
    Timing() {
        Time::UseFixedStep(0.25f);
        Eval(R"(Schedule = SchedulerManager.Schedule
                function Say(text) return function() print(text) end end)");
    }

    std::vector<std::string> LinesOf(int frames) {
        Step(frames);
        const std::vector<std::string> lines = log.Lines();
        log.Clear();
        return lines;
    }
};

TEST_F(Timing, DueCallsRunNewestFirstAlsoAfterASceneLoad) {
    EXPECT_TRUE(Eval("return Schedule(0, Say 'at once')").IsNil());
    Eval("Schedule(1, Say 'a') Schedule(1, print, 'b') Schedule(1, Say 'c') Schedule(-1, Say 'overdue')");
    Scheduler::Instance()->StartRoutine(Scheduler::DelayCall([] { Log::Info("routine"); }, 1));
    SceneManager::Open("Next", LoadSceneMode::Single, {});
    EXPECT_THAT(LinesOf(3), ElementsAre("at once", "overdue"));
    EXPECT_THAT(LinesOf(1), ElementsAre("c", "b", "a", "routine"));
}

TEST_F(Timing, ACallMayCancelAndScheduleOthers) {
    Eval(R"(
        local cancelled = Schedule(0.1, Say "cancelled")
        Schedule(0.1, Say "kept")
        Schedule(0.1, function()
            print(SchedulerManager.Cancel(cancelled), SchedulerManager.Cancel(cancelled) == cancelled)
            Schedule(-1, Say "added")
        end))");
    EXPECT_THAT(LinesOf(1), ElementsAre("nil\ttrue", "kept"));
    EXPECT_THAT(LinesOf(1), ElementsAre("added"));
}

TEST_F(Timing, ASpentHandleCancelsNothing) {
    Eval("ran = Schedule(0.1, Say 'ran'); cancelled = Schedule(5, Say 'cancelled')");
    EXPECT_THAT(LinesOf(1), ElementsAre("ran"));
    Eval(R"(SchedulerManager.Cancel(cancelled)
            for _, text in ipairs {'first', 'second'} do Schedule(0.1, Say(text)) end
            print(SchedulerManager.Cancel(ran) == ran, SchedulerManager.Cancel(cancelled) == cancelled))");
    EXPECT_THAT(LinesOf(1), ElementsAre("true\ttrue", "second", "first"));
}

TEST_F(Timing, AFailedCallPutsTheOthersOffByAFrame) {
    Eval("Schedule(0.1, Say 'late') Schedule(0.1, error, 'broken')");
    Step();
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(log.Lines(), IsEmpty());
    EXPECT_THAT(LinesOf(1), ElementsAre("late"));
}

TEST_F(Timing, ADisabledSchedulerDropsItsCallsAndTakesOnlyThoseWithAnArgument) {
    Eval("Schedule(0.1, Say 'dropped')");
    SchedulerManager::Instance()->SetEnabled(false);
    EXPECT_TRUE(Eval("return Schedule(0.1, Say 'refused')").IsNil());
    Eval("Schedule(0.1, print, 'taken')");
    SchedulerManager::Instance()->SetEnabled(true);
    EXPECT_THAT(LinesOf(2), ElementsAre("taken"));
}

TEST_F(Timing, ATimerNeedsMoreThanItsDelayAndFreesItsSlotOneExpiryAfterItsLastCall) {
    Timer::Add(0.5f, Action<int>([](int count) { Log::Info("{} at {}", count, Time::Now()); }), 2);
    for (int slot = 1; slot < Timer::Capacity; ++slot) Timer::Add(1000, [] {});
    EXPECT_THAT(LinesOf(8), ElementsAre("0 at 0.75", "1 at 1.5"));

    Timer::Add(0, [] { Log::Info("dropped"); });
    EXPECT_THAT(log.Warnings(), ElementsAre("timer count overflow! capacity: 100"));
    Step();
    Timer::Add(0, [] { Log::Info("once"); });
    EXPECT_THAT(LinesOf(5), ElementsAre("once"));

    FrameLoop::Shutdown();
    Timer::Add(0, [] {});
    EXPECT_FALSE(Timer::Instance());
}

TEST_F(Timing, ATimerThatThrowsDoesNotStarveTheOthers) {
    Timer::Add(
        0.6f, [] { throw Error("broken"); }, 0);
    Timer::Add(0.6f, [] { Log::Info("later slot"); });
    Step(5);
    EXPECT_THAT(log.Errors(), ElementsAre("broken"));
    EXPECT_THAT(log.Lines(), ElementsAre("later slot"));
}

template <class Group>
Routine WaitForBoth() {
    const float start = Time::Now();
    Group group({std::make_shared<Waiter>(0.5f), std::make_shared<Waiter>(0.75f)});
    co_await group;
    Log::Info("{}", Time::Now() - start);
}

TEST_F(Timing, WaitsRunSideBySideOrOneAfterAnother) {
    RunningRoutine::Start(WaitForBoth<ActionQueue>());
    RunningRoutine::Start(WaitForBoth<ActionOneByOne>());
    EXPECT_THAT(LinesOf(10), ElementsAre("0.75", "1.5"));
}

TEST_F(Timing, TheControllerSetsTheTimeScaleOnlyWhenItIsEdited) {
    const Ref<TimerController> controller = SceneObject::Create("time")->AddComponent<TimerController>();
    controller->adjustTimeScale = 2;
    Step();
    EXPECT_EQ(controller->currentTimeScale, 1);
    controller->GetSceneObject().SendMessage("OnValidate");
    Step();
    EXPECT_EQ(controller->currentTimeScale, 2);
}

}  // namespace
}  // namespace vorn
