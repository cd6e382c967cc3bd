/*
 * Runs the update routine frame by frame against a local server and checks its outcomes, its
 * requests, the files it leaves and the traces it sends to the phone. Witness turns the callbacks
 * into strings, with outcomes kept apart from steps, so that a run can be compared as an ordered
 * list. Begin makes a new Witness and starts the routine, Finish steps the world until the routine
 * is done, and Run joins the two after clearing the server's request log. Installed content stays
 * between the runs of one test, and several tests build on that.
 */
#include <gmock/gmock.h>

#include <future>

#include "base/files.h"
#include "base/game_time.h"
#include "base/settings.h"
#include "codec/deflate.h"
#include "core/player_settings.h"
#include "host/preferences.h"
#include "phone/simulated/simulation.h"
#include "scene/scene_manager.h"
#include "sdk/wembo_sdk.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/update_server.h"
#include "update/content_folder.h"
#include "update/vorn_bundle_updater.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using Lines = std::vector<std::string>;

// Writes down what the run tells its owner.
struct Witness : VornBundleUpdater {
    void OnError(const std::string& message) override { outcomes.push_back(message); }
    void OnUpdateAPK(const std::string& page) override { outcomes.push_back("outdated " + page); }
    void OnServerMaintenance() override { outcomes.push_back("maintenance"); }
    void CallSuccess(const std::string& version, const std::string& id) override {
        outcomes.push_back(fmt::format("success {} {}", version, id));
    }
    void CallProgress(float progress) override { steps.push_back(fmt::format("{}", progress)); }
    void CallMessage(const std::string& message) override { steps.push_back(message); }
    void CallLeftSize(int bytes) override { steps.push_back(fmt::format("left {}", bytes)); }
    // The operation is handed back unanswered and also kept in question, so the run waits until
    // the test sets its result.
    Ref<SelectDialogOperation> CallSelectDialog(const std::string& message, const std::string&,
                                                const std::string&) override {
        steps.push_back(message);
        return question = New<SelectDialogOperation>();
    }

    Lines outcomes;
    Lines steps;
    // Null until the run asks. Since Begin makes a new Witness, it is null again at the start of
    // the next run.
    Ref<SelectDialogOperation> question;
};

const Described<Witness> kWitness("Test.UpdateWitness");

struct UpdateRun : testing::Test {
    static constexpr const char* kSuccess = "success 1.2 10000";

    UpdateRun() {
        Settings::Override("update.test_endpoint", server.Url());
        WemboSDK::init();
    }

    // A thin package whose messages are their keys.
    static void InstallWith(Files resources = {}) {
        // emplace leaves an entry that is already there, so a test can pass its own EN.json. The
        // two messages given here have a {0}, which lets the tests see the argument that is filled
        // in.
        resources.emplace("Resources/UpdaterLang/EN.json",
                          R"({"UPDATING_FILE": "file{0}", "UPDATE_ERROR_DOWNLOAD": "failed {0}"})");
        Install(resources, Shipping::Thin);
    }

    Ref<RunningRoutine> Begin() {
        witness = SceneObject::Create("Updater")->AddComponent<Witness>();
        return witness->StartRoutine(witness->StartUpdate());
    }

    Lines Finish(const Ref<RunningRoutine>& run) {
        world.StepUntil([&] { return run->IsDone(); });
        return witness->outcomes;
    }

    Lines Run() {
        // Forgetting comes first, so that Paths and Fetched afterwards tell of this run alone.
        // Tests that call Begin directly keep the earlier requests.
        server.ForgetRequests();
        return Finish(Begin());
    }

    static std::string LastTrace() { return PhoneSimulation::Calls().back(); }
    // No digit may stand between a letter and its value, so IsErrorTrace(3) does not accept a
    // trace whose E is 13.
    static auto IsErrorTrace(int number) {
        return AllOf(HasSubstr("T013"),
                     testing::ContainsRegex(fmt::format("F[^0-9]+0[^0-9]+E[^0-9]+{}", number)));
    }

    UpdateServer server;
    ScriptWorld world;
    Ref<Witness> witness;
};

