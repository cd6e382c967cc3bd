/*
 * Checks how the updater finds and reads files that were shipped or downloaded, and the helpers
 * for compression and zip archives. PatcherUtils looks in the content folder before the package,
 * while PatcherZip and MyZipFile work on an archive and turn failures into return values and error
 * texts. Tests that need a package build one with Install, at the path the application uses for
 * its data. Settings::Override switches the platform and with it the places that are searched.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/settings.h"
#include "content/zip_archive.h"
#include "host/application.h"
#include "resources/res_utils.h"
#include "support/test_world.h"
#include "update/patcher_utils.h"
#include "update/patcher_zip.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

struct PackageFiles : testing::Test {
    // Writes the entries as the application's package and returns its path. A name that ends in a
    // slash stands for a directory.
    std::string Install(std::initializer_list<std::pair<const char*, const char*>> entries) const {
        ZipWriter package;
        for (const auto& [name, bytes] : entries) package.Add(name, bytes);
        return world.folder.Write("app.zip", package.Finish());
    }

    TestWorld world;
    std::string error;
};

TEST_F(PackageFiles, TheContentFolderWinsOverThePackage) {
    Install({{"assets/android/a.ab", "shipped"}, {"assets/android/empty", ""}});
    const std::string downloaded = world.folder.Write("data/android/1.2/a.ab", "downloaded");
    EXPECT_EQ(PatcherUtils::ReadAllBytesAssets("a.ab"), "downloaded");
    std::filesystem::remove(downloaded);
    EXPECT_EQ(PatcherUtils::ReadAllBytesAssets("a.ab"), "shipped");

    // Starts at -1 so that a 0 must have been written by the call. An empty file gives empty
    // content, while a missing one gives no value and logs no error.
    int count = -1;
    EXPECT_EQ(PatcherUtils::ReadAllByteFromStreamingAssets("empty", &count), "");
    EXPECT_EQ(count, 0);
    EXPECT_EQ(PatcherUtils::ReadAllBytesAssets("missing"), std::nullopt);
    EXPECT_THAT(world.log.Errors(), IsEmpty());

    // The list is shared with the routine, which puts its result into the first entry: nil right
    // after the start, the content two frames later. The const covers the handle, not the entries.
    const List<Variant> result;
    RunningRoutine::Start(PatcherUtils::CRReadStreamingFile("a.ab", result));
    EXPECT_TRUE(result[0].IsNil());
    world.Step(2);
    EXPECT_EQ(result[0].As<std::string>(), "shipped");
}

TEST_F(PackageFiles, APackageThatDoesNotOpenIsReportedAndTriedAgain) {
    EXPECT_EQ(PatcherUtils::ReadAllBytesAssets("a"), std::nullopt);
    EXPECT_THAT(world.log.Errors(),
                ElementsAre(StartsWith("OpenStreamingForAndroid: exception["),
                            HasSubstr("] OpenStreamingForAndroid file[a] failed, error[")));
    // The failed opening is not remembered, so the next read finds the package that is there now.
    Install({{"assets/android/a", "a"}});
    EXPECT_EQ(PatcherUtils::ReadAllBytesAssets("a"), "a");
}

TEST_F(PackageFiles, EachPlatformHasItsOwnPlaces) {
    const std::string app = Application::DataPath();
    // On Android the address points into the package file, and on the others it is a path below
    // the data path. The folder is "ios" on the iPhone and "android" elsewhere, the desktop
    // included.
    const struct {
        const char* platform;
        std::optional<std::string> shipped;
    } cases[] = {
        {"android", "jar:file://" + app + "!/assets/android/f"},
        {"iphone", app + "/assets/ios/f"},
        // The desktop reads the shipped files where the loader does.
        {"windows", app + "/assets/android/f"},
        {"macos-editor", app + "/assets/android/f"},
    };
    for (const auto& [platform, shipped] : cases) {
        Settings::Override("platform", platform);
        EXPECT_EQ(PatcherUtils::GetPersistentDataPath("f"), ResUtils::GetDataFilePath("f")) << platform;
        EXPECT_EQ(PatcherUtils::GetStreamingFilePath("f"), shipped);
    }

    Settings::Override("platform", "iphone");
    // No package is installed in this test, so app.zip can be a plain folder here, with the
    // iPhone's files lying loose in it.
    world.folder.Write("app.zip/assets/ios/f", "loose");
    EXPECT_EQ(PatcherUtils::ReadAllBytesAssets("f"), "loose");
}

// The data path is the package file, so the content folder is beside it, where the loader reads.
TEST_F(PackageFiles, OnAWindowsPlayerTheUpdaterWritesWhereTheLoaderReads) {
    Settings::Override("platform", "windows");
    const std::string folder = std::filesystem::path(Application::DataPath()).parent_path().string();
    // Both sides are compared with the same written-out path, since agreeing with each other would
    // not show that the folder is the right one.
    EXPECT_EQ(PatcherUtils::GetPersistentDataPath("f"), folder + "/android/1.2/f");
    EXPECT_EQ(ResUtils::GetDataFilePath("f"), folder + "/android/1.2/f");
}

TEST_F(PackageFiles, CompressionTakesASpanAndLogsABadStream) {
    // Offset 2 and length 6 cut "middle" out of the ten characters. On the way back, offset 2
    // skips the underscores before the stream.
    const std::string stream = PatcherUtils::deflateCompressByte("<<middle>>", 2, 6).value();
    EXPECT_EQ(PatcherUtils::deflateDeCompressByte("__" + stream, 2, stream.size()), "middle");
    EXPECT_EQ(PatcherUtils::deflateDeCompressByte("\xFF\xFF\xFF"), std::nullopt);
    EXPECT_THAT(world.log.Errors(), SizeIs(1));
}

TEST_F(PackageFiles, OnlyADirectoryWithAnEntryOfItsOwnIsListed) {
    const std::string path =
        Install({{"d/", ""}, {"d/b.txt", "b"}, {"d/e/", ""}, {"d/e/a.bin", "a"}, {"dd/c.txt", "c"}});
    const ZipArchive archive(path);
    // The search goes down into subfolders and leaves directories out of the file list. "dd/c.txt"
    // must not be taken for a part of "d" just because its name begins alike.
    EXPECT_THAT(PatcherZip::ZipFSDirectoryGetFileList(&archive, "d", &error),
                ElementsAre("d/b.txt", "d/e/a.bin"));
    // The directory that was asked for is not listed as one of its own subfolders.
    EXPECT_THAT(PatcherZip::ZipFSDirectoryGetDirList(&archive, "d", &error), ElementsAre("d/e/"));
    // The archive has "dd/c.txt" but no entry "dd/", so nothing is found, and this is not an
    // error.
    EXPECT_THAT(PatcherZip::ZipFSDirectoryGetFileList(&archive, "dd", &error), IsEmpty());

    const auto texts = PatcherZip::ZipFSReadAllTextFromDir(path, "d", ".txt", &error);
    // The suffix leaves out a.bin. The result is copied into a std::map to compare it in a fixed
    // order.
    EXPECT_THAT(std::map(texts.begin(), texts.end()), ElementsAre(Pair("d/b.txt", "b")));
    EXPECT_EQ(error, "");
}

TEST_F(PackageFiles, ZipFailuresBecomeErrorTexts) {
    const ZipArchive archive(Install({{"e", "four"}}));
    // Three characters cannot take the entry's four bytes. Both classes return -1, but only
    // MyZipFile logs the failure.
    std::string buffer = "...";
    EXPECT_EQ(PatcherZip::ZipFSReadFileInZipFileWithBuffer(&archive, "e", buffer, &error), -1);
    EXPECT_THAT(world.log.Lines(), IsEmpty());
    EXPECT_EQ(MyZipFile::ZipFSReadFileInZipFileWithBuffer(&archive, "e", buffer, &error), -1);
    EXPECT_THAT(world.log.Lines(), ElementsAre(EndsWith("file[e], buffer to small[3]/[4]")));
    // With five characters there is room. The buffer keeps its length, so its last "." stays
    // behind the four bytes read.
    buffer += "..";
    EXPECT_EQ(MyZipFile::ZipFSReadFileInZipFileWithBuffer(&archive, "e", buffer, &error), 4);
    EXPECT_EQ(buffer, "four.");

    PatcherZip::Bytes bytes;
    EXPECT_EQ(PatcherZip::ZipFSReadFileInZipFile(&archive, "missing", &bytes, &error), -1);
    EXPECT_THAT(error, StartsWith("ZipFSReadFileInZipFile exception file[missing], exmsg["));
    EXPECT_FALSE(PatcherZip::ZipFSIsFileExist("/no/such.zip", "e", &error));
    EXPECT_THAT(error, StartsWith("ZipFSIsFileExist exception Zip[/no/such.zip] file[e]"));
    EXPECT_FALSE(PatcherZip::ZipFSIsFileExistInZipFile(nullptr, "e", &error));
    EXPECT_EQ(error, "oZipFile == null");
    EXPECT_THAT(world.log.Errors(), SizeIs(2));
}

}  // namespace
}  // namespace vorn
