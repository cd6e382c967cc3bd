// The scripts' helpers for files, folders, names and compression. To normalise a path is to turn its
// backslashes into slashes. What the file system refuses throws, but listing a missing folder gives nothing.
#pragma once

#include <optional>
#include <string>

#include "base/types/collections.h"

namespace vorn {

class FileUtils {
public:
    using Text = std::optional<std::string>;
    using Texts = List<std::string>;
    using Names = std::optional<std::vector<std::string>>;
    using Bytes = std::optional<std::string>;

    // Open and OpenOrCreate write over the file's beginning and keep the rest.
    enum OpenMode : int { kCreateNew = 1, kCreate, kOpen, kOpenOrCreate, kTruncate, kAppend };

    static bool IsFileExists(std::string_view filePath);
    static bool IsDirectoryExists(std::string_view path);
    static void DelFile(std::string_view filePath);
    // Both add a line feed.
    static void SaveFile(std::string_view path, std::string_view content);
    static void WriteFile(const std::string& fileName, std::string_view context, int mode = kAppend);
    // Empty for a missing file.
    static std::string LoadFile(std::optional<std::string_view> fileName);
    // As UTF-8, whichever encoding the file's byte-order mark names.
    static std::string ReadText(std::string_view fileName);
    static std::string GetFullPath(std::string_view root, std::string_view absPath);
    static std::string Normalise(std::string_view path);

    // A file of that name makes way for the folder.
    static void CreateDirectory(std::string_view path);
    // Creates the file's folder, when the path names one.
    static void CheckFilePath(std::string_view filePath);
    // The part before the last slash, or all of it when there is none.
    static std::string GetFilePath(std::string_view filePath);
    static void ClearDirection(std::string_view path);
    static void DeleteFolder(std::string_view path);
    static Texts GetSubFolders(std::string_view path);

    // Nothing for an empty match too.
    static Text GetFirstMatch(std::string_view str, std::string_view regexStr);
    // Scripts rely on their odd results: "b.txt" has no extension, and that of "dir/abc" is "c".
    static Text GetExName(std::string_view str);
    static Text GetFileName(std::string_view str);
    static std::string RemoveExName(std::string_view str);

    // Full paths. `exNames` are extensions to leave out, without their dot; `fileEx` are parts of paths to
    // leave out, and count only together with them.
    static Texts GetAllFilesExcept(std::string_view path, const Names& exNames = {},
                                   const Names& fileEx = {});
    static Texts GetDirectoryFiles(std::string_view path, const Names& exNames = {});
    static Texts GetDirectoryFilesAndDirs(std::string_view path, const Names& exNames = {});
    static Texts GetLuaFiles(std::string_view directory);
    // These append the files that have one of the endings, those of subfolders first. `pathList` gets the
    // empty folders.
    static void searchAllFiles(std::string_view srcPath, const Required<Texts>& fileList,
                               const Names& include);
    static void getAllFiles(std::string_view srcPath, const Required<Texts>& fileList, const Texts& pathList,
                            const Names& filter);

    static void CopyFile(std::string_view src, std::string_view dst);
    static void CopyFiles(std::string_view srcFolder, std::string_view destPath);
    // Both paths are cut at their last slash first.
    static void CopyFilesToLower(std::string_view srcPath, std::string_view dstPath,
                                 const Names& filter = {});

    // A short stream can inflate to far more than there is memory for, so inflating stops there.
    static constexpr std::size_t kMostInflatedBytes = 64 << 20;

    // Raw DEFLATE. A failure gives nothing.
    static Bytes deflateCompress(bool bCompress, std::optional<std::string_view> arrSrcBuf, int iSrcOffset,
                                 int iSrcLen);
    static Bytes deflateCompressByte(std::optional<std::string_view> arrSrcBuf, int iSrcOffset, int iSrcLen);
    static Bytes deflateDeCompressByte(std::optional<std::string_view> arrSrcBuf, int iSrcOffset,
                                       int iSrcLen);

    static void Describe(Class<FileUtils>& type);
};

}  // namespace vorn
