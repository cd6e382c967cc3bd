// Paths of content. Wherever one is read, it is that of a file, or of an entry of a zip archive:
// "<archive>!<entry>", as the shipped files' are. Any thread may read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// Whether there is such a file or entry. It never throws.
bool PathExists(const std::string& path);
// Throws an Error that names the path.
std::string ReadPath(const std::string& path);
// The files below a folder, at any depth, relative to it and sorted. None when there is no such folder.
std::vector<std::string> ListPath(const std::string& folder);

// What follows the last "/".
std::string_view FileNameOf(std::string_view path);
// The file name's last, with its dot; empty when it has none.
std::string_view ExtensionOf(std::string_view path);
std::string_view WithoutExtension(std::string_view path);

}  // namespace vorn
