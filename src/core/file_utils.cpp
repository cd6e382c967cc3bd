/*
 * Offers scripts file reading and writing, folder listing and copying, path cutting and deflate
 * coding. Some listings return a new list; searchAllFiles and getAllFiles instead add to the
 * caller's list through WalkUpwards, and CopyTree builds on the latter. SaveFile and CopyFile make
 * missing parent folders by way of CheckFilePath and CreateDirectory. Missing files and folders
 * mostly give an empty result, while other file system errors are thrown. The coding functions log
 * their failures and return no bytes.
 */
#include "core/file_utils.h"

#include <fcntl.h>

#include <algorithm>
#include <array>

#include "base/files.h"
#include "base/log.h"
#include "base/pattern.h"
#include "base/text.h"
#include "base/types/class.h"
#include "codec/deflate.h"
#include "luahost/lua_const.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using Names = FileUtils::Names;
using Paths = std::vector<std::string>;

constexpr std::size_t kNowhere = std::string_view::npos;

bool IsUnderVersionControl(std::string_view path) {
    // Matches anywhere in the path, so everything below such a folder is covered too.
    return path.find(".svn") != kNowhere;
}

bool HasEnding(std::string_view path, const Names& endings) {
    // No list lets every file through, whereas an empty list lets none through.
    return !endings ||
           std::ranges::any_of(*endings, [&](const std::string& end) { return path.ends_with(end); });
}

// The listed extensions have no dot and case is ignored, so "A.LUA" matches "lua". No list matches
// nothing.
bool HasExtension(const fs::path& file, const Names& extensions) {
    const std::string dotted = file.extension();
    return extensions && std::ranges::any_of(*extensions, [&](const std::string& extension) {
               // Skips the dot. A name without an extension gives an empty text, for which
               // substr(1) would throw.
               return EqualsIgnoringCase(dotted.substr(dotted.empty() ? 0 : 1), extension);
           });
}

Paths FilesWithout(const Names& extensions, Paths files) {
    std::erase_if(files, [&](const std::string& file) { return HasExtension(file, extensions); });
    return files;
}

FolderListing ListInFull(std::string_view folder) {
    return ListFolder(fs::absolute(folder));
}

// Leaves out files by extension through exNames and by any part of their path through fileEx. The
// latter counts only when exNames is given too. With exNames "meta" and fileEx "/tmp/", both
// "/x/a.meta" and "/x/tmp/a.lua" are left out.
void CollectExcept(const std::string& folder, const Names& exNames, const Names& fileEx, Paths& found) {
    const auto [files, folders] = ListInFull(folder);
    for (const std::string& file : FilesWithout(exNames, files)) {
        const auto isInPath = [&](const std::string& part) { return file.find(part) != kNowhere; };
        if (!exNames || !fileEx || std::ranges::none_of(*fileEx, isInPath)) found.push_back(file);
    }
    for (const std::string& subfolder : folders) {
        if (!IsUnderVersionControl(subfolder)) CollectExcept(subfolder, exNames, fileEx, found);
    }
}

// Shows `visit` each folder that `skip` lets through, after its subfolders.
void WalkUpwards(std::string_view folder, bool (*skip)(std::string_view),
                 const std::function<void(std::string_view folder, const FolderListing&)>& visit) {
    // Skipping a folder skips its whole subtree, since the descent starts below this line.
    if (skip(folder) || !IsFolder(folder)) return;
    // Listed by the path as given, not an absolute one, because CopyTree cuts the source off the
    // front of the results by its length.
    const FolderListing listing = ListFolder(folder);
    for (const std::string& subfolder : listing.folders) WalkUpwards(subfolder, skip, visit);
    visit(folder, listing);
}

void CopyTree(std::string_view source, std::string_view destination, const Names& filter, bool toLower) {
    if (!IsFolder(source)) throw Error("cannot copy {}: there is no such folder", source);
    // These are handles to lists, so the walk can fill them although they are const.
    const FileUtils::Texts files;
    const FileUtils::Texts emptyFolders;
    FileUtils::getAllFiles(source, files, emptyFolders, filter);

    const auto targetOf = [&](const std::string& path) {
        // From source "res", the path "res/Ui/A.png" leaves "/Ui/A.png", which is put behind the
        // destination. Lowering touches this part alone and never the destination's own name.
        const std::string below = path.substr(source.size());
        return std::string(destination) + (toLower ? ToLower(below) : below);
    };
    // CopyFile makes the folders that its files need, so empty ones have to be made separately.
    for (const std::string& folder : emptyFolders) FileUtils::CreateDirectory(targetOf(folder));
    for (const std::string& file : files) FileUtils::CopyFile(file, targetOf(file));
}

