/*
 * Reads and writes zip archives through libzip. A ZipArchive lists its directory once, on
 * construction, and afterwards serves Find from that list; Read goes back to the library's handle,
 * which the mutex guards. ZipWriter only collects entries until Finish, which builds the archive
 * in memory and returns its bytes. Library sources are reference counted, and the helpers here
 * keep each one owned on both sides.
 */
#include "content/zip_archive.h"

#include <zip.h>

#include <ctime>
#include <limits>

#include "base/error.h"
#include "base/scope_exit.h"

namespace vorn {
namespace {

constexpr std::int64_t kLargestEntry = std::numeric_limits<std::int32_t>::max();
// An entry's size is only a claim until it has been read, and other threads read between two pieces.
constexpr std::int64_t kLargestReservation = 256 << 20;
constexpr std::int64_t kPiece = 256 << 10;

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

// Pairs the library's init and fini calls. The result of Text belongs to the error, so it must be
// used while this object lives.
class ZipError {
public:
    ZipError() { zip_error_init(&m_error); }
    ~ZipError() { zip_error_fini(&m_error); }

    zip_error_t* Slot() { return &m_error; }
    const char* Text() { return zip_error_strerror(&m_error); }

private:
    zip_error_t m_error;
};

// The bytes are not copied, and the zero tells the library not to free them: they must outlive the
// source and any archive that uses it.
Source SourceOver(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free};
}

zip_t* Open(const Source& source, int flags, std::string_view name, ZipError& error) {
    zip_t* archive = source ? zip_open_from_source(source.get(), flags, error.Slot()) : nullptr;
    // On failure the library has not taken the source, and the caller's Source frees it.
    if (!archive) throw Error("cannot open {} as a zip archive: {}", name, error.Text());
    // The archive now counts as one of its owners.
    zip_source_keep(source.get());
    return archive;
}

// Archives record local time, so this reads the same in every zone.
std::time_t FixedTime() {
    // Noon on 1 January 2000: tm_year counts from 1900, and the month is left at 0. The -1 lets
    // mktime work out daylight saving.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

zip_int64_t AddFile(zip_t* archive, const std::string& name, std::string_view bytes) {
    Source source = SourceOver(bytes);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    // A successful add takes over one reference, which this makes up for, as the local Source
    // gives up its own on return. After a failure there is only the local one to give up.
    if (index >= 0) zip_source_keep(source.get());
    return index;
}

std::string ContentsOf(const Source& source) {
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) != 0 || zip_source_open(source.get()) != 0) {
        throw Error("cannot finish a zip archive");
    }
    std::string bytes(status.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

ZipArchive::ZipArchive(const std::string& path) : m_name(path), m_zip(nullptr, &zip_discard) {
    ZipError error;
    // Start 0 and length -1 take in the whole file.
    const Source source(zip_source_file_create(path.c_str(), 0, -1, error.Slot()), &zip_source_free);
    m_zip.reset(Open(source, ZIP_RDONLY, m_name, error));
    ReadDirectory();
}

ZipArchive::ZipArchive(std::string name, std::string bytes)
    : m_name(std::move(name)), m_bytes(std::move(bytes)), m_zip(nullptr, &zip_discard) {
    if (m_bytes.empty()) throw Error("cannot open {} as a zip archive: it is empty", m_name);
    ZipError error;
    // The archive reads from m_bytes for as long as it is open. m_bytes is declared before m_zip,
    // so it is destroyed after it.
    m_zip.reset(Open(SourceOver(m_bytes), ZIP_RDONLY, m_name, error));
    ReadDirectory();
}

const ZipArchive::Entry* ZipArchive::Find(std::string_view name) const {
    const auto found = m_indices.find(name);
    return found == m_indices.end() ? nullptr : &m_entries[found->second];
}

// Reads piece by piece and takes the lock for each piece, so that a large entry does not hold up
// other threads until its end. Throws when the data is shorter or longer than the directory says.
std::string ZipArchive::Read(std::string_view name) const {
    const auto failure = [&](const char* why) {
        return Error("cannot read {} in {}: {}", name, m_name, why);
    };
    const Entry* entry = Find(name);
    if (!entry) throw failure("there is no such entry");
    if (entry->size > kLargestEntry) throw failure("it is too large");

    std::unique_lock lock(m_mutex);
    // ReadDirectory adds entries in index order, so the position in m_entries is the library's
    // index.
    zip_file_t* file = zip_fopen_index(m_zip.get(), entry - m_entries.data(), 0);
    if (!file) throw failure(zip_strerror(m_zip.get()));
    // Released here because the closing step below takes the same mutex, which cannot be locked
    // twice by one thread.
    lock.unlock();
    const ScopeExit close([&] {
        const std::scoped_lock closing(m_mutex);
        zip_fclose(file);
    });

    // One byte over: the checksum is tested by the read that finds the end.
    std::string bytes;
    // An entry that claims 2 GB reserves 256 MB at first, and the string grows further only as
    // data arrives.
    bytes.reserve(std::min(entry->size, kLargestReservation) + 1);
    for (zip_int64_t count = 1; count > 0 && std::ssize(bytes) <= entry->size;) {
        const std::int64_t filled = std::ssize(bytes);
        // For 300000 bytes the buffer grows to 262144, then to 300001, of which 300000 are filled;
        // one more read of a single byte returns 0 and ends the loop. An empty entry also gets
        // that one read.
        bytes.resize(std::min(filled + kPiece, entry->size + 1));
        const std::scoped_lock reading(m_mutex);
        count = zip_fread(file, bytes.data() + filled, bytes.size() - filled);
        if (count < 0) throw failure(zip_file_strerror(file));
        bytes.resize(filled + count);
    }
    if (std::ssize(bytes) != entry->size) throw failure("it is not of its recorded size");
    return bytes;
}

void ZipArchive::ReadDirectory() {
    const zip_int64_t count = zip_get_num_entries(m_zip.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        if (zip_stat_index(m_zip.get(), index, ZIP_FL_ENC_RAW, &status) != 0) {
            throw Error("cannot list {}: {}", m_name, zip_strerror(m_zip.get()));
        }
        // A larger size is cut to one above the limit, which fits the signed field and is still
        // refused by Read.
        const zip_uint64_t size = std::min<zip_uint64_t>(status.size, kLargestEntry + 1);
        m_entries.push_back({status.name, static_cast<std::int64_t>(size)});
        // For a repeated name emplace keeps the first index, so Find gives the first entry while
        // the list has them all.
        m_indices.emplace(status.name, index);
    }
}

void ZipWriter::Add(std::string name, std::string bytes, Method method) {
    m_pending.push_back({std::move(name), std::move(bytes), method});
}

std::string ZipWriter::Finish() const {
    // The library writes nothing at all for an archive without entries.
    if (m_pending.empty()) return fmt::format("PK\x05\x06{}", std::string(18, 0));

    ZipError error;
    const Source output = SourceOver({});
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(Open(output, ZIP_TRUNCATE, "memory", error),
                                                     &zip_discard);
    // The sources made here point into m_pending, and the library reads them only in zip_close.
    for (const auto& [name, bytes, method] : m_pending) {
        const zip_int64_t index = name.ends_with('/')
                                      ? zip_dir_add(archive.get(), name.c_str(), ZIP_FL_ENC_UTF_8)
                                      : AddFile(archive.get(), name, bytes);
        if (index < 0) throw Error("cannot add {} to a zip archive: {}", name, zip_strerror(archive.get()));
        zip_set_file_compression(archive.get(), index,
                                 method == Method::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        zip_file_set_mtime(archive.get(), index, FixedTime(), 0);
    }
    if (zip_close(archive.get()) != 0) {
        throw Error("cannot write a zip archive: {}", zip_strerror(archive.get()));
    }
    // A successful zip_close has already freed the archive, so the pointer must not discard it
    // again. After a failure it still does.
    archive.release();
    // The output source can still be read because Open kept a reference for this side.
    return ContentsOf(output);
}

}  // namespace vorn
