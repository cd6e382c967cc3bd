#include "core/vfs.h"

#include "base/files.h"
#include "base/immortal.h"
#include "base/log.h"
#include "base/text.h"
#include "core/file_utils.h"
#include "host/application.h"
#include "resources/application_package.h"
#include "update/patcher_zip.h"
#include "web/http.h"

namespace vorn {
namespace {

struct Shipped {
    TextMap<bool> fileExists;
};

bool IsAndroid() {
    return Application::Platform() == RuntimePlatform::Android;
}

std::string EntryOf(std::string_view name) {
    return fmt::format("assets/{}", name);
}

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}", Application::ShippedFolder(), name);
}

// Null when it does not open, which is logged with what it was wanted for.
const ZipArchive* PackageFor(std::string_view name) {
    std::string error;
    const ZipArchive* package = ApplicationPackage::Open(&error);
    if (!package) Log::Error("OpenStreamingForAndroid file[{}] failed, error[{}]", name, error);
    return package;
}

std::optional<vfs::Names> ListEntries(std::string_view folder,
                                      vfs::Names (*list)(const ZipArchive*, std::string_view, std::string*)) {
    const std::string entry = EntryOf(FileUtils::Normalise(folder));
    const ZipArchive* package = PackageFor(entry);
    std::string error;
    return package ? std::optional(list(package, entry, &error)) : std::nullopt;
}

FolderListing ListPlain(const std::string& folder, std::string_view failurePrefix = {}) {
    try {
        if (IsFolder(folder)) return ListFolder(folder);
    } catch (const std::exception& failure) {
        Log::Error("{}{}", failurePrefix, failure.what());
    }
    return {};
}

// Each of the three gives the number of bytes, or -1.
int ReadEntry(
    std::string_view name,
    const std::function<int(const ZipArchive*, const std::string& entry, std::string* error)>& read) {
    const ZipArchive* package = PackageFor(name);
    std::string error;
    if (!package || !MyZipFile::ZipFSIsFileExistInZipFile(package, EntryOf(name), &error)) return -1;
    const int length = read(package, EntryOf(name), &error);
    if (length < 0) Log::Error("ZipFSReadFile: exception[{}]", error);
    return length;
}

int ReadPlain(const std::string& path, std::optional<std::string>* bytes) {
    try {
        if (IsFile(path)) return static_cast<int>(bytes->emplace(ReadFile(path)).size());
    } catch (const std::exception& failure) {
        Log::Error("ReadAllBytes file[{}] failed, ex[{}]", path, failure.what());
    }
    return -1;
}

int ReadPlainInto(const std::string& path, std::span<char> buffer) {
    if (!IsFile(path)) return -1;
    try {
        const std::uintmax_t size = std::filesystem::file_size(path);
        if (size <= buffer.size()) return static_cast<int>(ReadFile(path).copy(buffer.data(), buffer.size()));
        Log::Error("LoadDynInfo failed: file too large size[{}], file[{}]", size, path);
    } catch (const std::exception& failure) {
        Log::Error("LoadDynInfo failed: read file ex[{}], file[{}]", failure.what(), path);
    }
    return -1;
}

}  // namespace

void vfs::OpenStreamingForAndroid(std::string* strErrorMsg) {
    ApplicationPackage::Open(strErrorMsg);
}

bool vfs::IsFileExistInStreamingAssets(std::string_view strFileName) {
    if (strFileName.empty()) return false;
    TextMap<bool>& fileExists = Global<Shipped>().fileExists;
    if (const auto known = fileExists.find(strFileName); known != fileExists.end()) return known->second;

    std::string error;
    const ZipArchive* package = ApplicationPackage::Open(&error);
    if (!error.empty()) return false;
    const bool exists = IsAndroid()
                            ? MyZipFile::ZipFSIsFileExistInZipFile(package, EntryOf(strFileName), &error)
                            : IsFile(PathOf(strFileName));
    fileExists.emplace(strFileName, exists);
    return exists;
}

std::optional<vfs::Names> vfs::GetAssetListInStreamingAssets(std::string_view strAssetDir) {
    if (IsAndroid()) return ListEntries(strAssetDir, &MyZipFile::ZipFSDirectoryGetFileList);
    return ListPlain(PathOf(FileUtils::Normalise(strAssetDir)), "Directory.GetFiles exception: ex=").files;
}

std::optional<vfs::Names> vfs::GetDirListInStreamingAssets(std::string_view strAssetDir) {
    if (IsAndroid()) return ListEntries(strAssetDir, &MyZipFile::ZipFSDirectoryGetDirList);
    return ListPlain(PathOf(FileUtils::Normalise(strAssetDir))).folders;
}

void vfs::GetFileListRecursive(const std::string& strThisDir, Names& oListRet) {
    const auto [files, folders] = ListPlain(strThisDir);
    for (const std::string& file : files) oListRet.push_back(FileUtils::Normalise(file));
    for (const std::string& folder : folders) GetFileListRecursive(folder, oListRet);
}

std::optional<std::string> vfs::ReadAllByteFromStreamingAssets(std::string_view strFileName, int* iReadByte) {
    std::optional<std::string> bytes;
    const auto read = [&](const ZipArchive* package, const std::string& entry, std::string* error) {
        return MyZipFile::ZipFSReadFileInZipFile(package, entry, &bytes, error);
    };
    *iReadByte =
        std::max(IsAndroid() ? ReadEntry(strFileName, read) : ReadPlain(PathOf(strFileName), &bytes), 0);
    return bytes;
}

std::optional<std::span<char>> vfs::ReadAllByteFromStreamingAssets(std::string_view strFileName,
                                                                   int* iReadByte,
                                                                   std::span<char> arrBuffer) {
    const auto read = [&](const ZipArchive* package, const std::string& entry, std::string* error) {
        return MyZipFile::ZipFSReadFileInZipFileWithBuffer(package, entry, arrBuffer, error);
    };
    const int length =
        IsAndroid() ? ReadEntry(strFileName, read) : ReadPlainInto(PathOf(strFileName), arrBuffer);
    *iReadByte = std::max(length, 0);
    return length < 0 ? std::nullopt : std::optional(arrBuffer);
}

std::optional<std::string> vfs::ReadAllTextFromStreamingAssets(std::string_view strFileName) {
    int length = 0;
    return ReadAllByteFromStreamingAssets(strFileName, &length);
}

std::string vfs::GetFileFullPathStreaming(std::string_view strFileName, bool bUrlEncodeForIOS,
                                          bool bNoFilePrefix) {
    if (IsAndroid()) return fmt::format("jar:file://{}!/{}", Application::DataPath(), EntryOf(strFileName));
    const std::string address = (bNoFilePrefix ? "" : "file://") + PathOf(strFileName);
    const bool escaped = bUrlEncodeForIOS && Application::Platform() == RuntimePlatform::IPhone;
    return escaped ? PercentEncode(address, ":/?#[]@!$&'()*+,;=") : address;
}

}  // namespace vorn