TEST_F(UpdateRun, DownloadsWhatDiffersInListOrderAndReportsEachStep) {
    InstallWith();
    server.Publish({{"bundle/a.ab", "12345"}, {"script/script.ab", "123"}});
    EXPECT_THAT(Run(), ElementsAre(kSuccess));
    // The listed sizes are 5 and 3 bytes. After the first file 3 of 8 bytes are left, but the
    // progress is 0.5 and not 0.625, so it counts files rather than bytes.
    EXPECT_THAT(witness->steps,
                ElementsAre("0", "START_UPDATE", "IN_UPDATE", "file  0/2(0 B/8 B)", "left 8", "0",
                            "file  1/2(5 B/8 B)", "left 3", "0.5", "1", "UPDATE_COMPLETE"));
    EXPECT_EQ(ReadFile(ContentPath("bundle/a.ab")), "12345");
    EXPECT_THAT(PhoneSimulation::Calls(), Contains(HasSubstr("T011")));
    EXPECT_THAT(LastTrace(), testing::ContainsRegex("T012.*F.*0.*U.*1.*P.*1\\.2.*D"));
    EXPECT_EQ(world.Eval("return VornBundleUpdater.csv_str").As<std::string>(), server.Record());

    // Losing a hash file does not make its content count as changed: the next run asks for the
    // record and the list and fetches no file.
    std::filesystem::remove(ContentPath("bundle/a.meta"));
    EXPECT_THAT(Run(), ElementsAre(kSuccess));
    EXPECT_THAT(server.Paths(), ElementsAre(server.kRecordPath, server.PathOf("bundlelist.binary")));
    EXPECT_EQ(witness->steps.back(), "UPDATE_NOTHING");
}

TEST_F(UpdateRun, TheVersionRecordDecidesWhetherItGoesOn) {
    InstallWith();
    server.Publish({});
    const std::string outdated = std::string("outdated ") + server.kPackagePage;
    // The client is version 1.2. Maintenance is decided before the version, as 9.9 with "3" shows.
    // Then 0.5 is outdated because its 5 is above 2, although 0 is below 1, while 1.1 has no
    // number above the client's and goes on. A third number, as in 1.2.7, does not make it
    // outdated. Spaces and a line break around the status are accepted.
    const std::pair<std::string, std::string> cases[] = {
        {server.Record("1.2", " 2\n"), kSuccess},
        {server.Record("1.2", "0,more,fields"), kSuccess},
        {server.Record("1.2", "-1"), "maintenance"},
        {server.Record("9.9", "3"), "maintenance"},
        {server.Record("1.3"), outdated},
        {server.Record("2.0"), outdated},
        // The numbers are compared each alone.
        {server.Record("0.5"), outdated},
        // These two get as far as the list, which the server has only for 1.2.
        {server.Record("1.1"), "UPDATE_ERROR_BUNDLELIST"},
        {server.Record("1.2.7"), "UPDATE_ERROR_BUNDLELIST"},
        {server.Record("1"), "UPDATE_ERROR_CSV"},
        {server.Record("2.x"), "UPDATE_ERROR_CSV"},
        {server.Record("1.2", "yes"), "UPDATE_ERROR_CSV"},
        {"1.2,b,c,d,e,f,0", "UPDATE_ERROR_CSV"},
        {"", "UPDATE_ERROR_CSV"},
    };
    for (const auto& [record, outcome] : cases) {
        server.Answer(server.kRecordPath, record);
        // A record that arrives but cannot be read gives one error and no second attempt, unlike a
        // failed fetch.
        EXPECT_THAT(Run(), ElementsAre(outcome)) << record;
    }
}

TEST_F(UpdateRun, TheRecordIsAskedForThreeTimes) {
    InstallWith();
    server.Answer(server.kRecordPath, "busy", 503);
    // Each failed attempt reports its error to the owner and sends its own trace, so there are
    // three of both.
    EXPECT_THAT(Run(), AllOf(SizeIs(3), Each("UPDATE_ERROR_CSV")));
    EXPECT_THAT(server.Paths(), SizeIs(3));
    EXPECT_THAT(PhoneSimulation::Calls(), Contains(IsErrorTrace(3)).Times(3));
    EXPECT_EQ(VornBundleUpdater::csv_str, std::nullopt);

    // Begin is used instead of Run because skip_hotfix has to be set on the new witness while its
    // routine is still under way.
    const Ref<RunningRoutine> run = Begin();
    witness->skip_hotfix = true;
    world.StepUntil([&] { return !witness->outcomes.empty(); });
    // The second attempt gets this text with a good status. With skip_hotfix set the run succeeds
    // all the same, so the record has to arrive but need not be readable.
    server.Answer(server.kRecordPath, "not even a record");
    EXPECT_THAT(Finish(run), ElementsAre("UPDATE_ERROR_CSV", kSuccess));
    EXPECT_EQ(witness->steps.back(), "SKIP_UPDATE");

    // The 2 MiB of commas make the body too long, which counts as a failed fetch: it is tried
    // three times, where a malformed record would end the run at once.
    server.Answer(server.kRecordPath, server.Record() + std::string(2 << 20, ','));
    EXPECT_THAT(Run(), AllOf(SizeIs(3), Each("UPDATE_ERROR_CSV")));
}

