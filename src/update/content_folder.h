// Files in the content folder, as the updater writes them. Beside each lies a hash file, which holds the
// list's hash for it and lets an interrupted update skip what it has fetched.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

class FileReplacement;

// Throws on a platform that has no content folder.
std::string ContentPath(std::string_view name);

// The path with "meta" for its extension, so files that differ only in theirs share a hash file.
std::string HashFileOf(std::string_view path);
// Throws when the hash file is there and cannot be read.
bool HashFileMatches(std::string_view path, std::string_view hash);

// Puts the file that was written for the path in place, with its hash file unless the path has no extension.
// No kill and no failure leaves a hash file beside bytes that it does not describe.
void CommitWithHashFile(FileReplacement& file, const std::string& path, std::string_view hash);

}  // namespace vorn