// Within the end of the text that has no separator or dot, the first place that is a separator, a name and
// one more character from the start.
std::size_t ExtensionStart(std::string_view text, char separator) {
    const std::size_t first = text.find(separator);
    if (first == kNowhere) return kNowhere;
    // In "a/b.lua" the first separator is at 1 and the tail starts at 4, just after the dot. A
    // text that ends in a dot has an empty tail and so no result.
    const std::size_t tail = text.find_last_of(std::string{separator, '.'}) + 1;
    for (std::size_t place = tail; place < text.size(); ++place) {
        // The separator, the name and the extra character take at least three bytes. A
        // continuation byte is passed over, as a cut there would split a UTF-8 character.
        if (place < first + 3 || IsContinuationByte(text[place])) continue;
        // Steps back over one whole character, usually the dot, and checks that a name stands
        // before it. In "a/b.lua" that is the dot at 3 with "b" at 2, so place 4 is returned and
        // the extension is "lua".
        std::size_t previous = place - 1;
        while (previous > first && IsContinuationByte(text[previous])) --previous;
        if (previous > first && text[previous - 1] != separator) return place;
    }
    return kNowhere;
}

std::size_t NameStart(std::string_view text, char separator) {
    const std::size_t last = text.rfind(separator);
    return last == kNowhere ? kNowhere : last + 1;
}

// The smaller start gives the longer end. For a\b/c the name starts at 2 after the backslash and
// at 4 after the slash, so the result is b/c.
FileUtils::Text LongerEnd(std::string_view text, std::size_t (*start)(std::string_view, char)) {
    const std::size_t place = std::min(start(text, '\\'), start(text, '/'));
    // Refuses two cases at once: kNowhere, which is the largest value, and a start at the very
    // end, as in "a/b/".
    return place < text.size() ? FileUtils::Text(text.substr(place)) : std::nullopt;
}

std::string DecodeUnits(std::string_view bytes, std::size_t width, bool bigEndian) {
    std::u16string units;
    std::string text;
    // Bytes at the end that do not fill a unit are ignored.
    for (; bytes.size() >= width; bytes.remove_prefix(width)) {
        char32_t unit = 0;
        for (std::size_t index = 0; index < width; ++index) {
            // The most significant byte goes in first. For the little-endian pair 41 00 (hex) the
            // index runs 1, 0 and the unit becomes 0x41.
            unit = unit << 8 | static_cast<unsigned char>(bytes[bigEndian ? index : width - 1 - index]);
        }
        // Units of two bytes are gathered first, as a surrogate pair needs both halves to be
        // converted. A unit of four bytes is a code point by itself.
        width == 2 ? units.push_back(static_cast<char16_t>(unit)) : AppendCodePoint(text, unit);
    }
    return width == 2 ? ToUtf8(units) : text;
}

FileUtils::Bytes Recode(std::string (*code)(std::string_view), std::optional<std::string_view> bytes,
                        int offset, int length) {
    // Bad ranges and codec errors both end in the handler below, so callers see a logged line and
    // no bytes.
    try {
        if (!bytes) throw Error("there are no bytes");
        // Compares by subtraction, because offset plus length could overflow an int. With 10 bytes
        // and offset 4, a length of 7 exceeds the 6 that remain.
        if (offset < 0 || length < 0 || length > std::ssize(*bytes) - offset) {
            throw Error("{} bytes at {} are not within {}", length, offset, bytes->size());
        }
        return code(bytes->substr(offset, length));
    } catch (const std::exception& failure) {
        Log::Error("DelateCompressByte failed, ex: {}", failure.what());
        return std::nullopt;
    }
}

}  // namespace

bool FileUtils::IsFileExists(std::string_view filePath) {
    return IsFile(filePath);
}

bool FileUtils::IsDirectoryExists(std::string_view path) {
    return IsFolder(path);
}

void FileUtils::DelFile(std::string_view filePath) {
    // fs::remove would also delete an empty folder. A file that does not exist is no error.
    if (IsFolder(filePath)) throw Error("cannot delete {}: it is a folder", filePath);
    fs::remove(filePath);
}

// Adds a line end to the content, whether or not it has one already.
void FileUtils::SaveFile(std::string_view path, std::string_view content) {
    if (!IsFile(path)) CheckFilePath(path);
    ReplaceFile(path, std::string(content) + '\n');
}

