/*
 * Appends lines to a numbered log file and, when the next line would overfill it, deletes old
 * files as needed and goes on under the next number.
 */
#include "libframework/log_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/files.h"
#include "base/text.h"

namespace vorn {

void LogFolder::Append(std::string_view line) {
    // Until the line is written there is no file, so that after a failure the next line starts afresh.
    std::filesystem::path file = std::exchange(m_file, {});
    if (file.empty() || m_written + line.size() > kFileSize) {
        file = MakeRoom(std::max<std::uintmax_t>(kFileSize, line.size()));
        m_written = 0;
    }
    AppendToFile(file, line);
    m_written += line.size();
    m_file = std::move(file);
}

std::filesystem::path LogFolder::MakeRoom(std::uintmax_t room) const {
    std::filesystem::create_directories(m_folder);
    std::map<std::uint64_t, std::filesystem::directory_entry, std::greater<>> newestFirst;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
        const auto number = ParseNumber<std::uint64_t>(entry.path().stem().string());
        if (number && entry.is_regular_file() && entry.path().extension() == ".log") {
            newestFirst.emplace(*number, entry);
        }
    }
    int count = 1;
    // The sum starts with the room for the new file and the count with 1 for it; files that would
    // exceed either limit go. With full files of 1 MiB, the seven newest stay beside the new one,
    // which makes 8 MiB.
    for (const auto& [number, entry] : newestFirst) {
        room += entry.file_size();
        if (room > kFolderSize || ++count > kFileCount) std::filesystem::remove(entry);
    }
    return m_folder / fmt::format("{:06}.log", newestFirst.empty() ? 1 : newestFirst.begin()->first + 1);
}

}  // namespace vorn
