// What the packer reads and what it makes, and how both meet the disk.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vorn {

// Bytes by relative path. Being sorted, the same files always pack into the same bytes.
using Files = std::map<std::string, std::string>;

struct Packed {
    // The tree that a content server offers for one version.
    Files content;
    // The application package.
    std::string application;
};

// Files and folders whose name begins with a dot are left out.
Files ReadSource(const std::filesystem::path& source);

// Replaces "content" and "app.zip" in the folder, once all of both has been written beside them.
void WritePacked(const Packed& packed, const std::filesystem::path& out);

}  // namespace vorn
