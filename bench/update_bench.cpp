/*
 * Measures the updater's speed, memory and frame use on files that each download suite writes into
 * its own TestWorld and serves from a local program. RunToEnd steps the world until a routine is
 * done, so the pace it keeps is part of the times taken. Fixtures are built before the first
 * reading, and a failed update throws before its figures reach Report. Two further suites fetch no
 * files: one counts frames while a version server is slow to answer, the other times the comparing
 * of two bundle lists.
 */
#include <sys/resource.h>

#include <thread>

#include "base/files.h"
#include "base/game_time.h"
#include "base/settings.h"
#include "base/text.h"
#include "bench.h"
#include "codec/digest.h"
#include "content/scene_loader.h"
#include "support/game_world.h"
#include "support/http_server.h"
#include "support/packed_source.h"
#include "support/serve_program.h"
#include "support/test_world.h"
#include "update/vorn_updater.h"
#include "update/vorn_updater_refector.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;

// At sixty frames a second.
void RunToEnd(Routine routine) {
    // The test comes before the sleep, so a routine that ends as it starts costs no frame. A 16 ms
    // sleep allows about 62 steps a second at most.
    const Ref<RunningRoutine> run = RunningRoutine::Start(std::move(routine));
    while (!run->IsDone()) {
        std::this_thread::sleep_for(16ms);
        TestWorld::Step();
    }
}

// Linux gives ru_maxrss in units of 1024 bytes. It is a high-water mark that never falls, so the
// difference of two readings is only how far the peak rose between them.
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
    // The same 1 MiB piece is appended and hashed 256 times, so the whole file is never held in
    // memory and doesn't raise the peak that is measured later.
    for (int index = 0; index < kMebibytes; ++index) {
        AppendToFile(world.folder / "data/large.ab", piece);
        digest.Add(piece);
    }
    const std::string hash = ToHex(digest.Finish());
    const ServeProgram serve(world.folder / "data");
    VornUpdater updater(serve.Url("/content/1.2"), "", 1);

    const double idle = PeakBytes();
    // The tools run as processes of their own, so their memory stays out of PeakBytes, which asks
    // for this process alone.
    const double tools = SecondsOf([&] {
        Program("curl", {"-so", world.folder / "copy", serve.Url("/content/1.2/large.ab")}).Wait();
        Program("md5sum", {world.folder / "copy"}).Wait();
    });
    const double ours =
        SecondsOf([&] { RunToEnd(updater.StartUpdate("large.ab", world.folder / "large.ab", hash, false)); });
    if (updater.hasError) throw Error(updater.errorString);
    Report("a download of 256 MiB, to curl and md5sum", ours / tools, 1.5);
    // The rise is divided by 268,435,456 bytes: a rise of 128 MiB gives 0.5.
    Report("its peak memory, to its size", (PeakBytes() - idle) / (kMebibytes * piece.size()), 2);
});

// The list and the folder are taken by value, so that they live in the coroutine across its waits.
// The updater is a reference and must outlive the routine. Each file is awaited before the next
// begins.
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
    // The slash at the end is needed, since DownloadEach joins folder and name with nothing
    // between them.
    RunToEnd(DownloadEach(updater, files, world.folder / "copies/"));
    if (updater.hasError) throw Error(updater.errorString);
    Report("frames for each of 300 small files",
           static_cast<double>(Time::FrameCount() - firstFrame) / kFiles, 2);
});

// A content tree on vorn-serve, fetched into a fresh folder by the updater and, to compare, by one curl
// process that asks for the same addresses one after another.
class ServedTree {
public:
    // Write runs while m_serve is being initialised: it fills the data folder and m_files, which
    // the loop below then turns into one url and output pair a file for curl.
    explicit ServedTree(const std::vector<std::size_t>& sizes) : m_serve(Write(sizes)) {
        std::string config;
        for (const NeededFile& file : m_files) {
            config += fmt::format("url = \"{}\"\noutput = \"{}\"\n",
                                  m_serve.Url("/content/1.2/" + file.relativeName),
                                  m_world.folder / ("curl/" + file.relativeName));
        }
        m_curlConfig = m_world.folder.Write("curl.config", config);
    }

    void FetchWithCurl() const {
        std::filesystem::remove_all(m_world.folder / "curl");
        Program("curl", {"-s", "--fail", "--create-dirs", "-K", m_curlConfig}).Wait();
    }

    void FetchWithUpdater() const {
        std::filesystem::remove_all(m_world.folder / "ours");
        // A new updater for each fetch, so that no run starts with what an earlier one left in it.
        VornUpdater updater(m_serve.Url("/content/1.2"), m_serve.Url("/content/1.2"), 1);
        RunToEnd(updater.StartUpdates(
            m_files, [](std::size_t) {}, [](std::size_t) {}));
        if (updater.hasError) throw Error(updater.errorString);
    }

