/*
 * Packs the sample project, serves the packed content from a test server and runs the built client
 * on a virtual display, where real key presses open and drive the battle bench. The lobby and the
 * bench each announce themselves in the client's output, and the test waits for that line before
 * it sends the next keys. An interrupt then ends the client, and its error stream and screenshot
 * are examined after its exit.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "base/files.h"
#include "graphics/texture_2d.h"
#include "support/project_files.h"
#include "support/serve_program.h"
#include "support/test_screen.h"
#include "support/virtual_display.h"

namespace vorn {
namespace {

using testing::HasSubstr;

constexpr int kWidth = 320, kHeight = 240;

// F2 in the sample's lobby opens the bench, whose keys then drive its heroes with no script of the sample's.
TEST(BattleBench, OpensFromTheSampleAndTakesItsKeys) {
    const TemporaryFolder folder;
    ASSERT_EQ(Program(Program::Built("vorn-pack"), {ProjectFile("sample"), folder / "out", "--thin"}).Wait(),
              0);
    // Declared before the client, so it is destroyed after it and can serve for the client's whole
    // life.
    const ServeProgram server(folder / "out/content");
    const VirtualDisplay display(kWidth, kHeight);
    const std::string screenshot = folder / "bench.png";
    Program vorn(Program::Built("vorn"),
                 {folder / "out/app.zip", "--data", folder / "data", "--size",
                  fmt::format("{}x{}", kWidth, kHeight), "--screenshot", screenshot, "--set",
                  "update.test_endpoint=" + server.Url(), "--set", "audio.output=none"},
                 display.Environment());
    vorn.WaitForOutput("The lobby is open");
    display.Drive({"key", "F2"});
    vorn.WaitForOutput("The battle bench is open");
    for (const char* key : {"1", "space", "equal", "2", "3", "0", "0", "minus", "j", "4"}) {
        display.Drive({"key", key});
    }
    display.Drive({"keydown", "Up"});
    display.Drive({"keyup", "Up"});
    vorn.Signal(SIGINT);
    EXPECT_EQ(vorn.Wait(), 0);
    EXPECT_THAT(vorn.Errors(), HasSubstr("TestHeroManager"));
    // Leaving out the first letter makes this match both "Error" and "error".
    EXPECT_THAT(vorn.Errors(), testing::Not(HasSubstr("rror")));

    // The three heroes stand on the ground under the bench's sky.
    const std::string bytes = ReadFile(screenshot);
    if (const char* pictures = std::getenv("VORN_PICTURES"))
        ReplaceFile(fmt::format("{}/bench-sample", pictures), bytes);
    const Ref<Texture2D> frame = Texture2D::Decode(bytes);
    // Rows count up from the bottom, so row 235 of 240 lies near the top edge.
    const Color32 sky = Color32::From(frame->GetPixel(kWidth / 2, kHeight - 5));
    EXPECT_TRUE(IsNear(sky, {0x28, 0x30, 0x40, 0xff}, 3));
    int figures = 0;
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            const Color32 pixel = Color32::From(frame->GetPixel(x, y));
            // The sky cannot count as a figure: its red is about 0x28, or 40, far below 120.
            if (pixel.r > 120 && pixel.r > pixel.b + 40) ++figures;
        }
    }
    EXPECT_GT(figures, 60);
}

}  // namespace
}  // namespace vorn
