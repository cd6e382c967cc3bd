/*
 * Checks downloads against a local HTTP server: which host is asked, how content is checked and
 * how files reach the disk. VornUpdater runs whole updates as routines, VornFileDownloader fetches
 * a single file, and WebHttpRequest is a general request helper. Routines advance as the world is
 * stepped, so the tests start them and step until a condition holds. A download goes to a .partial
 * file first and takes its final name, beside a .meta file if a hash was given, after its check.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "codec/digest.h"
#include "scene/scene_manager.h"
#include "support/http_server.h"
#include "support/test_world.h"
#include "update/content_folder.h"
#include "update/vorn_file_downloader.h"
#include "update/vorn_updater.h"
#include "update/web_http_request.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

struct Download : testing::Test {
    // Returns once the update has ended, well or not; the outcome is left in updater.
    void Run(std::string name, std::string path, std::string md5, bool useTimeStamp = false) {
        const auto run = RunningRoutine::Start(updater.StartUpdate(name, path, md5, useTimeStamp));
        world.StepUntil([&] { return run->IsDone(); });
    }

    HttpServer server;
    TestWorld world;
    // Declared after server because it takes its addresses from there. One host ends in a slash
    // and the other does not, and 5 is the number of attempts.
    VornUpdater updater{server.Url("/one"), server.Url("/two/"), 5};
    const std::string hash = ToHex(Md5("bytes"));
};

TEST_F(Download, AlternatesBetweenTheHostsAndSaysWhatFailed) {
    Run("f.ab", world.folder / "f.ab", hash);
    // Neither host has the file, so all five attempts are used up, beginning with the first host.
    // The slash at the end of the second host is not doubled in the request.
    EXPECT_THAT(server.Paths(), ElementsAre("/one/f.ab", "/two/f.ab", "/one/f.ab", "/two/f.ab", "/one/f.ab"));
    EXPECT_EQ(updater.errorString, fmt::format("尝试下载f.ab 5次仍然失败:\nURL:{}/f.ab\nURL:{}/f.ab\n"
                                               "最后一次下载web的返回错误:HTTP status 404",
                                               server.Url("/one"), server.Url("/two/")));
    EXPECT_EQ(world.log.Errors()[0],
              "尝试从" + server.Url("/one/f.ab") + "下载失败.code:404,error:HTTP status 404");

    updater = {"", "", 5};
    Run("f.ab", world.folder / "f.ab", hash);
    EXPECT_EQ(updater.errorString, "所给task的URL均为空");
}

TEST_F(Download, WritesTheCheckedFileAndItsHashFile) {
    // The first host's content fails the MD5 check, so the second one is asked. The path is
    // escaped apart from its slashes, and the time stamp is added as a query.
    server.Answer("/one/a b/c#?%.ab", "wrong");
    server.Answer("/two/a b/c#?%.ab", "bytes");
    Run("a b/c#?%.ab", world.folder / "new.folder/c.ab", ToUpper(hash), true);
    EXPECT_THAT(server.Requests().back().target, MatchesRegex("/two/a%20b/c%23%3F%25.ab\\?timems=[0-9]{13}"));
    EXPECT_EQ(ReadFile(world.folder / "new.folder/c.ab"), "bytes");
    EXPECT_EQ(ReadFile(world.folder / "new.folder/c.meta"), ToUpper(hash));

    // An empty MD5 turns the check off: the first host's "wrong" is accepted and gets no hash
    // file. The folder then holds c.ab, c.meta and plain, with no .partial file left over.
    Run("a b/c#?%.ab", world.folder / "new.folder/plain", "");
    EXPECT_EQ(ReadFile(world.folder / "new.folder/plain"), "wrong");
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(world.folder / "new.folder"), {}), SizeIs(3));
    EXPECT_FALSE(updater.hasError);
}

TEST_F(Download, AWriteThatFailsLosesNeitherTheOldFileNorItsHashFile) {
    server.Answer("/one/f.ab", "bytes");
    const std::string file = world.folder.Write("f.ab", "old");
    const std::string hashFile = world.folder.Write("f.meta", "old hash");
    for (const std::string& written : {file, hashFile}) {
        // Writes to /dev/full fail as on a full disk. Each pass breaks one of the two writes. When
        // the hash file's fails, the new content is not put in place either, or it would stand
        // beside the hash of the old one.
        std::filesystem::create_symlink("/dev/full", written + ".partial");
        Run("f.ab", file, hash);
        EXPECT_THAT(std::exchange(updater.errorString, ""),
                    AllOf(StartsWith("文件写入失败:" + file),
                          HasSubstr(written == file ? "error:cannot write" : "error:写入meta文件失败 ")));
        EXPECT_EQ(ReadFile(file), "old");
        EXPECT_EQ(ReadFile(hashFile), "old hash");
    }
}

TEST_F(Download, TwoDownloadsOfOneFileDoNotSpoilEachOther) {
    server.Answer("/one/f.ab", "bytes");
    const std::string file = world.folder / "f.ab";
    VornFileDownloader first({.primaryHost = server.Url("/one"), .relativeUrl = "f.ab", .savePath = file});
    // Without a savePath the content is kept in memory and read through Bytes().
    VornFileDownloader inMemory({.primaryHost = server.Url("/one"), .relativeUrl = "f.ab"});
    RunningRoutine::Start(first.DoDownLoad());
    RunningRoutine::Start(inMemory.DoDownLoad());
    world.StepUntil([&] { return first.result && inMemory.result; });
    EXPECT_TRUE(VornFileDownloader::CheckMD5(inMemory.result->Bytes(), ToUpper(hash)));

    server.Answer("/one/f.ab", "other");
    Run("f.ab", file, "");
    // The first download was fetched but not yet saved when another one wrote to the same path. It
    // must still hold its own "bytes", not "other".
    first.result->Save(hash);
    EXPECT_EQ(ReadFile(file), "bytes");
    EXPECT_FALSE(updater.hasError);
}

// Large enough to be digested on a thread of their own, so that each is checked while the next one arrives.
struct LargeDownloads : Download {
    // Each file is 307200 bytes of the first letter of its name, so contents that got mixed up
    // would fail the check. Both hosts have all three.
    LargeDownloads() {
        for (const char* name : {"a.ab", "b.ab", "c.ab"}) {
            const std::string bytes(300 << 10, name[0]);
            files.push_back({name, world.folder / name, ToHex(Md5(bytes)), static_cast<int>(bytes.size())});
            server.Answer(fmt::format("/one/{}", name), bytes);
            server.Answer(fmt::format("/two/{}", name), bytes);
        }
    }

    // Records the order in which the callbacks run. This is not the order of the requests, as the
    // next file is asked for while the one before is still being checked. The callbacks use this
    // fixture, so it must outlive the routine.
    Ref<RunningRoutine> Begin() {
        return RunningRoutine::Start(updater.StartUpdates(
            files, [this](std::size_t index) { heard.push_back(fmt::format("begun {}", index)); },
            [this](std::size_t index) { heard.push_back(fmt::format("done {}", index)); }));
    }

    // Looks for ".partial" anywhere in the path, so names with something after it are found too.
    std::vector<std::string> Partials() const {
        std::vector<std::string> partials;
        for (const auto& entry : std::filesystem::directory_iterator(world.folder.Path())) {
            if (entry.path().string().find(".partial") != std::string::npos) partials.push_back(entry.path());
        }
        return partials;
    }

    std::vector<NeededFile> files;
    std::vector<std::string> heard;
};

TEST_F(LargeDownloads, OneThatFailsItsCheckIsFetchedAgainBeforeTheNext) {
    server.Answer("/one/b.ab", std::string(300 << 10, 'x'));
    const Ref<RunningRoutine> run = Begin();
    world.StepUntil([&] { return run->IsDone(); });

    EXPECT_THAT(heard, ElementsAre("begun 0", "done 0", "begun 1", "done 1", "begun 2", "done 2"));
    // c.ab is requested while b.ab is being checked. When that check fails, c.ab is given up, b.ab
    // comes from the second host and c.ab is requested again. The callbacks see none of this and
    // report c.ab once.
    EXPECT_THAT(server.Paths(), ElementsAre("/one/a.ab", "/one/b.ab", "/one/c.ab", "/two/b.ab", "/one/c.ab"));
    EXPECT_THAT(world.log.Errors(), ElementsAre(AllOf(StartsWith("尝试从" + server.Url("/one/b.ab")),
                                                      HasSubstr("expected the MD5 " + files[1].hash))));
    for (const NeededFile& file : files) {
        EXPECT_EQ(ReadFile(file.savePath), std::string(300 << 10, file.relativeName[0]));
        EXPECT_EQ(ReadFile(HashFileOf(file.savePath)), file.hash);
    }
    EXPECT_THAT(Partials(), IsEmpty());
    EXPECT_FALSE(updater.hasError);
}

// The first file has arrived whole, but is checked only when the next one ends.
TEST_F(LargeDownloads, StoppedBeforeItsCheckAFileIsNotPutInPlace) {
    server.StaySilent("/one/b.ab");
    const Ref<RunningRoutine> run = Begin();
    // The second request is sent after the first file has arrived, so the stop falls between
    // arrival and check.
    world.StepUntil([&] { return server.Paths().size() == 2; });
    run->Stop();
    // The temporary files need not be gone the moment Stop returns, so the test steps until they
    // are.
    world.StepUntil([&] { return Partials().empty(); });

    EXPECT_THAT(heard, ElementsAre("begun 0"));
    EXPECT_FALSE(IsFile(files[0].savePath));
    EXPECT_FALSE(IsFile(HashFileOf(files[0].savePath)));
}

TEST_F(Download, TheRequestHelperReportsAcrossSceneChanges) {
    server.Handle("/echo", [](const HttpServer::Request& request) {
        return HttpServer::Response{request.method + " " + request.body};
    });
    std::vector<std::string> heard;
    const auto hear = [&](Ref<WebRequest> request) { heard.push_back(request->Body()); };
    const auto hearOutcome = [&](bool succeeded) { heard.push_back(BoolText(succeeded)); };
    const Ref<WebForm> form = New<WebForm>();
    form->AddField("a", "1");

    WebHttpRequest& web = WebHttpRequest::Instance();
    web.Get(server.Url("/echo"), hear);
    // This request has no callback, so seven requests give six entries in heard.
    web.Get(server.Url("/echo"), nullptr);
    web.Post(server.Url("/echo"), {{"b", "2"}}, hear);
    web.Post(server.Url("/echo"), *form, hear);
    web.DownloadFile(server.Url("/echo"), world.folder / "file", hear);
    web.Upload(server.Url("/echo"), "raw", hearOutcome);
    web.Upload(server.Url("/missing"), "raw", hearOutcome);
    // The scene is replaced before the world is stepped again, and the requests under way must not
    // end with it.
    SceneManager::Open("Next", LoadSceneMode::Single, {});
    world.StepUntil([&] { return heard.size() == 6; });

    // The requests run side by side, so their order is open. The empty entry is the file download,
    // whose body went to the file instead.
    EXPECT_THAT(heard, UnorderedElementsAre("GET ", "POST b:=2\n", "POST a=1", "", "True", "False"));
    EXPECT_EQ(ReadFile(world.folder / "file"), "GET ");
    for (const HttpServer::Request& request : server.Requests()) {
        EXPECT_EQ(request.headers.contains("content-type"), request.method == "POST");
    }
}

}  // namespace
}  // namespace vorn
