// Zip archives: the application package and the content packages. Entry names are UTF-8, and a failure throws
// an Error that names the archive.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "base/text.h"

struct zip;

namespace vorn {

// Any thread may read from one.
class ZipArchive {
public:
    struct Entry {
        // A folder's name ends with "/".
        bool IsFolder() const { return name.ends_with('/'); }

        std::string name;
        std::int64_t size;
    };

    // The file stays open.
    explicit ZipArchive(const std::string& path);
    // An archive in memory, under a name for its errors.
    ZipArchive(std::string name, std::string bytes);

    const std::string& Name() const { return m_name; }
    // In the archive's order.
    const std::vector<Entry>& Entries() const { return m_entries; }
    // Null when there is none.
    const Entry* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::string Read(std::string_view name) const;

private:
    void ReadDirectory();

    std::string m_name;
    std::string m_bytes;
    std::unique_ptr<zip, void (*)(zip*)> m_zip;
    std::vector<Entry> m_entries;
    TextMap<std::size_t> m_indices;
    mutable std::mutex m_mutex;
};

// Makes an archive whose bytes depend on nothing but the entries and their order.
class ZipWriter {
public:
    enum class Method { Deflate, Store };

    // A name that ends with "/" is a folder.
    void Add(std::string name, std::string bytes = {}, Method method = Method::Deflate);
    std::string Finish() const;

private:
    struct Pending {
        std::string name;
        std::string bytes;
        Method method;
    };

    std::vector<Pending> m_pending;
};

}  // namespace vorn
