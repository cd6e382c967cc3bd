/*
 * Starts the built player as a separate process against a test server and compares the files it
 * leaves on disk, and the requests it made, with what was published. A test packs a source tree,
 * writes the package into a temporary folder, publishes the content and runs the player. The
 * packed script prints what the player passes to it and then quits, so a run ends by itself and
 * its output can be checked. Package and data folder outlive each run within a test, which is how
 * a second run becomes an update.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "codec/digest.h"
#include "support/packed_source.h"
#include "support/serve_program.h"
#include "support/test_world.h"
#include "support/update_server.h"
#include "update/content_folder.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Says what it was given and what was tracked, and quits.
constexpr const char* kScript = R"(
    function main() end
    function OnInit(results) print(require("cjson").decode(results).csv_str) end
    function OnApplicationLaunched()
        local calls = Engine.Phone.Simulation.calls
        for index = 0, calls.Length - 1 do print(calls[index]) end
        Engine.Application.Quit()
    end
)";

struct HotUpdate : testing::Test {
    // Installs a thin package, and gives the content that it lacks.
    Files InstallThin(Files source) const {
        // emplace leaves a Lua/main.lua that the test supplied itself. Since source is a copy, the
        // caller's own map does not gain the script.
        source.emplace("Lua/main.lua", kScript);
        const Packed packed = PackWithScript(source, Shipping::Thin);
        WritePacked(packed, folder / "out");
        return packed.content;
    }

    // The second setting has a default so that the last --set always has a value. A test that
    // passes platform=windows there replaces the reachability setting instead of adding to it.
    Program Start(const std::string& setting, const std::string& another = "network.reachability=lan") const {
        return Program(Program::Built("vorn"),
                       {folder / "out/app.zip", "--data", folder / "data", "--headless", "--fixed-step",
                        "--size", "54x96", "--set", setting, "--set", another});
    }

    std::string Run(const std::string& setting,
                    const std::string& another = "network.reachability=lan") const {
        Program vorn = Start(setting, another);
        EXPECT_EQ(vorn.Wait(), 0) << vorn.Errors();
        return vorn.Output();
    }

    // Clears the request log first, so that Paths and Fetched afterwards speak of this run alone.
    // The overload that takes settings does not clear it.
    std::string Run() {
        server.ForgetRequests();
        return Run(atServer);
    }

    std::string PathOf(std::string_view name) const {
        return folder / fmt::format("data/android/1.2/{}", name);
    }

    // The name bundlelist.min.binary is let through without a comparison. The rest must match byte
    // for byte, and a failure prints the file's name instead of its bytes.
    void ExpectInstalled(const Files& content) const {
        for (const auto& [name, bytes] : content) {
            EXPECT_TRUE(name == "bundlelist.min.binary" || ReadFile(PathOf(name)) == bytes) << name;
        }
    }

    UpdateServer server;
    // Built from server.Url(), so it has to stay declared after server: members are initialised in
    // the order of declaration.
    const std::string atServer = "update.test_endpoint=" + server.Url();
    TemporaryFolder folder;
};

TEST_F(HotUpdate, AThinInstallDownloadsEverythingAndLaterOnlyWhatChanged) {
    Files source = {{"Assets/UI/Panel.prefab", "{}"}};
    const Files content = InstallThin(source);
    server.Publish(content);
    EXPECT_THAT(Run(), AllOf(HasSubstr(server.Record()), HasSubstr("logKey(\"T011\")"),
                             HasSubstr("logMap(\"T012\"")));
    ExpectInstalled(content);

    // Nothing was published in between, so the record and the list are asked for, in that order,
    // and no content file.
    Run();
    EXPECT_THAT(server.Paths(), ElementsAre(server.kRecordPath, server.PathOf("bundlelist.binary")));

    source["Lua/main.lua"] = std::string("print('second edition')") + kScript;
    // Only the server gets the new script. The installed package keeps the old one, so "second
    // edition" in the output proves that the download was run.
    server.Publish(PackWithScript(source).content);
    EXPECT_THAT(Run(), HasSubstr("second edition"));
    EXPECT_THAT(server.Fetched(), ElementsAre("script/script.ab"));
}

TEST_F(HotUpdate, BothRoadsLeadToTheRecordOfVornServe) {
    for (const auto& [id, endpoint] :
         {std::pair("20001", "update.test_endpoint="), {"31337", "update.entry_endpoint="}}) {
        // Without this the second round would find the files of the first and would no longer be a
        // first install.
        std::filesystem::remove_all(folder / "data");
        InstallThin({{"Resources/clientconfig-default.json",
                      fmt::format(R"({{"app_id": "{}", "client_version": "1.2"}})", id)}});
        const ServeProgram serve(folder / "out/content");
        EXPECT_THAT(Run(endpoint + serve.Url()), HasSubstr("1.2," + serve.Url("/content,")));
    }
}

TEST_F(HotUpdate, KilledAnywhereItGoesOnFromWhereItWas) {
    Files source;
    for (char name = 'a'; name <= 'h'; ++name) {
        source[fmt::format("video/{}.mp4", name)] = std::string(2 << 20, name);
    }
    const Files content = InstallThin(source);
    server.Publish(content);

    std::vector<std::string> finished;
    // Captures by reference, so it sees the list as it stood after the previous kill. It must
    // therefore run before finished is cleared and filled again.
    const auto expectNoneFetchedAgain = [&] {
        for (const std::string& name : finished) EXPECT_THAT(server.Fetched(), Not(Contains(name)));
    };
    // Each start gets a little further past its first request for a file: into the transfer, the check, the
    // write.
    for (auto delay = 0us; !IsFile(PathOf("video/h.meta")); delay += 2ms + delay / 2) {
        server.ForgetRequests();
        Program vorn = Start(atServer);
        TestWorld::StepUntil([&] { return !server.Fetched().empty(); });
        // The delay grows as 0, 2000, 5000, 9500 microseconds and so on, because each round adds 2
        // ms and half of the last delay.
        std::this_thread::sleep_for(delay);
        vorn.Signal(SIGKILL);
        // The process has to be gone before its files are inspected. The exit code is of no
        // interest, since the signal ended it.
        vorn.Wait();
        expectNoneFetchedAgain();

        finished.clear();
        for (const auto& [name, bytes] : content) {
            // A hash file marks its file as finished, so the bytes beside it must already give
            // that digest, wherever the kill fell.
            if (!IsFile(HashFileOf(PathOf(name)))) continue;
            EXPECT_TRUE(HashFileMatches(PathOf(name), ToHex(Md5(ReadFile(PathOf(name)))))) << name;
            finished.push_back(name);
        }
    }
    Run();
    expectNoneFetchedAgain();
    ExpectInstalled(content);
}

TEST_F(HotUpdate, KilledInTheMiddleOfANewListItComesBackToTheOldOne) {
    Files source;
    for (char name = 'a'; name <= 'f'; ++name) {
        source[fmt::format("video/{}.mp4", name)] = std::string(1 << 20, name);
    }
    const Files v1 = InstallThin(source);
    server.Publish(v1);
    Run();

    for (auto& [name, bytes] : source) bytes = "changed " + name;
    // InstallThin added the script to its own copy only, so without this line the second version
    // would have none.
    source.emplace("Lua/main.lua", kScript);
    const Files v2 = PackWithScript(source).content;
    server.Publish(v2);
    // One after another: the third is asked for once the second is written.
    server.ForgetRequests();
    Program vorn = Start(atServer);
    TestWorld::StepUntil([&] { return std::ranges::count(server.Fetched(), "video/c.mp4") > 0; });
    vorn.Signal(SIGKILL);
    vorn.Wait();
    EXPECT_TRUE(ReadFile(PathOf("video/b.mp4")) == v2.at("video/b.mp4"));

    // At this point b already holds the bytes of v2 while the server offers v1 again. The player
    // must notice that and fetch the old bytes back.
    server.Publish(v1);
    Run();
    ExpectInstalled(v1);
}

TEST_F(HotUpdate, AsAWindowsPlayerItUpdatesBesideThePackage) {
    const Files content = InstallThin({{"Assets/UI/Panel.prefab", "{}"}});
    server.Publish(content);
    server.Answer("/1.2/10000/win", server.Record());
    EXPECT_THAT(Run(atServer, "platform=windows"), HasSubstr(server.Record()));
    for (const auto& [name, bytes] : content) {
        EXPECT_TRUE(name == "bundlelist.min.binary" ||
                    ReadFile(folder / ("out/android/1.2/" + name)) == bytes)
            << name;
    }
    // Platform windows puts the files beside the package, under out, so the usual place must not
    // even be created.
    EXPECT_FALSE(IsFolder(folder / "data/android/1.2"));
}

TEST_F(HotUpdate, AsAWindowsPlayerItFetchesNothingThatThePackageShips) {
    Files source = {
        {"Assets/UI/Panel.prefab", "{}"}, {"video/intro.mp4", "a video"}, {"Lua/main.lua", kScript}};
    // Packed without Shipping::Thin, unlike InstallThin, so the package already carries the
    // content.
    const Packed packed = PackWithScript(source);
    WritePacked(packed, folder / "out");
    server.Publish(packed.content);
    server.Answer("/1.2/10000/win", server.Record());
    server.ForgetRequests();
    // The script that prints the record comes from the package.
    EXPECT_THAT(Run(atServer, "platform=windows"), HasSubstr(server.Record()));
    EXPECT_THAT(server.Fetched(), testing::IsEmpty());
}

TEST_F(HotUpdate, AfterAMinimalInstallAScriptFetchesTheRestWhileFramesGoOn) {
    const Files content = InstallThin({
        {"Resources/clientconfig-default.json",
         R"({"app_id": "10000", "client_version": "1.2", "res_state": "min"})"},
        {"video/intro.mp4", "a video"},
        {"Lua/main.lua", R"(
            function main() end
            function OnInit() end
            function OnApplicationLaunched()
                local frames = 0
                UpdateBeat:Add(function() frames = frames + 1 end)
                local video = Engine.Application.dataFolder .. "/android/1.2/video/intro.mp4"
                print("before", io.open(video) ~= nil)
                local updater = Engine.SceneObject.New("Updater"):AddComponent(typeof(ResBackgroundUpdater))
                updater:Begin(function(succeeded)
                    print("after", succeeded, updater.isAllComplete, frames > 30)
                    Engine.Application.Quit()
                end)
            end)"},
    });
    server.Publish(content);
    EXPECT_THAT(Run(), AllOf(HasSubstr("before\tfalse"), HasSubstr("after\ttrue\ttrue\ttrue")));
    // The start and the background updater both go through the content, yet the script bundle may
    // be fetched only once between them.
    EXPECT_THAT(server.Fetched(), Contains("script/script.ab").Times(1));
    ExpectInstalled(content);
}

}  // namespace
}  // namespace vorn