TEST_F(UpdateRun, NeedsANetworkAndAClientConfiguration) {
    InstallWith({{"Resources/clientconfig-default.json", "{ broken"}});
    EXPECT_THAT(Run(), ElementsAre("UPDATE_ERROR_VERSION"));
    EXPECT_THAT(LastTrace(), IsErrorTrace(2));

    // The configuration is still broken here, so getting error 1 instead of 2 shows that the
    // network is checked first.
    Settings::Override("network.reachability", "none");
    EXPECT_THAT(Run(), ElementsAre("UPDATE_ERROR_NETWORK"));
    EXPECT_THAT(LastTrace(), IsErrorTrace(1));
    EXPECT_THAT(server.Paths(), IsEmpty());
}

TEST_F(UpdateRun, ABadListWritesNothing) {
    InstallWith();
    server.Answer(server.PathOf("bundlelist.binary"), "\xFF not a stream");
    EXPECT_THAT(Run(), ElementsAre("UPDATE_ERROR_BUNDLELIST"));
    EXPECT_THAT(LastTrace(), IsErrorTrace(4));

    // A harmless name stands before the one that leaves the folder. The two requests are the
    // record and the list, so the whole list is checked before its first file is fetched.
    server.Publish({{"!first", "harmless"}, {"../x", "escapes"}});
    EXPECT_THAT(Run(), ElementsAre("UPDATE_ERROR_VERVERIFY"));
    EXPECT_THAT(LastTrace(), IsErrorTrace(6));
    EXPECT_THAT(server.Paths(), SizeIs(2));
    EXPECT_FALSE(IsFolder(world.folder / "data/android"));
}

// The clean-up after a run would remove a partial file, and a hash file would be written over its own bytes.
TEST_F(UpdateRun, AListThatNamesAPartialFileOrAHashFileIsRefused) {
    InstallWith();
    // Each list also holds a good file, and that one is not fetched either: one bad name refuses
    // the whole list. bundle/a.meta is the hash file of bundle/a.ab, since the extension is
    // replaced and not appended.
    for (const char* name : {"bundle/a.ab.partial", "a.partial~", "bundle/a.meta", "assetinfo.meta"}) {
        server.Publish({{"bundle/a.ab", "12345"}, {name, "bytes"}});
        EXPECT_THAT(Run(), ElementsAre("UPDATE_ERROR_VERVERIFY")) << name;
        EXPECT_THAT(LastTrace(), IsErrorTrace(6));
        EXPECT_THAT(server.Fetched(), IsEmpty()) << name;
    }
    EXPECT_THAT(
        world.log.Errors(),
        Contains("the bundle list names \"bundle/a.meta\", which is the name of a partial file or a hash "
                 "file"));
}

TEST_F(UpdateRun, NegativeSizesAndCountsInAListAreRefused) {
    InstallWith();
    VornByteArray negativeCount;
    negativeCount.WriteInt(-1);
    std::vector<AssetInfoData> negativeSize = {MakeAssetInfo("a.ab", "a")};
    negativeSize[0].len = -1;
    // The file can be had from the server, so an empty Fetched means that the list was refused.
    server.Answer(server.PathOf("a.ab"), "a");
    for (const std::string& list :
         {Deflate(WriteBundleList(negativeSize).Buffer()), Deflate(negativeCount.Buffer())}) {
        server.Answer(server.PathOf("bundlelist.binary"), list);
        EXPECT_THAT(Run(), ElementsAre("UPDATE_ERROR_VERVERIFY"));
        EXPECT_THAT(server.Fetched(), IsEmpty());
    }

    // An older client took such a list for an empty one, and may have installed it.
    CreateFoldersFor(ContentPath("bundlelist.binary"));
    // An installed list that cannot be used must not block the update: the run goes on and fetches
    // what the new list names.
    ReplaceFile(ContentPath("bundlelist.binary"), Deflate(negativeCount.Buffer()));
    server.Publish({{"a.ab", "a"}});
    EXPECT_THAT(Run(), ElementsAre(kSuccess));
    EXPECT_THAT(server.Fetched(), ElementsAre("a.ab"));
}

