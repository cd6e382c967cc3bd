/*
 * Pairs files in the content folder with hash files that record which bytes they hold.
 * CommitWithHashFile puts such a pair in place, and HashFileMatches later compares the recorded
 * text with a listed hash. Both go through HashFileOf, so writer and reader agree on where the
 * hash file lies.
 */
#include "update/content_folder.h"

#include "base/error.h"
#include "base/files.h"
#include "content/paths.h"
#include "update/patcher_const.h"
#include "update/patcher_utils.h"

namespace vorn {
namespace {

[[noreturn]] void FailHashFile(const std::exception& cause) {
    throw Error("写入meta文件失败 {}", cause.what());
}

}  // namespace

std::string ContentPath(std::string_view name) {
    std::optional<std::string> path = PatcherUtils::GetPersistentDataPath(name);
    if (!path) throw Error("the platform {} has no content folder", PatcherUtils::GetRuntimePlatformString());
    return std::move(*path);
}

std::string HashFileOf(std::string_view path) {
    return fmt::format("{}.{}", WithoutExtension(path), PatcherConst::META);
}

// The comparison is exact, so a hash in another letter case counts as a mismatch, although the
// check of a download ignores case.
bool HashFileMatches(std::string_view path, std::string_view hash) {
    const std::filesystem::path hashFile = HashFileOf(path);
    return IsFile(hashFile) && ReadFile(hashFile) == hash;
}

void CommitWithHashFile(FileReplacement& file, const std::string& path, std::string_view hash) {
    if (ExtensionOf(path).empty()) return file.Commit();

    // Both are written in full before either old one is touched, so a full disk loses nothing.
    const std::string hashPath = HashFileOf(path);
    std::optional<FileReplacement> hashFile;
    try {
        hashFile.emplace(hashPath).Write(hash);
        // The old hash file goes before the new bytes come in. A kill between here and the last
        // commit leaves no hash file, so HashFileMatches is false and the file is fetched again.
        std::filesystem::remove(hashPath);
    } catch (const std::exception& exception) {
        FailHashFile(exception);
    }

    file.Commit();
    try {
        hashFile->Commit();
    } catch (const std::exception& exception) {
        std::filesystem::remove(path);
        FailHashFile(exception);
    }
}

}  // namespace vorn
