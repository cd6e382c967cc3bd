// An engine to test in: stepped time, a data folder of its own and a captured log. It shuts down with the
// test.
#pragma once

#include <functional>

#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace vorn {

class TestWorld {
public:
    // The application package is "app.zip" in the folder, and the persistent data folder is "data".
    TestWorld();
    ~TestWorld();

    // Each frame is 1/30 s.
    static void Step(int frames = 1);
    static void StepSeconds(float seconds);
    // For what another thread or process is doing: steps until it has happened, and throws after a minute.
    static void StepUntil(const std::function<bool()>& happened);

    TemporaryFolder folder;
    LogCapture log;
};

}  // namespace vorn
