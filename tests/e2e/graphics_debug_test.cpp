#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <thread>

#include "base/error.h"
#include "base/files.h"
#include "graphics/texture_2d.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/virtual_display.h"

namespace vorn {
namespace {

using testing::HasSubstr;

// The panel's canvas is laid out for this size, so a point of it is a pixel of the window.
constexpr int kWidth = 640, kHeight = 480;

// Opens the graphics test scene, then tells where each control to click is and what has changed, each once,
// as it comes. The canvas covers the screen, so a control's world position is its pixel, from the bottom
// left.
constexpr std::string_view kMain = R"(
    function main() end
    function OnInit() end
    function OnKeyDown() end
    function OnMouseButtonDown() end
    function OnApplicationFocus() end
    local said = {}
    local function Say(text)
        if not said[text] then said[text] = true print(text) end
    end
    local function Place(name, transform)
        local at = transform.position
        Say(string.format("%s at %d %d", name, math.floor(at.x + 0.5), math.floor(at.y + 0.5)))
    end
    function OnApplicationLaunched()
        LuaHelper.GetResManager():AsyncLoadLevel("GraphicsDebugScene")
        UpdateBeat:Add(function()
            local ui = Engine.SceneObject.Find("DebugUI")
            if not ui then return end
            Place("Open", ui.transform:Find("Open"))
            local settings = ui.transform:Find("Settings")
            if not settings.gameObject.activeFlag then return end
            local shadow = settings:Find("Shadow")
            Place("Shadow", shadow)
            Place("FrameRate", settings:Find("FrameRate"))
            if not shadow:GetComponent(typeof(Engine.UI.Toggle)).isOn then Say("The shadow switch is off") end
            floor = floor or Engine.SceneObject.Find("ShadowFloor")
            if floor and not floor.activeFlag then Say("The floor is hidden") end
            local list = settings:Find("FrameRate/Dropdown List")
            local first = list and list:Find("Content/Item 0: 15")
            if first then Place("Item 0: 15", first) end
            if Engine.Application.targetFrameRate == 15 then Say("The frame rate is 15") end
        end)
    end)";

// The sample's scene, with what it places.
Files SampleScene() {
    Files source{{"Lua/main.lua", std::string(kMain)}};
    const auto add = [&](const std::string& path) { source[path] = ReadFile(ProjectFile("sample/" + path)); };
    for (const std::string& path : GraphicsDebugSceneFiles()) add(path);
    return source;
}

class Client {
public:
    Client(const VirtualDisplay& display, const std::vector<std::string>& arguments)
        : m_display(display), m_program(Program::Built("vorn"), arguments, display.Environment()) {}

    // Clicks the control as soon as the client has told where it is.
    void Click(const std::string& name) {
        const std::string said = name + " at ";
        m_program.WaitForOutput(said);
        // The last place told, should the layout have moved it.
        const std::string output = m_program.Output();
        const std::regex place(said + "(\\d+) (\\d+)");
        std::smatch found;
        for (auto at = std::sregex_iterator(output.begin(), output.end(), place);
             at != std::sregex_iterator(); ++at) {
            found = *at;
        }
        if (found.empty()) throw Error("no place for {} in {}", name, output);
        m_display.Click(std::stoi(found[1]), std::stoi(found[2]));
    }

    // Waits for the preferences file to hold the int.
    void WaitForPreference(const std::string& file, std::string_view key, int value) {
        const std::string field =
            fmt::format("{}:{}\n3:int\n{}:{}\n", key.size(), key, fmt::to_string(value).size(), value);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!IsFile(file) || ReadFile(file).find(field) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline || m_program.HasEnded()) {
                throw Error("{} did not become {}; the client wrote:\n{}\n{}", key, value, m_program.Output(),
                            m_program.Errors());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    Program* operator->() { return &m_program; }

private:
    const VirtualDisplay& m_display;
    Program m_program;
};

// The floor's light grey, as the panel's own tests see it.
bool FloorColoured(Color32 pixel) {
    return pixel.r > 150 && pixel.g > 150 && pixel.b > 120;
}

TEST(GraphicsDebugWindow, RealClicksOpenTheSettingsSwitchTheShadowsOffAndChooseAFrameRate) {
    const TemporaryFolder folder;
    const std::string package = folder.Write("app.zip", Pack(SampleScene()).application);
    const std::string shot = folder / "graphics-debug.png";
    const std::string preferences = folder / "data/preferences";
    const VirtualDisplay display(kWidth, kHeight);
    Client vorn(display, {package, "--data", folder / "data", "--scene", "Launcher", "--size", "640x480",
                          "--screenshot", shot, "--set", "audio.output=none"});

    // The first start keeps the live settings: real shadows on, 30 frames a second.
    vorn.WaitForPreference(preferences, "RealShadow", 1);
    vorn.WaitForPreference(preferences, "FrameRate", 30);
    vorn.Click("Open");
    vorn->WaitForOutput("Shadow at ");

    vorn.Click("Shadow");
    vorn->WaitForOutput("The shadow switch is off");
    vorn->WaitForOutput("The floor is hidden");
    vorn.WaitForPreference(preferences, "RealShadow", 0);

    // The list opens below its caption.
    vorn.Click("FrameRate");
    vorn.Click("Item 0: 15");
    vorn->WaitForOutput("The frame rate is 15");
    vorn.WaitForPreference(preferences, "FrameRate", 15);

    vorn->Signal(SIGINT);
    EXPECT_EQ(vorn->Wait(), 0) << vorn->Errors();
    EXPECT_THAT(vorn->Output(), HasSubstr("@@QualityLevel: 1"));
    const Ref<Texture2D> picture = Texture2D::Decode(ReadFile(shot));
    ASSERT_EQ(picture->Size(), (Vector2{kWidth, kHeight}));
    // The foot of the frame, below the panel, showed the floor before; now only the heroes' fake shadows.
    int floor = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < kWidth; ++x) floor += FloorColoured(picture->GetPixel32(x, y)) ? 1 : 0;
    }
    EXPECT_LT(floor, 100);
    if (const char* pictures = std::getenv("VORN_PICTURES"))
        std::filesystem::copy_file(shot, std::string(pictures) + "/graphics-debug.png");
}

}  // namespace
}  // namespace vorn
