/*
 * Steps coroutines from one wait to the next. Step resumes the innermost coroutine until one
 * suspends on a Wait, then puts the routine in the global Waiting list; ResumeAll takes out those
 * whose wait is over and steps them again. When the outermost coroutine has ended, or the routine
 * is stopped, End destroys the coroutine frames and completes the operation.
 */
#include "base/routine.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/types/class.h"

namespace vorn {
namespace {

// Every waiting routine, oldest wait first. One that has been resumed leaves an empty place until the pass
// ends.
struct Waiting : std::vector<Ref<RunningRoutine>> {};

// Frame lengths are floats, so thirty frames of 1/30 s may come to a hair under a second.
constexpr double kTolerance = 1e-6;

}  // namespace

// Only makes the awaited routine the innermost; the loop in Step then resumes it, and goes back to
// the caller once it is done.
void Routine::await_suspend(Handle caller) {
    m_handle.promise().run = caller.promise().run;
    m_handle.promise().caller = caller;
    m_handle.promise().run->m_innermost = m_handle;
}

void Routine::await_resume() const {
    if (m_handle.promise().failure) std::rethrow_exception(m_handle.promise().failure);
}

RunningRoutine::RunningRoutine(Routine routine)
    : m_routine(std::move(routine)), m_innermost(m_routine.m_handle) {
    m_innermost.promise().run = this;
}

Ref<RunningRoutine> RunningRoutine::Start(Routine routine) {
    const Ref<RunningRoutine> running = New<RunningRoutine>(std::move(routine));
    running->Step();
    return running;
}

void RunningRoutine::ResumeAll(Wait::Phase phase) {
    Waiting& waiting = Global<Waiting>();
    // The count is fixed first, so a routine that Step queues again waits for a later pass.
    for (std::size_t index = 0, count = waiting.size(); index < count; ++index) {
        const Ref<RunningRoutine> routine = waiting[index];
        if (!routine->IsReady(phase)) continue;
        waiting[index] = nullptr;
        routine->Step();
    }
    std::erase_if(waiting, [](const Ref<RunningRoutine>& routine) { return !routine || routine->IsDone(); });
}

void RunningRoutine::StopAll() {
    for (const Ref<RunningRoutine>& routine : std::exchange(Global<Waiting>(), {})) routine->Stop();
}

void RunningRoutine::Step() {
    const Ref<RunningRoutine> keep(this);
    m_wait = nullptr;
    m_stepping = true;
    while (m_innermost && !m_wait && !m_stopped) {
        const Routine::Handle current = m_innermost;
        current.resume();
        // The outermost routine has no caller, so the handle becomes null and the loop ends.
        if (current.done()) m_innermost = current.promise().caller;
    }
    m_stepping = false;

    if (m_wait && !m_stopped) return Global<Waiting>().push_back(keep);
    Guarded([&] { m_routine.await_resume(); });
    End();
}

void RunningRoutine::Stop() {
    if (std::exchange(m_stopped, true)) return;
    // In mid-step the frames are in use and cannot be destroyed yet; Step sees the flag and calls
    // End itself.
    if (!m_stepping) End();
}

void RunningRoutine::Suspend(Routine::Handle innermost, Wait& wait) {
    m_innermost = innermost;
    m_wait = &wait;
    m_waitingSince = Time::FrameCount();
}

bool RunningRoutine::IsReady(Wait::Phase phase) {
    if (!m_wait || m_wait->GetPhase() != phase) return false;
    // Without this, NextFrame, whose IsOver is always true, could end in the frame it began.
    if (phase == Wait::Phase::AfterUpdate && m_waitingSince == Time::FrameCount()) return false;

    // A condition is the routine's own code: it may throw, or stop the routine that it lives in.
    bool over = false;
    m_stepping = true;
    if (!Guarded([&] { over = m_wait->IsOver(); })) m_stopped = true;
    m_stepping = false;
    // A stopped routine counts as ready so that Step runs, skips its loop and reaches End.
    return over || m_stopped;
}

void RunningRoutine::End() {
    // Destroying the frames may drop the last other Ref to this routine.
    const Ref<RunningRoutine> keep(this);
    m_stopped = true;
    m_wait = nullptr;
    m_innermost = nullptr;
    m_routine = {};
    Complete();
}

WaitSeconds::WaitSeconds(float seconds) : WaitSeconds(seconds, &Time::PreciseNow) {}

bool WaitSeconds::await_ready() {
    m_end = m_clock() + m_seconds;
    return false;
}

bool WaitSeconds::IsOver() {
    return m_clock() >= m_end - kTolerance;
}

WaitRealSeconds::WaitRealSeconds(float seconds) : WaitSeconds(seconds, &Time::RealTime) {}

void RunningRoutine::Describe(Class<RunningRoutine, Operation>& type) {
    type.Method("Stop", &RunningRoutine::Stop);
}

const Described<RunningRoutine> kRunningRoutine("Engine.Routine");

}  // namespace vorn
