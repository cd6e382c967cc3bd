#include "core/file_utils.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/settings.h"
#include "content/zip_archive.h"
#include "core/player_settings.h"
#include "core/vfs.h"
#include "host/application.h"
#include "support/script_world.h"

namespace vorn {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

// Relative paths start at the test's folder.
class FileHelpers : public testing::Test, public ScriptWorld {
protected:
    FileHelpers() { std::filesystem::current_path(folder.Path()); }
    ~FileHelpers() override { std::filesystem::current_path(m_previous); }

    std::vector<std::string> Relative(const FileUtils::Texts& paths) const {
        std::vector<std::string> names;
        for (const std::string& path : paths) names.push_back(ReplaceAll(path, folder / "", ""));
        return names;
    }

private:
    const std::filesystem::path m_previous = std::filesystem::current_path();
};

TEST_F(FileHelpers, EachOpenModeTreatsAnExistingFileItsOwnWay) {
    for (const auto& [mode, expected] : std::map<std::string, std::string>{{", 2", "new\n"},
                                                                           {", 3", "new\ntext"},
                                                                           {", 4", "new\ntext"},
                                                                           {", 5", "new\n"},
                                                                           {"", "old textnew\n"}}) {
        folder.Write("file", "old text");
        Eval("FileUtils.WriteFile('file', 'new'" + mode + ")");
        EXPECT_EQ(ReadFile("file"), expected) << mode;
    }
    for (const char* refused : {"'file', '', 1", "'none', '', 3", "'none', '', 5", "'file', '', 7"}) {
        EXPECT_NE(ErrorOf(fmt::format("FileUtils.WriteFile({})", refused)), "") << refused;
    }
}

TEST_F(FileHelpers, TextsAreSavedWithALineFeedAndLoadedByTheirMark) {
    EXPECT_EQ(Eval("FileUtils.SaveFile('a/b/c.txt', '中') return FileUtils.LoadFile('a/b/c.txt')"), "中\n");
    EXPECT_EQ(Eval("return FileUtils.LoadFile(nil) .. FileUtils.LoadFile('') .. FileUtils.LoadFile('none')"),
              "");
    for (const std::string_view bytes : {"\xEF\xBB\xBF中"sv, "\xFF\xFE\x2D\x4E"sv, "\xFE\xFF\x4E\x2D"sv,
                                         "\xFF\xFE\0\0\x2D\x4E\0\0"sv, "\0\0\xFE\xFF\0\0\x4E\x2D"sv}) {
        EXPECT_EQ(FileUtils::LoadFile(folder.Write("marked", bytes)), "中");
    }
}

TEST_F(FileHelpers, AFileMakesWayForAFolderButNeverForItself) {
    folder.Write("kept", "bytes");
    folder.Write("replaced", "bytes");
    folder.Write("full/sub/file", "bytes");
    Eval(R"(FileUtils.CheckFilePath("kept") FileUtils.CheckFileSavePath("kept")
            FileUtils.CreateDirectory("replaced\\") FileUtils.ClearDirection("full") FileUtils.DelFile("none"))");
    EXPECT_TRUE(IsFile("kept"));
    EXPECT_TRUE(IsFolder("replaced"));
    EXPECT_TRUE(std::filesystem::is_empty("full"));
}

TEST_F(FileHelpers, NamesAreSplitAsTheirPatternsSay) {
    const std::pair<const char*, const char*> cases[] = {
        {"GetExName('a/b.txt')", "txt"},       {"GetExName('/dir/abc')", "abc"},
        {"GetExName('dir/abc')", "c"},         {"GetExName('b.txt')", "nil"},
        {"GetExName([[a\\b.c.d]])", "d"},      {"GetExName('目/甲乙丙')", "丙"},
        {"GetFileName([[a\\b/c]])", "b/c"},    {"GetFileName('a/')", "nil"},
        {"GetFileName('name')", "nil"},        {"RemoveExName('..a.b.c')", "a"},
        {"RemoveExName('.name')", ".name"},    {"GetFilePath([[a\\b\\c.txt]])", "a/b"},
        {"getFilePath('name')", "name"},       {"GetFullPath([[a\\]], 'b')", "a/b"},
        {"GetFullPath('a', '/b')", "/b"},      {"GetFirstMatch('第12关', [[\\d+.]])", "12关"},
        {"GetFirstMatch('abc', 'x*')", "nil"}, {"GetFirstMatch('a=b', '(?<==).')", "b"}};
    for (const auto& [call, expected] : cases) {
        EXPECT_EQ(Eval(fmt::format("return tostring(FileUtils.{})", call)), expected) << call;
    }
    EXPECT_THAT(ErrorOf("FileUtils.GetFirstMatch('', '(')"), HasSubstr("invalid pattern"));
}

TEST_F(FileHelpers, ListingsFilterAndSkipVersionControl) {
    for (const char* name : {"t/a.LUA", "t/b.meta", "t/c", "t/sub/skip.lua", "t/.svn/d.lua"}) {
        folder.Write(name, "");
    }
    FileUtils::CreateDirectory("t/empty");
    using Names = std::vector<std::string>;

    EXPECT_THAT(Relative(FileUtils::GetAllFilesExcept("t", {}, Names{"skip"})),
                ElementsAre("t/a.LUA", "t/b.meta", "t/c", "t/sub/skip.lua"));
    EXPECT_THAT(
        Relative(
            Eval("return FileUtils.GetAllFilesExcept('t', {'META', ''}, {'skip'})").As<FileUtils::Texts>()),
        ElementsAre("t/a.LUA"));
    EXPECT_THAT(Relative(FileUtils::GetDirectoryFilesAndDirs("t", Names{"lua", "meta"})),
                ElementsAre("t/c", "t/.svn", "t/empty", "t/sub"));
    EXPECT_FALSE(FileUtils::GetSubFolders("none"));

    // A script's own table receives what a member lists into it, after what it held.
    const auto listed = [&](std::string_view chunk) {
        const Variant found = Eval(fmt::format("return table.concat((function() {} end)(), '|')", chunk));
        return Relative(FileUtils::Texts(Split(found.Text(), '|')));
    };
    EXPECT_THAT(
        listed("local found = {'kept'}; FileUtils.searchAllFiles('t', found, {'.lua', 'c'}); return found"),
        ElementsAre("kept", "t/.svn/d.lua", "t/sub/skip.lua", "t/c"));
    Eval("files, empty = {}, {}; FileUtils.getAllFiles('t', files, empty, {'.lua'})");
    EXPECT_THAT(listed("return files"), ElementsAre("t/sub/skip.lua"));
    EXPECT_THAT(listed("return empty"), ElementsAre("t/empty"));
    EXPECT_THAT(
        Relative(
            Eval("local all = FileUtils.GetSubFolders('t'); FileUtils.getAllFiles('t/sub', all, nil, nil); "
                 "return all")
                .As<FileUtils::Texts>()),
        ElementsAre("t/.svn", "t/empty", "t/sub", "t/sub/skip.lua"));
    EXPECT_THAT(ErrorOf("FileUtils.searchAllFiles('t', {true}, nil)"), HasSubstr("searchAllFiles"));
    for (const std::string_view chunk :
         {"FileUtils.searchAllFiles('t', nil, nil)", "FileUtils.getAllFiles('none', nil, {}, nil)"}) {
        EXPECT_THAT(ErrorOf(chunk),
                    HasSubstr("argument 2, fileList: Base.Collections.Typed.List_string expected, got nil"));
    }
}

TEST_F(FileHelpers, ACopyStripsOnlyTheLeadingSourceFolder) {
    folder.Write("Lua/UI/LuaMain.lua", "script");
    folder.Write("Lua/notes.txt", "");
    FileUtils::CreateDirectory("Lua/Empty");
    Eval(R"(FileUtils.CopyFiles("Lua", "Same")
            FileUtils.CopyFilesToLower("Lua/", "Low/", {".lua"})
            FileUtils.EncodeCopyFilesToLower("Lua/", "Enc/"))");
    for (const char* copy : {"Same/UI/LuaMain.lua", "Low/ui/luamain.lua", "Enc/ui/luamain.lua"}) {
        EXPECT_EQ(ReadFile(copy), "script");
    }
    EXPECT_TRUE(IsFolder("Same/Empty") && IsFolder("Low/empty") && !IsFile("Low/notes.txt"));
    EXPECT_NE(ErrorOf("FileUtils.CopyFiles('none', 'Same')"), "");
}

TEST_F(FileHelpers, ARangeIsCompressedAndABadOneGivesNothing) {
    EXPECT_EQ(Eval(R"(local packed = FileUtils.deflateCompress(true, "..a\0b..", 2, 3)
                      return FileUtils.deflateCompress(false, packed, 0, #packed))"),
              "a\0b"sv);
    for (const char* range : {"nil, 0, 0", "'ab', -1, 1", "'ab', 2, 0", "'ab', 1, 2"}) {
        EXPECT_TRUE(Eval(fmt::format("return FileUtils.deflateCompress(true, {})", range)).IsNil()) << range;
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_FALSE(FileUtils::deflateDeCompressByte("\xFF\xFF", 0, 2));
    EXPECT_FALSE(FileUtils::deflateCompressByte("ab", 1, 5));
    EXPECT_THAT(log.Errors(), testing::Each(HasSubstr("DelateCompressByte failed, ex: ")));
}

TEST_F(FileHelpers, ThePlayerSettingsAreCachedAndReplacedWhole) {
    EXPECT_TRUE(Eval("return VornPlayerSettings.Instance").IsNil());
    EXPECT_THAT(log.Lines(), ElementsAre("No settings on disk"));

    const std::string file = "data/android/PLAYER_SETTINGS";
    Eval("VornPlayerSettings.SetString('old')");
    std::filesystem::create_hard_link(file, "reader");
    Eval("VornPlayerSettings.SetString('new')");
    EXPECT_EQ(ReadFile("reader") + ReadFile(file), "oldnew");
    std::filesystem::remove(file);
    EXPECT_EQ(Eval("return VornPlayerSettings.Instance"), "new");

    Settings::Override("platform", "windows-editor");
    // Beside the package, which is a file here.
    EXPECT_EQ(VornPlayerSettings::GetDataFilePath("f"),
              std::filesystem::path(Application::DataPath()).parent_path().string() + "/android/f");
    Settings::Override("platform", "linux");
    EXPECT_NE(ErrorOf("VornPlayerSettings.SetString('')"), "");
}

// The same files, in the package or loose.
class Shipped : public FileHelpers {
protected:
    void ExpectReads(std::string_view tooLarge) {
        EXPECT_TRUE(vfs::IsFileExistInStreamingAssets("dir/ten"));
        EXPECT_FALSE(vfs::IsFileExistInStreamingAssets("none"));
        EXPECT_EQ(vfs::ReadAllTextFromStreamingAssets("dir/sub/empty"), "");
        EXPECT_EQ(vfs::ReadAllTextFromStreamingAssets("none"), std::nullopt);

        std::array<char, 64> buffer{};
        int length = 0;
        EXPECT_TRUE(vfs::ReadAllByteFromStreamingAssets("dir/ten", &length, buffer));
        EXPECT_EQ(std::string_view(buffer.data(), length), "0123456789");
        EXPECT_THAT(log.Errors(), IsEmpty());
        EXPECT_FALSE(vfs::ReadAllByteFromStreamingAssets("dir/ten", &length, std::span(buffer).first(4)));
        EXPECT_EQ(length, 0);
        EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr(tooLarge)));
    }
};

TEST_F(Shipped, FilesAreReadFromThePackageOnceThatOpens) {
    EXPECT_FALSE(vfs::IsFileExistInStreamingAssets("dir/ten"));
    EXPECT_FALSE(vfs::GetAssetListInDirectory("dir"));
    EXPECT_THAT(log.Errors().back(), HasSubstr("OpenStreamingForAndroid file[assets/dir] failed"));
    log.Clear();

    ZipWriter package;
    for (const char* name : {"assets/dir/", "assets/dir/sub/", "assets/dir/sub/empty"}) package.Add(name);
    package.Add("assets/dir/ten", "0123456789");
    folder.Write("app.zip", package.Finish());
    ExpectReads("ZipFSReadFile: exception");
    EXPECT_THAT(vfs::GetAssetListInDirectory("dir"),
                Optional(ElementsAre("assets/dir/sub/empty", "assets/dir/ten")));
    EXPECT_THAT(vfs::GetDirListInStreamingAssets("dir"), Optional(ElementsAre("assets/dir/sub/")));
    EXPECT_EQ(vfs::GetFileFullPathStreaming("a b", true, true),
              "jar:file://" + folder / "app.zip!/assets/a b");
}

TEST_F(Shipped, ElsewhereTheyArePlainFiles) {
    Settings::Override("platform", "iphone");
    const std::string ten = folder.Write("app.zip/assets/dir/ten", "0123456789");
    const std::string empty = folder.Write("app.zip/assets/dir/sub/empty", "");
    ExpectReads("LoadDynInfo failed: file too large size[10]");
    folder.Write("app.zip/assets/none", "");
    EXPECT_FALSE(vfs::IsFileExistInStreamingAssets("none"));

    EXPECT_THAT(vfs::GetAssetListInDirectory("dir"), Optional(ElementsAre(ten)));
    vfs::Names all;
    vfs::GetFileListRecursive(folder / "app.zip/assets/dir", all);
    EXPECT_THAT(all, ElementsAre(ten, empty));
    EXPECT_EQ(vfs::GetFileFullPathStreaming("a b", true, false), "file://" + folder / "app.zip/assets/a%20b");
}

}  // namespace
}  // namespace vorn
