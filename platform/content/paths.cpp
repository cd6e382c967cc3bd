/*
 * Finds, reads and lists content by path, on disk or inside a zip archive. PathExists, ReadPath
 * and ListPath first let SplitAtArchive look for an archive in the path, and turn to the file
 * system when it finds none. Archives come from one shared LastArchive, which opens the file anew
 * when the path, time or size differs from the last.
 */
#include "content/paths.h"

#include "base/error.h"
#include "base/files.h"
#include "base/immortal.h"
#include "content/zip_archive.h"

namespace vorn {
namespace {

// Nearly every read is from the application package, so the archive that was last used stays open.
class LastArchive {
public:
    std::shared_ptr<const ZipArchive> Open(const std::string& path) {
        // Taken before the archive is opened: if the file changes in between, the older version is
        // stored, and the next call opens the file again.
        const Version version(std::filesystem::last_write_time(path), std::filesystem::file_size(path));
        const std::scoped_lock lock(m_mutex);
        if (!m_archive || m_archive->Name() != path || m_version != version) {
            // Readers of the previous archive keep it alive through their own pointers.
            m_archive = std::make_shared<ZipArchive>(path);
            m_version = version;
        }
        return m_archive;
    }

private:
    using Version = std::pair<std::filesystem::file_time_type, std::uintmax_t>;

    std::mutex m_mutex;
    std::shared_ptr<const ZipArchive> m_archive;
    Version m_version;
};

struct ArchivePath {
    std::shared_ptr<const ZipArchive> archive;
    std::string entry;
};

// No archive for a plain path. A folder's name may have a "!" of its own.
ArchivePath SplitAtArchive(const std::string& path) {
    // "/a!b/app.zip!x/y" is first tried as "/a", which is no file, and then splits into
    // "/a!b/app.zip" and "x/y".
    for (std::size_t mark = path.find('!'); mark != std::string::npos; mark = path.find('!', mark + 1)) {
        const std::string file = path.substr(0, mark);
        if (!IsFile(file)) continue;
        // One "/" after the mark is dropped. When the mark comes last, path[mark + 1] is the
        // terminating null, and the entry is empty.
        return {Global<LastArchive>().Open(file), path.substr(mark + 1 + (path[mark + 1] == '/'))};
    }
    return {};
}

}  // namespace

bool PathExists(const std::string& path) {
    try {
        const auto [archive, entry] = SplitAtArchive(path);
        return archive ? archive->Contains(entry) : IsFile(path);
    } catch (const std::exception&) {
        return false;
    }
}

std::string ReadPath(const std::string& path) {
    const auto [archive, entry] = SplitAtArchive(path);
    if (archive) return archive->Read(entry);
    // A device or a pipe may never end.
    if (!IsFile(path)) throw Error("there is no file {}", path);
    return ReadFile(path);
}

std::vector<std::string> ListPath(const std::string& folder) {
    std::vector<std::string> files;
    // The closing "/" keeps "Resources" from matching "ResourcesOld/a".
    if (const auto [archive, prefix] = SplitAtArchive(folder.ends_with('/') ? folder : folder + "/");
        archive) {
        for (const ZipArchive::Entry& entry : archive->Entries()) {
            if (entry.name.starts_with(prefix) && !entry.IsFolder()) {
                files.push_back(entry.name.substr(prefix.size()));
            }
        }
    } else if (IsFolder(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
        }
    }
    std::ranges::sort(files);
    return files;
}

std::string_view FileNameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

std::string_view ExtensionOf(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    // Without a dot, rfind gives npos, which min turns into the size, so the result is empty.
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - ExtensionOf(path).size());
}

}  // namespace vorn
