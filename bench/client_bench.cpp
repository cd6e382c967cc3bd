/*
 * Measures the client as a whole: how long it takes to start, and whether it grows over a long
 * run. The start is timed on built programs run as child processes, against one that draws a bare
 * triangle. The growth is measured inside this process, by opening and closing the sample's lobby
 * many times and comparing resident memory before and after.
 */
#include <unistd.h>

#include "base/files.h"
#include "base/text.h"
#include "bench.h"
#include "support/game_world.h"
#include "support/program.h"
#include "support/project_files.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

Side Running(std::string_view program, std::vector<std::string> arguments) {
    Side side = [program, arguments = std::move(arguments)] {
        // A program that failed early would look fast, so a failure ends the suite.
        if (Program(Program::Built(program), arguments).Wait() != 0) throw Error("{} has failed", program);
    };
    // The work is done in the child; this thread does little but wait for it.
    side.clock = Side::Clock::Children;
    return side;
}

double ResidentMebibytes() {
    // The second field of statm is the resident size in pages: 25,600 pages of 4,096 bytes make
    // 100 MiB.
    const double pages = ParseNumber<double>(Split(ReadFile("/proc/self/statm"), ' ')[1]).value();
    return pages * getpagesize() / (1 << 20);
}

const Suite kStart("client/start", [] {
    const TemporaryFolder folder;
    WritePacked(PackWithScript({}), folder / "out");
    // The first frame is the one that runs `main`. The time includes the quit.
    const Side client = Running("vorn", {folder / "out/app.zip", "--data", folder / "data", "--scene",
                                         "Launcher", "--headless", "--frames", "3"});
    Report("to the second frame after main, to one bare triangle",
           RatioOfPairs(client, Running("vorn-bench-triangle", {})), 2);
});

const Suite kMemory("client/memory", [] {
    GameWorld game;
    const TestScreen screen(135, 240);
    game.Launch(ReadSource(ProjectFile("sample")));
    const auto openAndClose = [&](int frames) {
        constexpr int kFramesOpen = 20;
        for (int frame = 0; frame < frames; frame += kFramesOpen) {
            for (int step = 0; step < kFramesOpen; ++step) {
                game.Step();
                // Waits for the picture, as a window does. Otherwise the driver queues frames by the dozen.
                screen.Pixel(0, 0);
            }
            // Each round destroys the lobby that the last one left and opens the next, so one must
            // be open before the first round.
            game.Eval("Engine.Object.Destroy(assert(Engine.SceneObject.Find('Lobby(Clone)'))); OpenLobby()");
            // Kept lines would otherwise count as growth.
            game.log.Clear();
        }
    };
    game.StepUntil([&] { return std::ranges::count(game.log.Lines(), "The lobby is open") > 0; });
    // Fills caches and pools first, so that the figure shows lasting growth. The 9,000 frames
    // after it are 450 rounds, which leaves about 4.6 KiB to a round.
    openAndClose(1'000);
    const double before = ResidentMebibytes();
    openAndClose(9'000);
    Report("MiB grown in 9,000 more frames of opening and closing the lobby", ResidentMebibytes() - before,
           2);
});

}  // namespace
}  // namespace vorn
