/*
 * Looks up, reads and lists the entries of zip archives, either in an archive that the caller
 * holds open or in one opened from a path for a single call. The work runs inside Try, which logs
 * a standard exception and turns it into the caller's error text, so a failure shows as an empty,
 * false or negative result. Callers must pass a valid error pointer, as it is written without a
 * check.
 */
#include "update/patcher_zip.h"

#include "base/error.h"
#include "base/log.h"
#include "content/zip_archive.h"

namespace vorn {
namespace {

constexpr int kFailed = -1;
constexpr const char* kNoArchive = "oZipFile == null";

// Runs the work. What it throws is logged and becomes the error, behind the operation's name and its subject.
void Try(const char* operation, const std::string& subject, std::string* error,
         const std::function<void()>& work) {
    // The work hands over its result through what it captures. When it throws before assigning,
    // the caller's variable keeps the empty value it was given beforehand.
    try {
        work();
    } catch (const std::exception& exception) {
        *error = fmt::format("{0} exception {1}, exmsg[{2}], ex[{2}{3}]", operation, subject,
                             exception.what(), StackTraceOf(exception));
        Log::Error(*error);
    }
}

std::string Subject(std::string_view archive, std::string_view entry) {
    return fmt::format("Zip[{}] file[{}]", archive, entry);
}

int LengthOf(const PatcherZip::Bytes& bytes) {
    // An empty entry has length 0 and a failed read gives -1, so callers must test for a negative
    // length, not for zero.
    return bytes ? static_cast<int>(bytes->size()) : kFailed;
}

PatcherZip::Names NamesBelow(const ZipArchive& archive, std::string_view directory, bool folders) {
    // The slash keeps out siblings that merely start alike: "a" finds "a/b.txt" and, deeper down,
    // "a/c/d.txt", but not "ab/x.txt". The directory must come without its own trailing slash.
    // Names are returned in full, from the archive's root.
    const std::string prefix = fmt::format("{}/", directory);
    PatcherZip::Names names;
    for (const ZipArchive::Entry& entry : archive.Entries()) {
        if (entry.name.starts_with(prefix) && entry.name != prefix && entry.IsFolder() == folders) {
            names.push_back(entry.name);
        }
    }
    return names;
}

PatcherZip::Names ListDirectory(const char* operation, const ZipArchive* archive, std::string_view directory,
                                bool folders, std::string* error) {
    PatcherZip::Names names;
    error->clear();
    Try(operation, Subject(archive ? archive->Name() : "", directory), error, [&] {
        // Thrown inside Try, so that a null archive is logged and worded like other failures. The
        // subject above is built before that, which is why it checks for null itself.
        if (!archive) throw Error(kNoArchive);
        // Unless the archive contains the directory's name with its slash, the list stays empty
        // and no error is set.
        if (archive->Contains(fmt::format("{}/", directory))) {
            names = NamesBelow(*archive, directory, folders);
        }
    });
    return names;
}

bool IsTooShort(std::span<char> buffer, const ZipArchive* archive, std::string_view name) {
    // A null archive or an absent entry is not called too short; those cases are left for the read
    // to report. A buffer of exactly the entry's size is enough.
    const ZipArchive::Entry* entry = archive ? archive->Find(name) : nullptr;
    return entry && std::ssize(buffer) < entry->size;
}

}  // namespace

bool PatcherZip::ZipFSIsFileExistInZipFile(const ZipArchive* archive, std::string_view entry,
                                           std::string* error) {
    *error = archive ? "" : kNoArchive;
    // False has two meanings, told apart by the error: it is empty for an absent entry and set for
    // a null archive.
    return archive && archive->Contains(entry);
}

int PatcherZip::ZipFSReadFileInZipFile(const ZipArchive* archive, std::string_view entry, Bytes* bytes,
                                       std::string* error) {
    bytes->reset();
    // A null archive is reported by the return value alone; the error keeps what it held.
    if (!archive) return kFailed;
    error->clear();
    Try("ZipFSReadFileInZipFile", fmt::format("file[{}]", entry), error,
        [&] { *bytes = archive->Read(entry); });
    return LengthOf(*bytes);
}

int PatcherZip::ZipFSReadFileInZipFileWithBuffer(const ZipArchive* archive, std::string_view entry,
                                                 std::span<char> buffer, std::string* error) {
    // Checked before the read, so nothing is unpacked in vain: an entry of 100 bytes and a buffer
    // of 80 give -1 and an error that ends in "[80]/[100]".
    if (IsTooShort(buffer, archive, entry)) {
        *error = fmt::format("ZipFSReadFileInZipFileWithBuffer exception file[{}], buffer to small[{}]/[{}]",
                             entry, buffer.size(), archive->Find(entry)->size);
        return kFailed;
    }
    Bytes bytes;
    const int length = ZipFSReadFileInZipFile(archive, entry, &bytes, error);
    // No terminator is added, and the rest of a larger buffer is left as it was, so only the
    // returned length tells how much is valid.
    if (bytes) bytes->copy(buffer.data(), buffer.size());
    return length;
}

int MyZipFile::ZipFSReadFileInZipFileWithBuffer(const ZipArchive* archive, std::string_view entry,
                                                std::span<char> buffer, std::string* error) {
    const int length = PatcherZip::ZipFSReadFileInZipFileWithBuffer(archive, entry, buffer, error);
    // The check is repeated to single out the short buffer, which has set an error but logged
    // nothing. A read that threw was already logged by Try.
    if (IsTooShort(buffer, archive, entry)) Log::Info(*error);
    return length;
}

PatcherZip::Names PatcherZip::ZipFSDirectoryGetFileList(const ZipArchive* archive, std::string_view directory,
                                                        std::string* error) {
    return ListDirectory("ZipFSDirectoryGetFileList", archive, directory, false, error);
}

PatcherZip::Names PatcherZip::ZipFSDirectoryGetDirList(const ZipArchive* archive, std::string_view directory,
                                                       std::string* error) {
    return ListDirectory("ZipFSDirectoryGetDirList", archive, directory, true, error);
}

bool PatcherZip::ZipFSIsFileExist(const std::string& path, std::string_view entry, std::string* error) {
    bool exists = false;
    error->clear();
    // The archive is opened inside the work, so one that cannot be opened also gives false, with
    // the error set.
    Try("ZipFSIsFileExist", Subject(path, entry), error, [&] { exists = ZipArchive(path).Contains(entry); });
    return exists;
}

int PatcherZip::ZipFSReadFile(const std::string& path, std::string_view entry, Bytes* bytes,
                              std::string* error) {
    bytes->reset();
    error->clear();
    Try("ZipFSReadFile", Subject(path, entry), error, [&] { *bytes = ZipArchive(path).Read(entry); });
    return LengthOf(*bytes);
}

OrderedMap<std::string, std::string> PatcherZip::ZipFSReadAllTextFromDir(const std::string& path,
                                                                         std::string_view directory,
                                                                         std::string_view extension,
                                                                         std::string* error) {
    constexpr const char* kOperation = "ZipFSReadAllTextFromDir";
    OrderedMap<std::string, std::string> texts;
    error->clear();
    Try(kOperation, Subject(path, directory), error, [&] {
        const ZipArchive archive(path);
        for (const std::string& name : NamesBelow(archive, directory, false)) {
            // This is a plain suffix test: ".txt" needs its dot to keep out a name such as
            // "notestxt", and an empty extension takes every file.
            if (name.ends_with(extension)) {
                // The inner Try keeps one bad entry from ending the loop: it is logged and
                // skipped, and the rest are still read. The error then holds the latest failure,
                // so it can be set although the map has texts in it.
                Try(kOperation, Subject(path, name), error, [&] { texts.TryAdd(name, archive.Read(name)); });
            }
        }
    });
    return texts;
}

}  // namespace vorn
