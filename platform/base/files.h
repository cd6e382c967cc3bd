// Whole files in and out. Failures throw an Error that names the file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorn {

// Owns a POSIX file descriptor: a file's or a socket's.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~FileDescriptor();

    explicit operator bool() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// Writes a file beside its destination and puts it there in one step, so that a kill at any moment leaves the
// old file or the new one. Dropped without Commit, it leaves nothing behind. Of several at once, the last
// to commit wins.
class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path destination);
    ~FileReplacement();

    void Write(std::string_view bytes);
    void Commit();

    // Whether a file of that name is one that a replacement writes beside its destination.
    static bool IsTemporaryName(std::string_view fileName);

private:
    std::filesystem::path m_destination;
    std::filesystem::path m_temporary;
    FileDescriptor m_file;
};

// Removes, below the folder, what replacements left when their writer was killed before it committed or
// dropped them, unless `keep` is true for the file that one was meant to replace. Those that a live writer
// holds stay.
void RemoveAbandonedReplacements(const std::filesystem::path& folder,
                                 const std::function<bool(const std::filesystem::path& destination)>& keep);

// Neither throws.
bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);
// The folder must exist.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
// In one write; the file is created when it is missing.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);
// The flags are those of open(2), besides O_WRONLY.
void WriteToFile(const std::filesystem::path& path, std::string_view bytes, int flags);
void CreateFoldersFor(const std::filesystem::path& file);

// What is directly in a folder: its path joined with each name, in the order of the names.
struct FolderListing {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};
FolderListing ListFolder(const std::filesystem::path& folder);

// Whether a name from outside stays below the folder it is joined to: it is not empty or absolute, and has no
// ".." part, backslash or NUL.
bool IsContainedPath(std::string_view name);

}  // namespace vorn