void FileUtils::WriteFile(const std::string& fileName, std::string_view context, int mode) {
    // In the order of the modes from kCreateNew on. O_EXCL makes the first fail on an existing
    // file, and the entries without O_CREAT need one. The third and fourth do not truncate.
    static constexpr std::array kFlags{O_CREAT | O_EXCL, O_CREAT | O_TRUNC, 0,
                                       O_CREAT,          O_TRUNC,           O_CREAT | O_APPEND};
    if (mode < kCreateNew || mode > kAppend) throw Error("{} is not an open mode", mode);
    WriteToFile(fileName, std::string(context) + '\n', kFlags[mode - kCreateNew]);
}

std::string FileUtils::LoadFile(std::optional<std::string_view> fileName) {
    return fileName && IsFile(*fileName) ? ReadText(*fileName) : "";
}

std::string FileUtils::ReadText(std::string_view fileName) {
    const std::string bytes = ReadFile(fileName);
    // The four-byte mark FF FE 00 00 begins with the two-byte FF FE, so it has to be tried first.
    // The sv suffix keeps the zero bytes; as a plain literal, the second mark would end at once
    // and match any file.
    for (const std::string_view mark : {"\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv, "\xFF\xFE"sv, "\xFE\xFF"sv}) {
        if (bytes.starts_with(mark)) {
            // The length of a mark equals the width of its units, and a mark that starts with FF
            // is little-endian.
            return DecodeUnits(bytes.substr(mark.size()), mark.size(), mark[0] != '\xFF');
        }
    }
    return std::string(WithoutByteOrderMark(bytes));
}

std::string FileUtils::GetFullPath(std::string_view root, std::string_view absPath) {
    // Joining with an empty path would leave a slash at the end.
    if (absPath.empty()) return Normalise(root);
    // An absolute second path replaces the root: "a" with "b" gives "a/b", but with "/b" it gives
    // "/b".
    return (fs::path(Normalise(root)) / Normalise(absPath)).string();
}

std::string FileUtils::Normalise(std::string_view path) {
    return ReplaceAll(path, "\\", "/");
}

void FileUtils::CreateDirectory(std::string_view path) {
    if (IsFolder(path)) return;
    std::string folder = Normalise(path);
    if (folder.ends_with('/')) folder.pop_back();
    // A file that holds the folder's name is deleted to make room. A file in the place of a parent
    // is not, and create_directories then throws.
    if (IsFile(folder)) fs::remove(folder);
    fs::create_directories(folder);
}

void FileUtils::CheckFilePath(std::string_view filePath) {
    const std::size_t cut = filePath.find_last_of("/\\");
    // Neither "a.txt" nor "/a.txt" names a folder that would have to be made.
    if (cut != kNowhere && cut > 0) CreateDirectory(filePath.substr(0, cut));
}

std::string FileUtils::GetFilePath(std::string_view filePath) {
    // Cuts at the last separator, so "a/b/c.txt" gives "a/b" and "a/b/" gives "a/b". Without a
    // separator the whole text comes back.
    return Normalise(filePath.substr(0, filePath.find_last_of("/\\")));
}

void FileUtils::ClearDirection(std::string_view path) {
    DeleteFolder(path);
    CreateDirectory(path);
}

void FileUtils::DeleteFolder(std::string_view path) {
    if (IsFolder(path)) fs::remove_all(path);
}

FileUtils::Texts FileUtils::GetSubFolders(std::string_view path) {
    // Null means that there is no such folder; a folder without subfolders gives an empty list.
    return IsFolder(path) ? Texts(ListInFull(path).folders) : nullptr;
}

FileUtils::Text FileUtils::GetFirstMatch(std::string_view str, std::string_view regexStr) {
    const std::string_view match = Pattern(regexStr).FirstMatch(str).value_or("");
    // An empty match counts as none.
    return match.empty() ? std::nullopt : Text(match);
}

FileUtils::Text FileUtils::GetExName(std::string_view str) {
    return LongerEnd(str, &ExtensionStart);
}

FileUtils::Text FileUtils::GetFileName(std::string_view str) {
    return LongerEnd(str, &NameStart);
}

std::string FileUtils::RemoveExName(std::string_view str) {
    // Dots at the front are passed over and dropped, and the cut is at the first dot after them:
    // "..a.b.c" gives "a". Without a later dot the text comes back whole, leading dots included.
    const std::size_t start = str.find_first_not_of('.');
    const std::size_t end = str.find('.', start);
    return std::string(end == kNowhere ? str : str.substr(start, end - start));
}

FileUtils::Texts FileUtils::GetAllFilesExcept(std::string_view path, const Names& exNames,
                                              const Names& fileEx) {
    // CollectExcept tests the subfolders but not the folder it starts with, so that is tested
    // here.
    if (IsUnderVersionControl(path) || !IsFolder(path)) return nullptr;
    Paths found;
    CollectExcept(std::string(path), exNames, fileEx, found);
    return found;
}

FileUtils::Texts FileUtils::GetDirectoryFiles(std::string_view path, const Names& exNames) {
    return IsFolder(path) ? Texts(FilesWithout(exNames, ListInFull(path).files)) : nullptr;
}

FileUtils::Texts FileUtils::GetDirectoryFilesAndDirs(std::string_view path, const Names& exNames) {
    const Texts entries = GetDirectoryFiles(path, exNames);
    if (!entries) return nullptr;
    // Folders follow the files, and exNames does not apply to them.
    for (const std::string& folder : ListInFull(path).folders) entries.Add(folder);
    return entries;
}

FileUtils::Texts FileUtils::GetLuaFiles(std::string_view directory) {
    const std::string folder = fmt::format("{}/{}", LuaConst::luaDir(), directory);
    if (!IsFolder(folder)) return nullptr;
    Paths files = ListInFull(folder).files;
    // Looks at this one folder and keeps "lua" in any case.
    std::erase_if(files, [](const std::string& file) { return !HasExtension(file, Paths{"lua"}); });
    return files;
}

void FileUtils::searchAllFiles(std::string_view srcPath, const Required<Texts>& fileList,
                               const Names& include) {
    WalkUpwards(
        srcPath, [](std::string_view) { return false; },
        [&](std::string_view, const FolderListing& listing) {
            for (const std::string& file : listing.files) {
                if (HasEnding(file, include)) fileList.Add(Normalise(file));
            }
        });
}

void FileUtils::getAllFiles(std::string_view srcPath, const Required<Texts>& fileList, const Texts& pathList,
                            const Names& filter) {
    WalkUpwards(srcPath, &IsUnderVersionControl, [&](std::string_view folder, const FolderListing& listing) {
        for (const std::string& file : listing.files) {
            if (HasEnding(file, filter)) fileList.Add(Normalise(file));
        }
        // Judged before the filter: a folder whose files are all filtered out does not count as
        // empty.
        if (pathList && listing.files.empty() && listing.folders.empty()) pathList.Add(Normalise(folder));
    });
}

void FileUtils::CopyFile(std::string_view src, std::string_view dst) {
    // A missing source is passed over without an error.
    if (!IsFile(src)) return;
    CheckFilePath(dst);
    fs::copy_file(src, dst, fs::copy_options::overwrite_existing);
}

void FileUtils::CopyFiles(std::string_view srcFolder, std::string_view destPath) {
    CopyTree(srcFolder, destPath, std::nullopt, false);
}

void FileUtils::CopyFilesToLower(std::string_view srcPath, std::string_view dstPath, const Names& filter) {
    // Both paths lose what follows their last separator. "a/res/" copies the folder "a/res", but
    // "a/res" copies "a".
    CopyTree(GetFilePath(srcPath), GetFilePath(dstPath), filter, true);
}

FileUtils::Bytes FileUtils::deflateCompress(bool bCompress, std::optional<std::string_view> arrSrcBuf,
                                            int iSrcOffset, int iSrcLen) {
    const std::ptrdiff_t available = arrSrcBuf ? std::ssize(*arrSrcBuf) - iSrcOffset : 0;
    // Returns without a log line, unlike Recode. Absent bytes and an offset at the end both leave
    // nothing available. A negative length passes here and is refused by Recode.
    if (iSrcOffset < 0 || available <= 0 || iSrcLen > available) return std::nullopt;
    return (bCompress ? deflateCompressByte : deflateDeCompressByte)(arrSrcBuf, iSrcOffset, iSrcLen);
}

FileUtils::Bytes FileUtils::deflateCompressByte(std::optional<std::string_view> arrSrcBuf, int iSrcOffset,
                                                int iSrcLen) {
    return Recode(&Deflate, arrSrcBuf, iSrcOffset, iSrcLen);
}

FileUtils::Bytes FileUtils::deflateDeCompressByte(std::optional<std::string_view> arrSrcBuf, int iSrcOffset,
                                                  int iSrcLen) {
    // Recode takes a plain function of the bytes, so the limit is bound in a lambda that captures
    // nothing.
    return Recode([](std::string_view stream) { return Inflate(stream, kMostInflatedBytes); }, arrSrcBuf,
                  iSrcOffset, iSrcLen);
}

// An encoded copy has no encoding of its own, so it is a plain one.
void FileUtils::Describe(Class<FileUtils>& type) {
    // Some functions are registered under two names, such as CreateDirectory and
    // RecursionCreateFolder, so a change to one shows under both.
    type.Function("IsFileExists", &IsFileExists, vorn::Names("filePath"))
        .Function("IsDirectoryExists", &IsDirectoryExists, vorn::Names("path"))
        .Function("DelFile", &DelFile, vorn::Names("filePath"))
        .Function("SaveFile", &SaveFile, vorn::Names("path", "content"))
        .Function("WriteFile", &WriteFile,
                  vorn::Names("fileName", "context",
                              "mode: 1 creates a new file, 2 creates or truncates one, 3 opens one that "
                              "exists, 4 opens or creates one, 5 truncates one that exists, 6 appends"),
                  Defaults(+kAppend))
        .Function("LoadFile", &LoadFile, vorn::Names("fileName"))
        .Function("GetFullPath", &GetFullPath, vorn::Names("root", "absPath"))
        .Function("CreateDirectory", &CreateDirectory, vorn::Names("path"))
        .Function("RecursionCreateFolder", &CreateDirectory, vorn::Names("path"))
        .Function("CheckFileSavePath", &CheckFilePath, vorn::Names("path"))
        .Function("GetFilePath", &GetFilePath, vorn::Names("filePath"))
        .Function("getFilePath", &GetFilePath, vorn::Names("filePath"))
        .Function("CheckFilePath", &CheckFilePath, vorn::Names("filePath"))
        .Function("ClearDirection", &ClearDirection, vorn::Names("path"))
        .Function("DeleteFolder", &DeleteFolder, vorn::Names("path"))
        .Function("GetSubFolders", &GetSubFolders, vorn::Names("path"))
        .Function("GetFirstMatch", &GetFirstMatch, vorn::Names("str", "regexStr"))
        .Function("GetExName", &GetExName, vorn::Names("str"))
        .Function("GetFileName", &GetFileName, vorn::Names("str"))
        .Function("RemoveExName", &RemoveExName, vorn::Names("str"))
        .Function("GetAllFilesExcept", &GetAllFilesExcept, vorn::Names("path", "exNames", "fileEx"),
                  Defaults(nullptr, nullptr))
        .Function("GetDirectoryFiles", &GetDirectoryFiles, vorn::Names("path", "exNames"), Defaults(nullptr))
        .Function("GetDirectoryFilesAndDirs", &GetDirectoryFilesAndDirs, vorn::Names("path", "exNames"),
                  Defaults(nullptr))
        .Function("GetLuaFiles", &GetLuaFiles, vorn::Names("directory"))
        // Qualified, since this class has a list of endings called Names.
        .Function("searchAllFiles", &searchAllFiles, vorn::Names("srcPath", "fileList", "include"))
        .Function("getAllFiles", &getAllFiles, vorn::Names("srcPath", "fileList", "pathList", "filter"))
        .Function("CopyFile", &CopyFile, vorn::Names("src", "dst"))
        .Function("CopyFiles", &CopyFiles, vorn::Names("srcFolder", "destPath"))
        .Function("CopyFilesToLower", &CopyFilesToLower, vorn::Names("srcPath", "dstPath", "filter"),
                  Defaults(nullptr))
        .Function("EncodeCopyFilesToLower", &CopyFilesToLower, vorn::Names("srcPath", "dstPath", "filter"),
                  Defaults(nullptr))
        .Function("EncodeCopyFile", &CopyFile, vorn::Names("src", "dst"))
        .Function("deflateCompress", &deflateCompress,
                  vorn::Names("bCompress", "arrSrcBuf", "iSrcOffset", "iSrcLen"))
        .Function("deflateCompressByte", &deflateCompressByte,
                  vorn::Names("arrSrcBuf", "iSrcOffset", "iSrcLen"))
        .Function("deflateDeCompressByte", &deflateDeCompressByte,
                  vorn::Names("arrSrcBuf", "iSrcOffset", "iSrcLen"))
        .Constructor<>();
}

const Described<FileUtils> kFileUtils("FileUtils");

}  // namespace vorn
