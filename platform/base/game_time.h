// The clocks of the frame loop, in seconds. Game time is scaled; unscaled and real time are not.
#pragma once

#include "base/types/type_of.h"

namespace vorn {

class Time {
public:
    static constexpr float kFixedStep = 1.0f / 30;

    Time() = delete;

    // At the start of this frame.
    static float Now();
    static double PreciseNow();
    static float UnscaledNow();
    // At this moment. With a fixed step it is unscaled time, so that a run does not depend on the machine's
    // speed.
    static double RealTime();

    // Inside a physics step, the step's length.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);

    // Counts from 1.
    static int FrameCount();

    // Makes every frame last this long, however long it took.
    static void UseFixedStep(float seconds = kFixedStep);
    static bool HasFixedStep();

    // For the frame loop.
    static void BeginFrame();
    // True while game time holds another physics step, which then is the current one.
    static bool NextPhysicsStep();

    static void Describe(Class<Time>& type);
};

}  // namespace vorn