// The size that the list gives is only for the progress, so a body may be a little longer, but one that goes
// on and on is cut off in each attempt.
TEST_F(UpdateRun, ABodyFarPastItsListedSizeFailsItsAttempt) {
    InstallWith();
    server.Publish({{"a.ab", std::string(99, 'a')}});
    // The body is 64 KiB repeated 1024 times, 64 MiB in all, for a listed size of 99. The limit in
    // the message, 1048774, equals 1 MiB plus twice 99.
    server.Handle(server.PathOf("a.ab"), [](auto&) {
        return HttpServer::Response{.body = std::string(64 << 10, 'a'), .repeats = 1 << 10};
    });
    EXPECT_THAT(Run(), ElementsAre("failed a.ab"));
    EXPECT_THAT(server.Fetched(), AllOf(SizeIs(5), Each("a.ab")));
    EXPECT_THAT(
        world.log.Errors(),
        Contains(HasSubstr("error:the body is longer than the 1048774 bytes that it may be")).Times(5));
    EXPECT_FALSE(IsFile(ContentPath("a.ab")));
}

// As a text that scripts unpack is: at most 64 MiB, downloaded or inflated.
TEST_F(UpdateRun, TheListIsBoundInWhatIsDownloadedAndInWhatItInflatesTo) {
    InstallWith();
    const std::string list = server.PathOf("bundlelist.binary");
    // One byte over 64 MiB once inflated, but zeros compress to very little, so the download
    // passes and the limit on inflating is the one that is hit.
    server.Answer(list, Deflate(std::string((64 << 20) + 1, '\0')));
    EXPECT_THAT(Run(), ElementsAre("UPDATE_ERROR_BUNDLELIST"));
    EXPECT_THAT(world.log.Errors(), Contains("the DEFLATE stream holds more than 67108864 bytes"));

    // Here 65 times 1 MiB exceeds the limit while still downloading. That counts as a failed
    // fetch, so the list is asked for five times.
    server.Handle(
        list, [](auto&) { return HttpServer::Response{.body = std::string(1 << 20, 'a'), .repeats = 65}; });
    EXPECT_THAT(Run(), ElementsAre("UPDATE_ERROR_BUNDLELIST"));
    EXPECT_THAT(server.Paths(), Contains(list).Times(5));
}

TEST_F(UpdateRun, ABadBodyIsAskedForFiveTimesAndLeavesTheOldFile) {
    InstallWith();
    server.Publish({{"a.ab", "old"}});
    Run();
    // The hash file is compared along with the content, because a failed attempt must leave both
    // as they were.
    const auto stored = [] { return Lines{ReadFile(ContentPath("a.ab")), ReadFile(ContentPath("a.meta"))}; };
    const Lines before = stored();

    server.Publish({{"a.ab", "new bytes"}, {"b.ab", "never reached"}});
    // "corrupt!!" has nine bytes like "new bytes", so its length gives nothing away and only its
    // content is wrong. The other two carry the right bytes, but one is cut short and one comes
    // with a 404.
    for (const HttpServer::Response& answer :
         {HttpServer::Response{"corrupt!!"}, {.body = "new bytes", .truncated = true}, {"new bytes", 404}}) {
        server.Handle(server.PathOf("a.ab"), [=](auto&) { return answer; });
        EXPECT_THAT(Run(), ElementsAre("failed a.ab"));
        EXPECT_THAT(LastTrace(), IsErrorTrace(7));
        // The requests are all for a.ab: the run ends at the first file that fails, so b.ab is not
        // asked for.
        EXPECT_THAT(server.Fetched(), AllOf(SizeIs(5), Each("a.ab")));
        EXPECT_EQ(stored(), before);
    }
}

