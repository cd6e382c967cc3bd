/*
 * Pushes records from the test's thread to a static writer, which appends them to sheet files on a
 * thread of its own, and packs a finished folder into a zip archive. Since the writer is static,
 * the fixture sets it up and disposes of it around each test. Nothing signals that a record has
 * been written, so the tests step the world until the expected text turns up in the file, and only
 * then compare the whole content.
 */
#include "qa/profiler_writer.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/files.h"
#include "content/zip_archive.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// A record of any sheet, which notes the thread that wrote it.
class NoteRecord final : public AutoQARuntimeProfilerRecord {
public:
    NoteRecord(std::string sheet, std::string text) : m_sheet(std::move(sheet)), m_text(std::move(text)) {}

    std::string targetSheet() const override { return m_sheet; }
    void ToCSVString(std::string& builder) const override {
        writer = std::this_thread::get_id();
        builder += m_text;
    }

    // Mutable because ToCSVString is const, and atomic because the writer's thread stores it while
    // the test's thread loads it. It is set before the text is handed over, so a test that sees
    // the text in the file can read it.
    mutable std::atomic<std::thread::id> writer;

private:
    std::string m_sheet, m_text;
};

class ProfilerWriter : public testing::Test {
protected:
    ProfilerWriter() { AutoQARuntimeProfilerWriter::SetUp(); }
    // The body runs before the members are destroyed, so the writer is stopped while the world and
    // its folder still exist.
    ~ProfilerWriter() override { AutoQARuntimeProfilerWriter::Dispose(); }

    // The caller shares the record, which keeps it readable after the writer has let go of it.
    std::shared_ptr<NoteRecord> Push(std::string sheet, std::string text) const {
        auto record = std::make_shared<NoteRecord>(std::move(sheet), std::move(text));
        AutoQARuntimeProfilerWriter::PushRecord(record);
        return record;
    }

    void WaitFor(const std::string& path, std::string_view text) const {
        TestWorld::StepUntil([&] { return IsFile(path) && ReadFile(path).find(text) != std::string::npos; });
    }

    TestWorld world;
    const std::string folder = world.folder / "sheets";
};

TEST_F(ProfilerWriter, RecordsLandInPushOrderOneBlockPerSheetOffTheMainThread) {
    AutoQARuntimeProfilerWriter::SetIdleMillSeconds(2000);
    // No folder is set yet, so these records have to be held until SetOutPutFolder names one.
    const auto first = Push("a.csv", "A1");
    Push("sub/b.csv", "B1");
    Push("a.csv", "A2");
    Push("a.csv", "");
    AutoQARuntimeProfilerWriter::SetOutPutFolder(folder);
    WaitFor(folder + "/sub/b.csv", "B1");
    WaitFor(folder + "/a.csv", "A2");

    // The wait above ends at A2, so the empty line after it has to arrive in the same block.
    EXPECT_EQ(ReadFile(folder + "/a.csv"), "A1\nA2\n\n") << "an empty record still ends its line";
    EXPECT_NE(first->writer.load(), std::this_thread::get_id());

    // 1 ms is what a sampling run sets, and takes effect in the middle of the long wait.
    AutoQARuntimeProfilerWriter::SetIdleMillSeconds(1);
    Push("a.csv", "A3");
    WaitFor(folder + "/a.csv", "A3");
    EXPECT_EQ(ReadFile(folder + "/a.csv"), "A1\nA2\n\nA3\n") << "a sheet only grows";
}

TEST_F(ProfilerWriter, ARecordGoesToTheFolderOfItsPushAndABadSheetLosesOnlyItself) {
    AutoQARuntimeProfilerWriter::SetIdleMillSeconds(1);
    AutoQARuntimeProfilerWriter::SetOutPutFolder(folder + "/first");
    Push("fps.csv", "early");
    AutoQARuntimeProfilerWriter::SetOutPutFolder(folder + "/second");
    Push("fps.csv", "late");
    WaitFor(folder + "/second/fps.csv", "late");
    WaitFor(folder + "/first/fps.csv", "early");
    EXPECT_EQ(ReadFile(folder + "/second/fps.csv"), "late\n");

    // A folder where the sheet should be: that sheet cannot be written, and says so once.
    std::filesystem::create_directories(folder + "/second/blocked.csv");
    // Waiting for memory.csv in each round keeps the two failures in separate writes, so a
    // complaint made per write would give two errors instead of one.
    for (const char* text : {"x", "y"}) {
        Push("blocked.csv", text);
        Push("memory.csv", text);
        WaitFor(folder + "/second/memory.csv", text);
    }
    EXPECT_EQ(ReadFile(folder + "/second/memory.csv"), "x\ny\n");
    ASSERT_THAT(world.log.Errors(), SizeIs(1));
    EXPECT_THAT(world.log.Errors().front(), HasSubstr("blocked.csv"));
}

TEST_F(ProfilerWriter, QuittingDoesNotWaitForTheLongSleepAndDropsWhatIsQueued) {
    AutoQARuntimeProfilerWriter::SetIdleMillSeconds(2000);
    AutoQARuntimeProfilerWriter::SetOutPutFolder(folder);
    Push("a.csv", "written");
    WaitFor(folder + "/a.csv", "written");
    Push("a.csv", "queued");

    const auto before = std::chrono::steady_clock::now();
    // The fixture's destructor calls this once more, so a second call has to be harmless, as does
    // the push below.
    AutoQARuntimeProfilerWriter::Dispose();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
    Push("a.csv", "after");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ReadFile(folder + "/a.csv"), "written\n");
}

TEST_F(ProfilerWriter, TheArchiveHoldsTheFolderAsItIs) {
    std::filesystem::create_directories(folder + "/empty");
    world.folder.Write("sheets/fps.csv", "1,2\n");
    world.folder.Write("sheets/asset_mesh/frame30_1.00KB.csv", "quad,1.00KB,4");
    AutoQAZipMethod zip;
    zip.BuildZip(folder);
    // A folder that does not exist gives no archive and no exception.
    zip.BuildZip(world.folder / "missing");
    EXPECT_FALSE(IsFile(world.folder / "missing.zip"));

    const ZipArchive archive(folder + ".zip");
    EXPECT_EQ(archive.Read("fps.csv"), "1,2\n");
    EXPECT_EQ(archive.Read("asset_mesh/frame30_1.00KB.csv"), "quad,1.00KB,4");
    EXPECT_TRUE(archive.Contains("empty/"));
}

}  // namespace
}  // namespace vorn
