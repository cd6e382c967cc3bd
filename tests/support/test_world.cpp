/*
 * Sets the engine up for one test and drives its frames by hand. Time advances in fixed steps, so
 * a test's result does not hang on the machine's speed, and the frame loop is shut down with the
 * world.
 */
#include "support/test_world.h"

#include <chrono>
#include <thread>

#include "base/game_time.h"
#include "base/maths/scalar.h"
#include "host/application.h"
#include "scene/frame_loop.h"

namespace vorn {

TestWorld::TestWorld() {
    Time::UseFixedStep();
    // A test that stopped time would otherwise hold the next one still.
    Time::SetTimeScale(1);
    Application::SetFolders(folder / "app.zip", folder / "data");
}

TestWorld::~TestWorld() {
    FrameLoop::Shutdown();
}

void TestWorld::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) FrameLoop::Step();
}

void TestWorld::StepSeconds(float seconds) {
    // Rounded, as the division may fall just short of a whole number: 1 s is 30 frames.
    Step(RoundToInt(seconds / Time::kFixedStep));
}

void TestWorld::StepUntil(const std::function<bool()>& happened) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!happened()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw Error("what the test waits for did not happen");
        }
        Step();
        // Gives the awaited thread or process some time between frames.
        std::this_thread::sleep_for(200us);
    }
}

}  // namespace vorn