// The catalogue has no hash file, and a.ab's hash file is also a.txt's; v2's a.ab is v1's a.txt.
TEST_F(UpdateRun, AfterAFailedRunAServerBackAtTheOldListGetsTheOldFilesBack) {
    InstallWith();
    const Files v1 = {
        {"assetinfo", "catalogue 1"}, {"bundle/a.ab", "a 1"}, {"bundle/a.txt", "t 1"}, {"z.ab", "z 1"}};
    const Files v2 = {
        {"assetinfo", "catalogue 2"}, {"bundle/a.ab", "t 1"}, {"bundle/a.txt", "t 2"}, {"z.ab", "z 2"}};
    server.Publish(v1);
    EXPECT_THAT(Run(), ElementsAre(kSuccess));

    server.Publish(v2);
    // This has to follow Publish, which sets up the good answer for z.ab. The run replaces the
    // three files before it and then fails.
    server.Answer(server.PathOf("z.ab"), "corrupt");
    EXPECT_THAT(Run(), ElementsAre("failed z.ab"));
    EXPECT_EQ(ReadFile(ContentPath("assetinfo")), "catalogue 2");

    server.Publish(v1);
    EXPECT_THAT(Run(), ElementsAre(kSuccess));
    for (const auto& [name, bytes] : v1) EXPECT_EQ(ReadFile(ContentPath(name)), bytes) << name;
    // z.ab was never replaced, so it still matches v1 and is not fetched. The other three changed
    // in the failed run and must come again, although the last successful run had installed this
    // same list.
    EXPECT_THAT(server.Fetched(), ElementsAre("assetinfo", "bundle/a.ab", "bundle/a.txt"));
    EXPECT_THAT(Run(), ElementsAre(kSuccess));
    EXPECT_THAT(server.Fetched(), IsEmpty());
}

TEST_F(UpdateRun, PartialFilesThatNoListedNameWillUseAreRemoved) {
    InstallWith();
    server.Publish({{"bundle/kept.ab", "kept"}});
    // What killed downloads leave, and one that a live download writes.
    for (const char* partial : {"bundle/gone.ab.partial", "bundle/gone.meta.partial~", "old/x.partial"}) {
        CreateFoldersFor(ContentPath(partial));
        AppendToFile(ContentPath(partial), "half");
    }
    // While this object lives its partial file is in use, so the clean-up has to leave
    // live.ab.partial alone and remove the three leftovers.
    FileReplacement live(ContentPath("bundle/live.ab"));
    EXPECT_THAT(Run(), ElementsAre(kSuccess));

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentPath(""))) {
        if (entry.path().string().find(".partial") != std::string::npos)
            left.push_back(entry.path().filename());
    }
    EXPECT_THAT(left, ElementsAre("live.ab.partial"));
}

// The server keeps the request until the test lets it go, so a fetch that held the frames up would not end.
TEST_F(UpdateRun, FramesGoOnWhileTheServerTakesItsTimeOverTheRecord) {
    InstallWith();
    server.Publish({});
    // A shared_future can be copied into the handler, which a plain future cannot. The handler
    // blocks on it until set_value is called.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    server.Handle(server.kRecordPath, [released, record = server.Record()](auto&) {
        released.wait();
        return HttpServer::Response{record};
    });

    const Ref<RunningRoutine> run = Begin();
    // Counting begins once the request has reached the server, so the 30 frames fall in the time
    // when the run is waiting for the answer.
    world.StepUntil([&] { return !server.Paths().empty(); });
    const int firstFrame = Time::FrameCount();
    world.Step(30);
    // The release must come before Finish, which would otherwise step on without an end.
    release.set_value();
    EXPECT_EQ(Time::FrameCount() - firstFrame, 30);
    EXPECT_THAT(witness->outcomes, IsEmpty());
    EXPECT_EQ(witness->steps.back(), "IN_UPDATE");
    EXPECT_THAT(Finish(run), ElementsAre(kSuccess));
}

