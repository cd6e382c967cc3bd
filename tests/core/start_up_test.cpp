#include <gmock/gmock.h>

#include "base/files.h"
#include "base/settings.h"
#include "core/facade.h"
#include "core/game_manager.h"
#include "core/launcher.h"
#include "host/application.h"
#include "host/input.h"
#include "host/preferences.h"
#include "host/screen.h"
#include "scene/frame_loop.h"
#include "scene/scene_manager.h"
#include "support/game_world.h"
#include "support/http_server.h"
#include "update/vorn_bundle_updater.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kRecorder = R"(
    calls = {}
    local function recorder(name)
        return function(...)
            local words = {name}
            for i = 1, select("#", ...) do words[i + 1] = tostring(select(i, ...)) end
            calls[#calls + 1] = table.concat(words, " ")
        end
    end
    for name in ("OnInit OnApplicationLaunched OnKeyDown OnMouseButtonDown OnApplicationFocus OnEmitEvent"):gmatch("%S+") do
        _G[name] = recorder(name)
    end
    function main()
        recorder("main")()
        for _, name in ipairs{"UpdateBeat", "LateUpdateBeat"} do
            local function once() recorder(name)() _G[name]:Remove(once) end
            _G[name]:Add(once)
        end
    end
    function TakeCalls()
        local taken = table.concat(calls, ", ")
        calls = {}
        return taken
    end
)";

class StartUp : public testing::Test, public GameWorld {
protected:
    std::string TakeCalls() const { return Eval("return TakeCalls()").ToString(); }
};

TEST_F(StartUp, TheScriptsHearOfTheLaunchThenTheBeatsThenInputAndFocus) {
    VornBundleUpdater::appId = "10000";
    LaunchScript(kRecorder);
    EXPECT_THAT(TakeCalls(),
                testing::MatchesRegex(R"(main, OnInit \{"appId": ?"10000"\}, OnApplicationLaunched)"));
    Step();
    EXPECT_EQ(TakeCalls(), "UpdateBeat, LateUpdateBeat");

    Input::Send(PointerInput{.phase = PointerPhase::Down});
    Input::Send(KeyInput{.key = KeyCode::Space});
    Step(2);
    FrameLoop::SetFocused(false);
    GameManager::Instance()->emitEvent("Tip", "x");
    EXPECT_EQ(TakeCalls(), "OnKeyDown, OnMouseButtonDown, OnApplicationFocus false, OnEmitEvent Tip x");
}

TEST_F(StartUp, TheManagersAreRegisteredOnceAndOutliveTheScene) {
    Launch();
    AppFacade& facade = AppFacade::Instance();
    facade.Startup();
    SceneManager::Open("Next", LoadSceneMode::Single, {});
    Step();

    for (const char* key : {"ResourceManager", "NetManager", "LuaManager", "SchedulerManager", "GameManager",
                            "EnvironmentManager", "AnimationEventManager", "AudioManager", "Timer"}) {
        EXPECT_TRUE(facade.GetManager<Component>(key)) << key;
    }
    EXPECT_FALSE(facade.GetManager<Component>(ManagerName::Timer));
    EXPECT_FALSE(facade.HasCommand("StartUp"));
    EXPECT_EQ(std::ranges::count(log.Lines(), "Lua function OnInit not exists"), 1);
    EXPECT_THAT(log.Lines(), Contains("Release = True IntPtr.Size = 8"));
    EXPECT_EQ(Eval("return AppConst.Is64 and AppConst.Platform"), "android");
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_TRUE(Screen::NeverSleeps());
}

TEST_F(StartUp, ThePlatformStringFollowsTheHost) {
    for (const auto& [platform, expected] : std::map<std::string, std::string>{{"iphone", "ios"},
                                                                               {"windows", "android"},
                                                                               {"windows-editor", "android"},
                                                                               {"macos-editor", ""}}) {
        AppConst::Platform = "";
        Settings::Override("platform", platform);
        Main::SetRuntimePlatformString();
        EXPECT_EQ(AppConst::Platform, expected) << platform;
    }
}

TEST_F(StartUp, UnreadableSoundSettingsDoNotStopTheLaunch) {
    Preferences::SetString("PLAYER_SETTINGS", "{sound");
    LaunchScript(kRecorder);
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("PLAYER_SETTINGS")));
    EXPECT_EQ(TakeCalls(), "main, OnInit {}, OnApplicationLaunched");
}

TEST_F(StartUp, ATextThatTheScriptsLackIsMarked) {
    LaunchScript("function GetStringByName(name) return ({ok = '好', blank = ''})[name] end");
    ILocalText& texts = *GameManager::Instance();
    for (const auto& [name, expected] : std::map<std::string, std::string>{
             {"ok", "好"}, {"blank", "!!blank"}, {"none", "!!none"}, {"", "!!"}}) {
        EXPECT_EQ(texts.GetLocalText(name), expected);
    }
}

TEST(CopyFile, AFailedFetchIsLogged) {
    HttpServer server;
    server.Answer("/there", "bytes");
    const TestWorld world;
    const auto copy = [&](const char* path) {
        const auto running = RunningRoutine::Start(Main::copyFile(server.Url(path), world.folder / "copy"));
        world.StepUntil([&] { return running->IsDone(); });
    };
    copy("/there");
    EXPECT_THAT(world.log.Errors(), IsEmpty());
    copy("/missing");
    EXPECT_THAT(world.log.Errors(), ElementsAre("客户端初始化拷贝文件失败!"));
    EXPECT_EQ(ReadFile(world.folder / "copy"), "bytes");
}

}  // namespace
}  // namespace vorn
