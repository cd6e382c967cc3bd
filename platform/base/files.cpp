#include "base/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/error.h"
#include "base/text.h"

namespace vorn {
namespace {

[[noreturn]] void Fail(const char* verb, const std::filesystem::path& path) {
    throw Error("cannot {} {}: {}", verb, path.string(), std::generic_category().message(errno));
}

FileDescriptor Open(const std::filesystem::path& path, int flags) {
    FileDescriptor file(open(path.c_str(), flags | O_CLOEXEC, 0666));
    if (!file) Fail("open", path);
    return file;
}

void WriteAll(const FileDescriptor& file, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.Get(), bytes.data(), bytes.size()));
        if (written < 0) Fail("write", path);
        bytes.remove_prefix(written);
    }
}

// Empties the file, unless another writer holds it or has just moved it away. What a killed writer left is
// free.
bool Claim(const FileDescriptor& file, const std::filesystem::path& path) {
    if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    struct stat opened {};
    struct stat named {};
    if (fstat(file.Get(), &opened) != 0) Fail("open", path);
    if (stat(path.c_str(), &named) != 0 || named.st_ino != opened.st_ino) return false;
    if (opened.st_size > 0 && ftruncate(file.Get(), 0) != 0) Fail("write", path);
    return true;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (m_descriptor >= 0) close(m_descriptor);
}

constexpr std::string_view kPartial = ".partial";

FileReplacement::FileReplacement(std::filesystem::path destination) : m_destination(std::move(destination)) {
    m_temporary = m_destination.string() + std::string(kPartial);
    while (!Claim(m_file = Open(m_temporary, O_WRONLY | O_CREAT), m_temporary)) m_temporary += "~";
}

FileReplacement::~FileReplacement() {
    if (m_file) unlink(m_temporary.c_str());
}

void FileReplacement::Write(std::string_view bytes) {
    WriteAll(m_file, bytes, m_destination);
}

void FileReplacement::Commit() {
    if (rename(m_temporary.c_str(), m_destination.c_str()) != 0) Fail("replace", m_destination);
    m_file = FileDescriptor();
}

bool FileReplacement::IsTemporaryName(std::string_view fileName) {
    const std::size_t end = fileName.find_last_not_of('~');
    return end != std::string_view::npos && fileName.substr(0, end + 1).ends_with(kPartial);
}

void RemoveAbandonedReplacements(const std::filesystem::path& folder,
                                 const std::function<bool(const std::filesystem::path& destination)>& keep) {
    if (!IsFolder(folder)) return;
    std::vector<std::filesystem::path> abandoned;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!FileReplacement::IsTemporaryName(name)) continue;
        const std::size_t end = name.find_last_not_of('~');
        const std::filesystem::path destination =
            entry.path().parent_path() / name.substr(0, end + 1 - kPartial.size());
        if (entry.is_regular_file() && !keep(destination)) abandoned.push_back(entry.path());
    }
    // A writer holds its lock until it commits or drops the file.
    for (const std::filesystem::path& path : abandoned) {
        const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (file && flock(file.Get(), LOCK_EX | LOCK_NB) == 0) std::filesystem::remove(path);
    }
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
    const FileDescriptor file = Open(path, O_RDONLY);
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) Fail("read", path);

    // One byte over, so that the read that finds the end needs no more room.
    std::string bytes(S_ISREG(status.st_mode) ? status.st_size + 1 : 1, '\0');
    for (std::size_t filled = 0;;) {
        if (filled == bytes.size()) bytes.resize(filled * 2);
        const ssize_t count =
            TEMP_FAILURE_RETRY(read(file.Get(), bytes.data() + filled, bytes.size() - filled));
        if (count < 0) Fail("read", path);
        if (count == 0) {
            bytes.resize(filled);
            return bytes;
        }
        filled += count;
    }
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    FileReplacement file(path);
    file.Write(bytes);
    file.Commit();
}

void AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    WriteToFile(path, bytes, O_CREAT | O_APPEND);
}

void WriteToFile(const std::filesystem::path& path, std::string_view bytes, int flags) {
    WriteAll(Open(path, O_WRONLY | flags), bytes, path);
}

void CreateFoldersFor(const std::filesystem::path& file) {
    if (!file.has_parent_path()) return;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) throw Error("cannot create {}: {}", file.parent_path().string(), error.message());
}

FolderListing ListFolder(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::directory_iterator entries(folder, error);
    if (error) throw Error("cannot list {}: {}", folder.string(), error.message());

    FolderListing listing;
    for (const auto& entry : entries) {
        (IsFolder(entry) ? listing.folders : listing.files).push_back(entry.path());
    }
    std::ranges::sort(listing.files);
    std::ranges::sort(listing.folders);
    return listing;
}

bool IsContainedPath(std::string_view name) {
    if (name.empty() || name.starts_with('/')) return false;
    if (name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    return std::ranges::count(Split(name, '/'), "..") == 0;
}

}  // namespace vorn
