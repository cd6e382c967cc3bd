// Frame-stepped routines, written as coroutines:
//
//   Routine HealthBar::Drain(float seconds) {
//       co_await WaitSeconds(0.1f);
//       for (float t = 0; t < seconds; t += Time::DeltaTime()) {
//           SetValue(1 - t / seconds);
//           co_await NextFrame();
//       }
//   }
//
// Behaviour::StartRoutine runs the first step at once. A routine outlives the call that made it, so it takes
// its parameters by value, is never a lambda with captures, and keeps Refs, not pointers, across a wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>

#include "base/operation.h"

namespace vorn {

class RunningRoutine;

// What a routine is waiting for. It is asked once a frame, at the wait's phase.
class Wait {
public:
    enum class Phase { AfterUpdate, EndOfFrame };

    virtual ~Wait() = default;
    virtual bool IsOver() = 0;
    virtual Phase GetPhase() const { return Phase::AfterUpdate; }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().run->Suspend(routine, *this);
    }
    void await_resume() const {}
};

// A routine that has not started. Awaited inside another, it runs as part of that one, and what it throws
// arrives there.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* run = nullptr;
        Handle caller;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

// A routine that has been started. It is done once it has ended, failed or been stopped; a failure is logged.
class RunningRoutine final : public Operation {
public:
    explicit RunningRoutine(Routine routine);

    // Starts a routine that belongs to no component, and so runs until it ends.
    static Ref<RunningRoutine> Start(Routine routine);
    // For the frame loop: resumes the routines whose wait is over, oldest wait first.
    static void ResumeAll(Wait::Phase phase);
    static void StopAll();

    // Runs it up to its next wait.
    void Step();
    // Its locals unwind at once, or, when it is in mid-step, at its next wait.
    void Stop();

    static void Describe(Class<RunningRoutine, Operation>& type);

private:
    friend class Routine;
    friend class Wait;

    void Suspend(Routine::Handle innermost, Wait& wait);
    bool IsReady(Wait::Phase phase);
    void End();

    Routine m_routine;
    Routine::Handle m_innermost;
    Wait* m_wait = nullptr;
    int m_waitingSince = 0;
    bool m_stepping = false;
    bool m_stopped = false;
};

// Every wait but EndOfFrame lasts at least until the next frame, unless there is nothing to wait for.

class NextFrame final : public Wait {
public:
    bool IsOver() override { return true; }
};

class EndOfFrame final : public Wait {
public:
    bool IsOver() override { return true; }
    Phase GetPhase() const override { return Phase::EndOfFrame; }
};

// Both count from each co_await, so one may be kept and used again.
class WaitSeconds : public Wait {
public:
    explicit WaitSeconds(float seconds);

    bool IsOver() override;
    bool await_ready();

protected:
    WaitSeconds(float seconds, double (*clock)()) : m_seconds(seconds), m_clock(clock) {}

private:
    float m_seconds;
    double (*m_clock)();
    double m_end = 0;
};

class WaitRealSeconds final : public WaitSeconds {
public:
    explicit WaitRealSeconds(float seconds);
};

// g++ 12 mishandles the captures of a lambda written inside a co_await, so capture by reference only.
class WaitUntil final : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : m_condition(std::move(condition)) {}

    bool IsOver() override { return m_condition(); }
    bool await_ready() { return IsOver(); }

private:
    std::function<bool()> m_condition;
};

class WaitForOperation final : public Wait {
public:
    explicit WaitForOperation(Ref<Operation> operation) : m_operation(std::move(operation)) {}

    bool IsOver() override { return !m_operation || m_operation->IsDone(); }
    bool await_ready() { return IsOver(); }

private:
    Ref<Operation> m_operation;
};

// Waits for an operation or a started routine.
template <std::derived_from<Operation> T>
WaitForOperation operator co_await(const Ref<T>& operation) {
    return WaitForOperation(operation);
}

}  // namespace vorn
