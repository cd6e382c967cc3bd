// A folder of numbered log files that stays within a bound: each run, and each full file, starts the next
// file, and the oldest make room for it.
#pragma once

#include <filesystem>
#include <string_view>

namespace vorn {

class LogFolder {
public:
    static constexpr std::uintmax_t kFileSize = 1 << 20;
    static constexpr std::uintmax_t kFolderSize = 8 * kFileSize;
    static constexpr int kFileCount = 64;

    explicit LogFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // The line is in the file when this returns, so a crash loses none. One longer than a file gets its own.
    void Append(std::string_view line);

private:
    // Gives the name of the next file.
    std::filesystem::path MakeRoom(std::uintmax_t room) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    std::uintmax_t m_written = 0;
};

}  // namespace vorn
