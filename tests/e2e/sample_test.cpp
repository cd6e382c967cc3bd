/*
 * Runs the sample project from packing or download to the drawn lobby and judges it by single
 * pixels of a screenshot. One test goes through the run-sample script without a display; the other
 * packs, serves and plays the sample itself, clicking on a virtual display. The pixel positions
 * hold for the one window size set here.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "base/files.h"
#include "support/project_files.h"
#include "support/serve_program.h"
#include "support/test_screen.h"
#include "support/virtual_display.h"

namespace vorn {
namespace {

using testing::HasSubstr;

constexpr Color32 kGold{0xf0, 0xc3, 0x6a, 0xff};

// In the lobby at half its size, from the bottom left.
constexpr int kWidth = 270, kHeight = 480;
// Change these together with the size above or the layout of the lobby.
constexpr std::pair kButton(60, 112), kToggleMark(211, 30), kFirstPortrait(25, 300);

class Sample : public testing::Test {
protected:
    Color32 PixelAt(std::pair<int, int> point) const {
        return Color32::From(Texture2D::Decode(ReadFile(screenshot))->GetPixel(point.first, point.second));
    }

    const TemporaryFolder folder;
    // The script in the first test is given only the folder, so this name must match the one that
    // it writes.
    const std::string screenshot = folder / "lobby.png";
    const std::string size = fmt::format("{}x{}", kWidth, kHeight);
};

TEST_F(Sample, WithoutADisplayItIsDownloadedAndDrawn) {
    const std::string programs = std::filesystem::path(Program::Built("vorn")).parent_path();
    // Empty variables keep the client off a desktop that the tests may be run from.
    Program run(ProjectFile("scripts/run-sample"), {programs, folder.Path(), "--size", size},
                {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    ASSERT_EQ(run.Wait(), 0) << run.Errors();

    EXPECT_THAT(run.Output(), HasSubstr(screenshot));
    EXPECT_TRUE(IsFile(folder / "data/android/1.2/script/script.ab"));
    EXPECT_TRUE(IsNear(PixelAt(kButton), kGold));
    const Color32 portrait = PixelAt(kFirstPortrait);
    // Tells a warm picture from a grey or blue ground: a red of 200 needs a blue below 100.
    EXPECT_GT(portrait.r, 2 * portrait.b);
    // Shows that the toggle starts unlit, which gives the gold mark in the other test its meaning.
    EXPECT_FALSE(IsNear(PixelAt(kToggleMark), kGold));
}

TEST_F(Sample, AClickIsEchoedAndTheLanguageIsRemembered) {
    ASSERT_EQ(Program(Program::Built("vorn-pack"), {ProjectFile("sample"), folder / "out", "--thin"}).Wait(),
              0);
    const ServeProgram server(folder / "out/content");
    const VirtualDisplay display(kWidth, kHeight);

    // One whole session in a new process on the same data folder. It clicks after the lobby is
    // open and the server connected, and the count in the echo is 1 in both sessions.
    const auto play = [&](std::initializer_list<std::pair<int, int>> clicks) {
        Program vorn(
            Program::Built("vorn"),
            {folder / "out/app.zip", "--data", folder / "data", "--size", size, "--screenshot", screenshot,
             "--set", "update.test_endpoint=" + server.Url(), "--set", "audio.output=none"},
            display.Environment());
        vorn.WaitForOutput("The lobby is open");
        vorn.WaitForOutput("Connected to the game server");
        for (const auto& [x, y] : clicks) display.Click(x, y);
        vorn.WaitForOutput("The server says: 来自大厅的问候，第 1 次");
        vorn.Signal(SIGINT);
        EXPECT_EQ(vorn.Wait(), 0);
        EXPECT_EQ(vorn.Errors(), "");
    };
    play({kToggleMark, kButton});
    // Leaves the toggle alone, so its gold mark in this session's screenshot can come only from
    // what the first one stored.
    play({kButton});
    EXPECT_TRUE(IsNear(PixelAt(kToggleMark), kGold));
}

}  // namespace
}  // namespace vorn