    const std::vector<NeededFile>& Files() const { return m_files; }

private:
    std::string Write(const std::vector<std::size_t>& sizes) {
        // In pieces, so that the peak memory is the updater's.
        constexpr std::size_t kPiece = 1 << 20;
        for (std::size_t index = 0; index < sizes.size(); ++index) {
            const std::string name = fmt::format("bundle/{}.ab", index);
            const std::string path = m_world.folder / ("data/" + name);
            CreateFoldersFor(path);
            Md5Digest digest;
            for (std::size_t written = 0; written < sizes[index]; written += kPiece) {
                // The last piece is cut to what remains: 377,487 bytes make one short piece, 16
                // MiB make sixteen full ones.
                const std::string piece(std::min(kPiece, sizes[index] - written),
                                        static_cast<char>(index + written));
                AppendToFile(path, piece);
                digest.Add(piece);
            }
            m_files.push_back({name, m_world.folder / ("ours/" + name), ToHex(digest.Finish()),
                               static_cast<int>(sizes[index])});
        }
        return m_world.folder / "data";
    }

    // The order of these members matters: m_serve is initialised through Write, which uses m_world
    // and m_files, so both must be declared before it.
    TestWorld m_world;
    std::vector<NeededFile> m_files;
    ServeProgram m_serve;
    std::string m_curlConfig;
};

const Suite kManyFiles("update/many-files", [] {
    const ServedTree tree(std::vector<std::size_t>(1'600, 64 << 10));
    Report("1,600 files of 64 KiB, to curl fetching them one by one",
           RatioOfPairs(OnTheWallClock([&] { tree.FetchWithUpdater(); }),
                        OnTheWallClock([&] { tree.FetchWithCurl(); }), 7),
           2);
});

const Suite kLargeTree("update/large-tree", [] {
    // 4 files of 16 MiB and 100 that make the rest of 100 MiB.
    std::vector<std::size_t> sizes(4, 16 << 20);
    // Keeps the four large sizes and appends 100 of 377,487 bytes, which is 36 MiB divided by 100
    // and rounded down.
    sizes.resize(104, (36 << 20) / 100);
    const ServedTree tree(sizes);

    const double idle = PeakBytes();
    tree.FetchWithUpdater();
    // Read after one fetch and before the timed pairs, since whatever those add to the peak could
    // not be taken out again.
    const double peak = PeakBytes() - idle;
    Report("104 files making 100 MiB, to curl fetching them one by one",
           RatioOfPairs(OnTheWallClock([&] { tree.FetchWithUpdater(); }),
                        OnTheWallClock([&] { tree.FetchWithCurl(); }), 7),
           1.5);
    Report("its peak memory, to its largest file", peak / (16 << 20), 2);
});

// The server holds each answer for two seconds, while the update screen draws at sixty frames a second or as
// near as it can.
const Suite kSlowRecord("update/slow-record", [] {
    HttpServer server;
    const GameWorld world;
    Install({{"Lua/main.lua", "function main() end"}}, Shipping::Thin);
    Settings::Override("update.test_endpoint", server.Url());
    server.Handle("/1.2/10000/android", [](auto&) {
        std::this_thread::sleep_for(2s);
        return HttpServer::Response{"busy", 503};
    });
    SceneLoader::Load("Update");
    // Timing starts once the request has reached the server, so that the one second measured falls
    // within the two that the answer is held.
    TestWorld::StepUntil([&] { return !server.Paths().empty(); });

    int frames = 0;
    const double seconds = SecondsOf([&] {
        for (const auto start = std::chrono::steady_clock::now();
             std::chrono::steady_clock::now() - start < 1s; ++frames) {
            std::this_thread::sleep_for(16ms);
            TestWorld::Step();
        }
    });
    Report("seconds a frame while the version server holds its answer", seconds / frames, 0.04);
});

// Every tenth file has changed.
Side Comparing(int count) {
    std::vector<AssetInfoData> records;
    for (int index = 0; index < count; ++index) {
        records.push_back(MakeAssetInfo(fmt::format("bundle/heroes/{}.ab", index), "old"));
    }
    // The old list is written before the records change; the loop then replaces records 0, 10, 20
    // and so on, 1,000 of 10,000.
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
        // Both lists are kept from run to run, so each run must set them back to their start
        // before reading.
        oldOne.SetPosition(0);
        newOne.SetPosition(0);
        VornUpdaterRefector().GetNeedUpdateInfo(newOne, oldOne, &needed, size);
    };
}

// Ten times the records: a cost that grows in step with their number gives about 10, a quadratic
// one about 100.
const Suite kCompare("update/compare", [] {
    const TestWorld world;
    Report("comparing 100,000 records, to 10,000", RatioOfPairs(Comparing(100'000), Comparing(10'000)), 15);
});

}  // namespace
}  // namespace vorn
