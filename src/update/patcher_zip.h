// Reads entries of zip archives without throwing. A failure gives -1, false or what was found so far; it is
// logged, and its text goes to `error`, which is otherwise emptied.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace vorn {

class ZipArchive;

class PatcherZip {
public:
    using Bytes = std::optional<std::string>;
    using Names = std::vector<std::string>;

    PatcherZip() = delete;

    // Of an archive that is open, or null. The reads give the entry's length, and without an archive leave
    // `error` as it was.
    static bool ZipFSIsFileExistInZipFile(const ZipArchive* archive, std::string_view entry,
                                          std::string* error);
    static int ZipFSReadFileInZipFile(const ZipArchive* archive, std::string_view entry, Bytes* bytes,
                                      std::string* error);
    // A buffer that is too short is left alone.
    static int ZipFSReadFileInZipFileWithBuffer(const ZipArchive* archive, std::string_view entry,
                                                std::span<char> buffer, std::string* error);
    // The full names of what is below a directory, at any depth. None unless the directory has an entry of
    // its own.
    static Names ZipFSDirectoryGetFileList(const ZipArchive* archive, std::string_view directory,
                                           std::string* error);
    static Names ZipFSDirectoryGetDirList(const ZipArchive* archive, std::string_view directory,
                                          std::string* error);

    // These open the archive on every call.
    static bool ZipFSIsFileExist(const std::string& path, std::string_view entry, std::string* error);
    static int ZipFSReadFile(const std::string& path, std::string_view entry, Bytes* bytes,
                             std::string* error);
    // By entry name. An entry that cannot be read is skipped.
    static OrderedMap<std::string, std::string> ZipFSReadAllTextFromDir(const std::string& path,
                                                                        std::string_view directory,
                                                                        std::string_view extension,
                                                                        std::string* error);
};

// The same, but that a buffer that is too short is also logged, as a plain line.
class MyZipFile : public PatcherZip {
public:
    static int ZipFSReadFileInZipFileWithBuffer(const ZipArchive* archive, std::string_view entry,
                                                std::span<char> buffer, std::string* error);
};

}  // namespace vorn