TEST_F(UpdateRun, OnMobileDataItWaitsForThePlayersAnswer) {
    InstallWith();
    Settings::Override("network.reachability", "mobile");
    // Together the files have 4,000,000,000 bytes, more than an int holds. That is about 3.7 GB in
    // units of 1024 and 4 GB in units of 1000, and the pattern below accepts either.
    const std::vector<AssetInfoData> huge = {{"a", 2'000'000'000, std::string(32, 'a')},
                                             {"b", 2'000'000'000, std::string(32, 'a')}};
    server.Publish({{"bundlelist.binary", Deflate(WriteBundleList(huge).Buffer())}});
    const auto answer = [&](const char* result) {
        const Ref<RunningRoutine> run = Begin();
        world.StepUntil([&] { return witness->question != nullptr; });
        // The question is still the last step after ten more frames, so the run does nothing until
        // result is set: "0" cancels and "1" goes on.
        world.Step(10);
        EXPECT_THAT(witness->steps.back(),
                    testing::ContainsRegex("您的版本1.2 远程版本1.2。\n您需要下载[34][.0-9]* GB的资源"));
        witness->question->result = result;
        return Finish(run);
    };

    EXPECT_THAT(answer("0"), ElementsAre("UPDATE_ERROR_CANCEL"));
    EXPECT_THAT(LastTrace(), IsErrorTrace(5));
    EXPECT_THAT(server.Fetched(), IsEmpty());
    EXPECT_THAT(answer("1"), ElementsAre("failed a"));
    // CallLeftSize takes an int, so the 4,000,000,000 bytes left are reported as the largest int
    // instead of wrapping to a negative number.
    EXPECT_EQ(witness->steps.back(), "left 2147483647");
}

TEST_F(UpdateRun, ThePlayersSettingsChooseTheLanguageAndTheList) {
    InstallWith({{"Resources/clientconfig-default.json",
                  R"({"app_id": "10000", "client_version": "1.2", "res_state": "min"})"},
                 {"Resources/UpdaterLang/FR.json", R"({"START_UPDATE": "Connexion", "BTN_OK": 7})"}});
    Preferences::SetInt("lang_type", 1);
    const struct {
        const char *settings, *greeting, *list;
    } cases[] = {
        {"not JSON", "正在连接…", "bundlelist.min.binary"},
        {R"({"locale": "XX"})", "正在连接…", "bundlelist.min.binary"},
        {R"({"locale": "FR", "res_state": "full"})", "Connexion", "bundlelist.binary"},
    };
    // Settings that are not JSON, or that name a language without a file, leave the built-in texts
    // and the configuration's "min" list. The last case overrides both the language and the list.
    for (const auto& [settings, greeting, list] : cases) {
        VornPlayerSettings::SetString(settings);
        Run();
        EXPECT_EQ(witness->steps[1], greeting);
        EXPECT_EQ(server.Paths().back(), server.PathOf(list));
    }
    // Only "XX" logs this, as the settings that are not JSON name no language file to read.
    EXPECT_THAT(world.log.Errors(), Contains("读取语言文件失败").Times(1));
    // FR.json lacks BTN_CANCEL, so the built-in text is used. BTN_OK is there but is a number, and
    // that gives no text at all instead of the built-in one.
    EXPECT_EQ(witness->GetStringByName("BTN_CANCEL"), "退出");
    EXPECT_EQ(witness->GetStringByName("BTN_OK"), std::nullopt);
}

TEST_F(UpdateRun, AScriptRunsItInTheBackground) {
    InstallWith();
    server.Publish({{"a.ab", "12345"}, {"b.ab", "123"}});
    server.Answer(server.PathOf("b.ab"), "", 500);
    // With the record already stored, the background run does not fetch it, which the last check
    // confirms.
    VornBundleUpdater::csv_str = server.Record();
    // The second Begin replaces the first one's callback, so "replaced" is not printed. The third
    // is called from inside the callback of a failed run, which must therefore allow a new start.
    world.Eval(R"(
        updater = Engine.SceneObject.New("Updater"):AddComponent(typeof(ResBackgroundUpdater))
        print(updater.leftSize)
        updater:Begin(function() print("replaced") end)
        updater:Begin(function(succeeded)
            print(succeeded, updater.isAllComplete, updater.progress, updater.leftSize)
            updater:Begin(function(succeeded) print(succeeded, updater.isAllComplete, updater.progress) done = true end)
        end))");
    world.Step();
    // The updater was created in the scene that this replaces, and it has to keep running in the
    // next one.
    SceneManager::Open("Next", LoadSceneMode::Single, {});
    world.StepUntil([&] { return world.log.Lines().back().starts_with("false"); });
    server.Answer(server.PathOf("b.ab"), "123");
    world.StepUntil([&] { return !world.Eval("return done").IsNil(); });

    // The failed run still has the 3 bytes of b.ab left. The second run succeeds without fetching
    // a.ab again.
    EXPECT_THAT(world.log.Lines(), IsSupersetOf({"1073741823", "false\tfalse\t0\t3", "true\ttrue\t1"}));
    EXPECT_THAT(world.log.Lines(), Not(Contains("replaced")));
    EXPECT_THAT(server.Fetched(), Contains("a.ab").Times(1));
    EXPECT_THAT(server.Paths(), Not(Contains(server.kRecordPath)));
}

}  // namespace
}  // namespace vorn
