/*
 * Serves log lines, profile files and binary tables from one global session, which
 * LibFrameworkInit starts and LibFrameworkDestroy ends. The entries do their file work under a
 * single mutex through InSession, which turns a missing session or an exception into an empty
 * result. Table files are read whole on first use and kept, so readers get pointers straight into
 * them.
 */
#include "libframework/lib_framework.h"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "base/files.h"
#include "base/immortal.h"
#include "base/local_time.h"
#include "libframework/log_folder.h"

namespace vorn {
namespace {

struct Session {
    Session(const std::filesystem::path& rootPath, std::filesystem::path tablePath)
        : root(rootPath), tableFolder(std::move(tablePath)), logs(rootPath / "Logs") {}

    // Entries of a map keep their address when others are added, so pointers into these strings
    // hold as long as the session. If the read throws, nothing is stored and the next call tries
    // again.
    const std::string& TableFile(const std::string& name) {
        if (!tableFiles.contains(name)) tableFiles.emplace(name, ReadFile(tableFolder / (name + ".bytes")));
        return tableFiles.at(name);
    }

    std::filesystem::path root;
    std::filesystem::path tableFolder;
    LogFolder logs;
    std::vector<std::filesystem::path> profiles;
    std::map<std::string, std::string> tableFiles;
};

struct Library {
    std::mutex mutex;
    std::optional<Session> session;
};

// Failures are not logged, since the log is written from here.
template <class Work, class Result = std::invoke_result_t<Work, Session&>>
Result InSession(Work work) {
    Library& library = Global<Library>();
    // The mutex is not recursive, so the work must not call InSession or an entry that uses it.
    const std::lock_guard lock(library.mutex);
    try {
        return library.session ? work(*library.session) : Result();
    } catch (const std::exception&) {
        return Result();
    }
}

std::int32_t Int32At(const char* bytes) {
    std::int32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

struct Table {
    int length = 0;
    int width = 0;
    const char* rows = nullptr;
    std::string_view data;
};

Table OpenTable(int number) {
    return InSession([&](Session& session) -> Table {
        constexpr std::size_t kHeaderSize = 8;
        const std::string_view file = session.TableFile(std::to_string(number));
        if (file.size() < kHeaderSize) return {};
        const int length = Int32At(file.data());
        const int width = Int32At(file.data() + 4);
        const std::size_t rowsEnd = kHeaderSize + static_cast<std::size_t>(length) * width;
        // A row must have room for its id. With 2 rows of 12 bytes the rows end at 8 + 24 = 32, so
        // a file of 50 bytes leaves 18 bytes of data.
        if (length < 0 || width < 4 || rowsEnd > file.size()) return {};
        return {length, width, file.data() + kHeaderSize, file.substr(rowsEnd)};
    });
}

}  // namespace

void LibFrameworkInit(const char* rootPath, const char* tablePath) {
    const std::lock_guard lock(Global<Library>().mutex);
    // A second call replaces the session, and pointers into the old one's tables die with it.
    Global<Library>().session.emplace(rootPath, tablePath);
}

void LibFrameworkDestroy() {
    const std::lock_guard lock(Global<Library>().mutex);
    Global<Library>().session.reset();
}

void LogWrite(int level, const char* module, int moduleLength, const char* text, int textLength) {
    // Looked up with at, so a level outside 0 to 3 throws and InSession drops the line.
    static constexpr std::array kLevels{"Info", "Warning", "Error", "Exception"};
    InSession([&](Session& session) {
        const LocalTime now = LocalTime::Now();
        session.logs.Append(fmt::format("{}.{:03} [{}][{}] {}\n", now.Format("%F %T"), now.millisecond,
                                        std::string_view(module, moduleLength), kLevels.at(level),
                                        std::string_view(text, textLength)));
    });
}

void ProfilerInit(const char* const* fileNames, int count) {
    InSession([&](Session& session) {
        session.profiles.clear();
        for (int index = 0; index < count; ++index) {
            // A failure ends the loop; ProfilerWrite then drops what is meant for the indices that
            // were not reached.
            AppendToFile(session.profiles.emplace_back(session.root / fileNames[index]), "");
        }
    });
}

void ProfilerWrite(int fileIndex, const char* text, int length) {
    InSession([&](Session& session) {
        AppendToFile(session.profiles.at(fileIndex), std::string(text, length) + '\n');
    });
}

const void* LoadTable(int table, int id) {
    // The lock covers only the opening; the search runs on bytes that stay until the session ends.
    // The first row with the id wins, and an unreadable table has length 0.
    const Table opened = OpenTable(table);
    const char* row = opened.rows;
    for (int index = 0; index < opened.length; ++index, row += opened.width) {
        if (Int32At(row) == id) return row;
    }
    return nullptr;
}

const void* LoadAllTable(int table, int* length, int* width) {
    const Table opened = OpenTable(table);
    *length = opened.length;
    *width = opened.width;
    return opened.rows;
}

const void* GetOffsetPoint(int table, int offset) {
    const std::string_view data = OpenTable(table).data;
    return offset >= 0 && offset < std::ssize(data) ? data.data() + offset : nullptr;
}

const char* GetLangSegments() {
    // The string's own terminating 0 ends the text for the caller; an empty file gives an empty
    // text, a failed read null.
    return InSession([](Session& session) { return session.TableFile("lang").data(); });
}

}  // namespace vorn
