/*
 * Keeps the clocks of the frame loop in one shared set of values, which the getters read and
 * Describe publishes as Engine.Time. BeginFrame moves game and unscaled time on and counts the
 * frame. NextPhysicsStep then lets the physics clock catch up with game time, one step a call, and
 * is to be called until it returns false: that last call also turns DeltaTime back from the step's
 * length to the frame's.
 */
#include "base/game_time.h"

#include <chrono>

#include "base/error.h"
#include "base/types/class.h"

namespace vorn {
namespace {

// A longer frame, such as one that loads, counts as this long, so that the game does not jump.
constexpr double kLongestGameFrame = 1.0 / 3;
constexpr float kHighestTimeScale = 100;
constexpr float kShortestPhysicsStep = 0.0001f;

const auto s_startup = std::chrono::steady_clock::now();

struct Clocks {
    // The running times are doubles, since a float that has grown for hours would lose the digits
    // of a short frame added to it.
    double now = 0;
    double unscaledNow = 0;
    double physicsNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float physicsStep = 0.02f;
    float scale = 1;
    float fixedStep = 0;
    int frame = 1;
    bool inPhysicsStep = false;
} s_clocks;

}  // namespace

float Time::Now() {
    return static_cast<float>(s_clocks.now);
}

double Time::PreciseNow() {
    return s_clocks.now;
}

float Time::UnscaledNow() {
    return static_cast<float>(s_clocks.unscaledNow);
}

double Time::RealTime() {
    if (HasFixedStep()) return s_clocks.unscaledNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s_startup).count();
}

float Time::DeltaTime() {
    return s_clocks.inPhysicsStep ? s_clocks.physicsStep : s_clocks.delta;
}

float Time::UnscaledDeltaTime() {
    return s_clocks.unscaledDelta;
}

float Time::FixedDeltaTime() {
    return s_clocks.physicsStep;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Put as a negation so that NaN is refused too. A step of 0 would never move the physics
    // clock, and NextPhysicsStep would stay true for ever.
    if (!(seconds >= kShortestPhysicsStep)) {
        throw Error("a physics step lasts at least {} s", kShortestPhysicsStep);
    }
    s_clocks.physicsStep = seconds;
}

float Time::TimeScale() {
    return s_clocks.scale;
}

void Time::SetTimeScale(float scale) {
    // NaN fails this test as well. A scale of 0 is allowed and stops game time, and physics with
    // it, while unscaled time goes on.
    if (!(scale >= 0 && scale <= kHighestTimeScale)) {
        throw Error("the time scale is 0 to {}", kHighestTimeScale);
    }
    s_clocks.scale = scale;
}

int Time::FrameCount() {
    return s_clocks.frame;
}

void Time::UseFixedStep(float seconds) {
    s_clocks.fixedStep = seconds;
}

bool Time::HasFixedStep() {
    return s_clocks.fixedStep > 0;
}

void Time::BeginFrame() {
    // Measured against the sum of all earlier frames, not the last reading of the clock, so
    // rounding does not build up into drift.
    const double elapsed = HasFixedStep() ? s_clocks.fixedStep : RealTime() - s_clocks.unscaledNow;
    // The limit comes before the scale: a frame of 2 s at scale 2 moves game time by 2/3 s, but
    // unscaled time by the full 2 s.
    const double gameElapsed =
        (HasFixedStep() ? elapsed : std::min(elapsed, kLongestGameFrame)) * s_clocks.scale;
    s_clocks.unscaledDelta = static_cast<float>(elapsed);
    s_clocks.unscaledNow += elapsed;
    s_clocks.delta = static_cast<float>(gameElapsed);
    s_clocks.now += gameElapsed;
    ++s_clocks.frame;
}

bool Time::NextPhysicsStep() {
    // What does not fill a step waits for later frames. With steps of 0.02 s and frames of 0.033
    // s, the first frame runs one step and leaves 0.013 s; the second runs two and leaves 0.006 s.
    s_clocks.inPhysicsStep = s_clocks.physicsNow + s_clocks.physicsStep <= s_clocks.now;
    if (s_clocks.inPhysicsStep) s_clocks.physicsNow += s_clocks.physicsStep;
    return s_clocks.inPhysicsStep;
}

void Time::Describe(Class<Time>& type) {
    type.Variable("time", &Now)
        .Variable("unscaledTime", &UnscaledNow)
        .Variable("realTime", &RealTime)
        .Variable("deltaTime", &DeltaTime)
        .Variable("unscaledDeltaTime", &UnscaledDeltaTime)
        .Variable("fixedDeltaTime", &FixedDeltaTime, &SetFixedDeltaTime)
        .Variable("timeScale", &TimeScale, &SetTimeScale)
        .Variable("frameCount", &FrameCount);
}

const Described<Time> kTime("Engine.Time");

}  // namespace vorn
