#include <sys/resource.h>

#include <thread>

#include "base/files.h"
#include "base/game_time.h"
#include "base/text.h"
#include "bench.h"
#include "codec/digest.h"
#include "support/serve_program.h"
#include "support/test_world.h"
#include "update/vorn_updater.h"
#include "update/vorn_updater_refector.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;

// At sixty frames a second.
void RunToEnd(Routine routine) {
    const Ref<RunningRoutine> run = RunningRoutine::Start(std::move(routine));
    while (!run->IsDone()) {
        std::this_thread::sleep_for(16ms);
        TestWorld::Step();
    }
}

double PeakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return 1024.0 * static_cast<double>(usage.ru_maxrss);
}

const Suite kLargeFile("update/large-file", [] {
    constexpr int kMebibytes = 256;
    const TestWorld world;
    const std::string piece(1 << 20, 'x');
    Md5Digest digest;
    for (int index = 0; index < kMebibytes; ++index) {
        AppendToFile(world.folder / "data/large.ab", piece);
        digest.Add(piece);
    }
    const std::string hash = ToHex(digest.Finish());
    const ServeProgram serve(world.folder / "data");
    VornUpdater updater(serve.Url("/content/1.2"), "", 1);

    const double idle = PeakBytes();
    const double tools = SecondsOf([&] {
        Program("curl", {"-so", world.folder / "copy", serve.Url("/content/1.2/large.ab")}).Wait();
        Program("md5sum", {world.folder / "copy"}).Wait();
    });
    const double ours =
        SecondsOf([&] { RunToEnd(updater.StartUpdate("large.ab", world.folder / "large.ab", hash, false)); });
    if (updater.hasError) throw Error(updater.errorString);
    Report("a download of 256 MiB, to curl and md5sum", ours / tools, 1.5);
    Report("its peak memory, to its size", (PeakBytes() - idle) / (kMebibytes * piece.size()), 2);
});

Routine DownloadEach(VornUpdater& updater, std::vector<AssetInfoData> files, std::string folder) {
    for (const AssetInfoData& file : files) {
        co_await updater.StartUpdate(file.name, folder + file.name, file.hash, false);
    }
}

const Suite kSmallFiles("update/small-files", [] {
    constexpr int kFiles = 300;
    const TestWorld world;
    std::vector<AssetInfoData> files;
    for (int index = 0; index < kFiles; ++index) {
        const std::string bytes(4096, static_cast<char>(index));
        files.push_back(MakeAssetInfo(fmt::format("{}.ab", index), bytes));
        world.folder.Write("data/" + files.back().name, bytes);
    }
    const ServeProgram serve(world.folder / "data");
    VornUpdater updater(serve.Url("/content/1.2"), "", 1);

    const int firstFrame = Time::FrameCount();
    RunToEnd(DownloadEach(updater, files, world.folder / "copies/"));
    if (updater.hasError) throw Error(updater.errorString);
    Report("frames for each of 300 small files",
           static_cast<double>(Time::FrameCount() - firstFrame) / kFiles, 2);
});

// Every tenth file has changed.
Side Comparing(int count) {
    std::vector<AssetInfoData> records;
    for (int index = 0; index < count; ++index) {
        records.push_back(MakeAssetInfo(fmt::format("bundle/heroes/{}.ab", index), "old"));
    }
    VornByteArray oldList = WriteBundleList(records);
    for (int index = 0; index < count; index += 10) {
        records[index] = MakeAssetInfo(records[index].name, "new");
    }
    auto lists = std::make_shared<std::pair<VornByteArray, VornByteArray>>(std::move(oldList),
                                                                           WriteBundleList(records));

    return [lists] {
        std::vector<NeededFile> needed;
        std::int64_t size = 0;
        auto& [oldOne, newOne] = *lists;
        oldOne.SetPosition(0);
        newOne.SetPosition(0);
        VornUpdaterRefector().GetNeedUpdateInfo(newOne, oldOne, &needed, size);
    };
}

const Suite kCompare("update/compare", [] {
    const TestWorld world;
    Report("comparing 100,000 records, to 10,000", RatioOfPairs(Comparing(100'000), Comparing(10'000)), 15);
});

}  // namespace
}  // namespace vorn
