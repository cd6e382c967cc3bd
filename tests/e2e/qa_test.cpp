/*
 * Drives the client's testing tools through a virtual display with real mouse clicks and key
 * presses. The script opens a scene with the tools and prints a line once they exist, and the test
 * then clicks the capture button twice, types console commands and stops the client. Steps are
 * tied together by waiting for output or for files, with short sleeps where the client gives no
 * sign. The summary and the screenshot are read after the client has ended.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "graphics/texture_2d.h"
#include "support/packed_source.h"
#include "support/virtual_display.h"

namespace vorn {
namespace {

using testing::HasSubstr;

// Must agree with the size given to the client as text below, because the clicks are worked out
// from the height.
constexpr int kWidth = 320, kHeight = 240;

// Opens the testers' scene as soon as the game is up.
constexpr std::string_view kMain = R"(
    function main() end
    function OnInit() end
    function OnKeyDown() end
    function OnMouseButtonDown() end
    function OnApplicationLaunched()
        AutoQARuntimeProfilerInterface.EnterResourceTestScene()
        local function WhenOpen()
            if Engine.SceneObject.Find("Tools") then
                UpdateBeat:Remove(WhenOpen)
                print("The QA scene is open")
            end
        end
        UpdateBeat:Add(WhenOpen)
    end)";

// The script waits for the object named Tools, so that name must stay the same in both.
constexpr std::string_view kScene = R"({"children": [
    {"name": "Eye", "components": {"Camera": {"clear": "Color", "backgroundColor": "#304050"}}},
    {"name": "Tools", "components": {"VornProfilerSDK": {}, "Example": {}, "ConsoleSimpleDemo": {},
                                     "ShowConsole": {}}}
]})";

// Waits for a file that the client writes.
std::string FileIn(const std::string& folder, std::string_view ending) {
    // The steady clock keeps the limit of one minute right even if the system time is set
    // meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        // The client may not have made the folder yet, and iterating over a missing one would
        // throw.
        if (IsFolder(folder)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                // Goes by the name alone: a file can be found here while the client is still
                // writing it.
                if (entry.path().string().ends_with(ending)) return entry.path();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw Error("no {} file came in {}", ending, folder);
}

TEST(QaTools, TheCaptureWindowAndTheConsoleTakeRealClicksAndKeys) {
    const TemporaryFolder folder;
    // The scene's path has to end in the name that the client opens for the resource test.
    const std::string package =
        folder.Write("app.zip", Pack({{"Lua/main.lua", std::string(kMain)},
                                      {"Assets/Scenes/AutoQAResourceTestScene.scene", std::string(kScene)}})
                                    .application);
    const std::string shot = folder / "qa.png";
    const VirtualDisplay display(kWidth, kHeight);
    Program vorn(Program::Built("vorn"),
                 {package, "--data", folder / "data", "--scene", "Launcher", "--size", "320x240",
                  "--screenshot", shot, "--set", "development_build=true", "--set", "audio.output=none"},
                 display.Environment());
    vorn.WaitForOutput("The QA scene is open");
    // Finding the object does not mean that its window has been drawn, so a few frames pass before
    // the click.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // The capture's window has its corner at the centre; its button is below the title.
    display.Click(172, kHeight - 165);
    const std::string raw = FileIn(folder / "data/VornProfiler", "_0.raw");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The same button as before, now to end the capture, which brings the summary file. It is at
    // (172, 75) from the bottom left, thus 12 to the right of the centre (160, 120) and 45 below
    // it.
    display.Click(172, kHeight - 165);
    const std::string summary = FileIn(folder / "data/VornProfiler", "_0.frame");
    EXPECT_GT(std::filesystem::file_size(raw), 8u);

    // The button at the top left shows the console; its command line is at the foot of the screen.
    display.Click(30, kHeight - 18);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Gives the command line the focus; without it the keys would not reach it.
    display.Click(100, 24);
    display.Drive({"type", "--delay", "20", "Gravity 2"});
    display.Drive({"key", "Return"});
    vorn.WaitForOutput("Gravity = 2");
    display.Drive({"type", "--delay", "20", "LoadLe"});
    display.Drive({"key", "Tab"});
    // The completion comes in a frame of its own; what is typed in that frame would land before it.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Starts with a space, since the completed command is already on the line and the argument
    // must be apart from it.
    display.Drive({"type", "--delay", "20", " Level2"});
    display.Drive({"key", "Return"});
    vorn.WaitForOutput("现在传入的参数名称：'Level2'!");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // The exit status of 0 shows that an interrupt is an orderly end.
    vorn.Signal(SIGINT);
    EXPECT_EQ(vorn.Wait(), 0) << vorn.Errors();
    const std::vector<std::string> lines = Split(ReadFile(summary), '\n');
    // An assertion that stops the test, because the lines are indexed next.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "|gpu||ui||memory|");
    EXPECT_GT(std::stoi(lines[1]), std::stoi(lines[0]));
    EXPECT_EQ(Texture2D::Decode(ReadFile(shot))->Size(), (Vector2{kWidth, kHeight}));
    // The folder that the variable names must exist and hold no qa.png yet, as copy_file throws
    // otherwise.
    if (const char* pictures = std::getenv("VORN_PICTURES"))
        std::filesystem::copy_file(shot, std::string(pictures) + "/qa.png");
}

}  // namespace
}  // namespace vorn
