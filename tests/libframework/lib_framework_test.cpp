#include "libframework/lib_framework.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "libframework/log_folder.h"
#include "support/temporary_folder.h"

namespace vorn {
namespace {

using namespace std::string_view_literals;

TEST(LogFolder, DropsItsOldestFilesToStayWithinItsBounds) {
    const TemporaryFolder folder;
    const std::string foreign = folder.Write("notes.txt", "not a log");
    const std::string line(LogFolder::kFileSize / 3, 'x');
    LogFolder logs(folder.Path());
    for (int count = 0; count < 40; ++count) logs.Append(line);

    std::uintmax_t total = 0;
    for (const std::string& file : ListFolder(folder.Path()).files) total += std::filesystem::file_size(file);
    EXPECT_LE(total, LogFolder::kFolderSize);
    EXPECT_GT(total, LogFolder::kFolderSize - 2 * LogFolder::kFileSize);
    EXPECT_FALSE(IsFile(folder / "000001.log"));

    for (int run = 0; run < 100; ++run) LogFolder(folder.Path()).Append("a short run");
    EXPECT_EQ(ListFolder(folder.Path()).files.size(), LogFolder::kFileCount + 1);
    EXPECT_TRUE(IsFile(foreign));
}

TEST(LibFramework, WritesProfilesAndSurvivesAFolderThatItCannotWrite) {
    const TemporaryFolder folder;
    folder.Write("Logs", "a file in the way");
    LibFrameworkInit(folder.Path().c_str(), "");
    LogWrite(1, "m", 1, "lost", 4);

    const char* const names[] = {"a.log", "b.log", nullptr};
    ProfilerInit(names, 2);
    ProfilerWrite(1, "frame!", 5);
    ProfilerWrite(2, "no such file", 12);
    EXPECT_EQ(ReadFile(folder / "a.log") + ReadFile(folder / "b.log"), "frame\n");
}

TEST(LibFramework, ReadsTablesAndRefusesOneThatIsCutShort) {
    const TemporaryFolder folder;
    folder.Write("1.bytes", "\2\0\0\0\5\0\0\0\7\0\0\0a\x09\0\0\0bdata"sv);
    folder.Write("2.bytes", "\2\0\0\0\5\0\0\0\7\0\0\0a"sv);
    folder.Write("lang.bytes", "texts");
    LibFrameworkInit("", folder.Path().c_str());

    int length = 0, width = 0;
    const auto* rows = static_cast<const char*>(LoadAllTable(1, &length, &width));
    EXPECT_EQ(std::pair(length, width), std::pair(2, 5));
    EXPECT_EQ(LoadTable(1, 9), rows + 5);
    EXPECT_STREQ(static_cast<const char*>(GetOffsetPoint(1, 1)), "ata");
    EXPECT_STREQ(GetLangSegments(), "texts");
    for (const void* missing : {LoadTable(1, 8), LoadTable(2, 7), LoadTable(3, 7), GetOffsetPoint(1, 4)}) {
        EXPECT_EQ(missing, nullptr);
    }
}

}  // namespace
}  // namespace vorn
