/*
 * Sends each line two ways, to the console through Log::Write and to the files through LogWrite.
 * The console hands its lines back to HandleLog, which copies foreign ones into the files. To tell
 * them apart, WriteOwnLine keeps the hash of a line in shared state for as long as its write
 * lasts. One mutex guards the hashes, the conversion buffers and the calls to LogWrite.
 */
#include "core/engine_log.h"

#include <array>
#include <mutex>
#include <unordered_set>

#include "base/immortal.h"
#include "base/local_time.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "base/types/class.h"
#include "core/native/native_framework.h"
#include "core/native/profiler_log.h"
#include "core/toolkit/extension_table.h"
#include "libframework/lib_framework.h"

namespace vorn {
namespace {

constexpr const char* kEngineModule = "Engine";
constexpr std::array kLevelNames{"Info", "Warning", "Error", "Exception"};
// Indexed by level, like the names above. Level 3 is named "Exception" but goes to the console as
// an Error.
constexpr std::array kSeverities{LogType::Log, LogType::Warning, LogType::Error, LogType::Error};

struct EngineLogState {
    // Never held while writing to the console, which calls back into HandleLog.
    std::mutex mutex;
    // Scratch space for WriteFile, to be touched only under the mutex.
    std::array<char, 61'440> logBytes;
    std::array<char, 1'024> modelNameBytes;
    // Of the lines on their way to the console, whose file lines HandleLog must not write again.
    std::unordered_multiset<std::size_t> logHash;
    Log::Subscription hook;
};

// The hash must be in place before Log::Write starts, because HandleLog may be called from within
// it.
void WriteOwnLine(LogType severity, std::string_view line) {
    EngineLogState& state = Global<EngineLogState>();
    const std::size_t hash = TextHash()(line);
    {
        const std::lock_guard lock(state.mutex);
        state.logHash.insert(hash);
    }
    // Runs when Log::Write throws as well, so no hash stays behind to silence a later line.
    const ScopeExit written([&] {
        const std::lock_guard lock(state.mutex);
        // Takes out a single entry, where erase by key would take them all. If two threads write
        // the same line at once, the second still finds its own hash.
        state.logHash.extract(hash);
    });
    Log::Write(severity, line);
}

bool IsOwnLine(std::string_view line) {
    const std::lock_guard lock(Global<EngineLogState>().mutex);
    return Global<EngineLogState>().logHash.contains(TextHash()(line));
}

// Takes the arguments of either overload set, text views or pointers with lengths. Log and
// WriteFile each test the level for themselves.
template <class... Line>
void Emit(int level, const Line&... line) {
    EngineLog::Log(level, line...);
    EngineLog::WriteFile(level, line...);
}

// The level is a template argument, so that each level gives a plain function of module and text
// to register. Passing the sizes along selects the byte overloads.
template <int Level>
void EmitBytes(std::string_view module, std::string_view text) {
    Emit(Level, module.data(), static_cast<int>(module.size()), text.data(), static_cast<int>(text.size()));
}

void Profile(int fileIndex, std::string_view text) {
    const LocalTime now = LocalTime::Now();
    // The seconds appear twice: at 14:05:07 and 42 milliseconds the stamp ends in "14:05:07.7.42".
    ProfilerLog::Write(fileIndex, fmt::format("[{}.{}.{}]{}", now.Format("%m/%d/%Y %T"), now.calendar.tm_sec,
                                              now.millisecond, text));
}

}  // namespace

void EngineLog::InitEngineLog() {
    std::error_code ignored;
    // A folder that cannot be made is no reason to fail here, so the error is dropped.
    std::filesystem::create_directories(NativeLog::LOGPATH(), ignored);
    Global<EngineLogState>().hook = Log::Subscribe(&HandleLog);
    Log::SetStackTraces(LogType::Warning, false);
    Log::SetStackTraces(LogType::Log, false);
}

void EngineLog::Destroy() {
    EngineLogState& state = Global<EngineLogState>();
    // The hook goes before the lock is taken, since HandleLog needs the same mutex.
    state.hook = nullptr;
    const std::lock_guard lock(state.mutex);
    state.logHash.clear();
}

void EngineLog::Info(std::string_view module, std::string_view text) {
    Emit(kInfo, module, text);
}

void EngineLog::Warning(std::string_view module, std::string_view text, const Object* /*context*/) {
    Emit(kWarning, module, text);
}

void EngineLog::Error(std::string_view module, std::string_view text, const Object* /*context*/) {
    Emit(kError, module, text);
}

void EngineLog::Exception(std::string_view module, const std::exception& exception) {
    Emit(kException, module, fmt::format("{}\n{}", exception.what(), StackTraceOf(exception)));
}

void EngineLog::Log(int level, std::string_view module, std::string_view text, const Object* /*context*/) {
    if (level < LOG_LEVEL) return;
    // With LOG_LEVEL at kWarning the test above has already dropped negative levels, so the two
    // tables are read at 1 to 3.
    if (level > kException) return Log::Error("EngineLog 传入了错误的Level级别 {}", level);
    if (LOG_CONSOLE || level == kException) {
        WriteOwnLine(kSeverities[level], fmt::format("[{}][{}] {}", module, kLevelNames[level], text));
    }
}

void EngineLog::WriteFile(int level, std::string_view module, std::string_view text) {
    if (!LOG_FILE || level < LOG_LEVEL) return;
    EngineLogState& state = Global<EngineLogState>();
    // Held until LogWrite returns, because it reads from the shared buffers.
    const std::lock_guard lock(state.mutex);
    const int moduleLength = ExtensionTable::UnicodeToUTF8(module, state.modelNameBytes);
    const int textLength = ExtensionTable::UnicodeToUTF8(text, state.logBytes);
    LogWrite(level, state.modelNameBytes.data(), moduleLength, state.logBytes.data(), textLength);
}

void EngineLog::Info(const char* module, int moduleLength, const char* text, int textLength) {
    Emit(kInfo, module, moduleLength, text, textLength);
}

void EngineLog::Warning(const char* module, int moduleLength, const char* text, int textLength) {
    Emit(kWarning, module, moduleLength, text, textLength);
}

void EngineLog::Error(const char* module, int moduleLength, const char* text, int textLength) {
    Emit(kError, module, moduleLength, text, textLength);
}

void EngineLog::Log(int level, const char* module, int moduleLength, const char* text, int textLength) {
    // Tested here as well, so that a dropped line costs no conversion.
    if (level >= LOG_LEVEL) Log(level, GenString(module, moduleLength), GenString(text, textLength));
}

void EngineLog::WriteFile(int level, const char* module, int moduleLength, const char* text, int textLength) {
    if (!LOG_FILE || level < LOG_LEVEL) return;
    const std::lock_guard lock(Global<EngineLogState>().mutex);
    LogWrite(level, module, moduleLength, text, textLength);
}

std::string EngineLog::GenString(const char* bytes, int length) {
    return ToUtf8(ToUtf16(std::string_view(bytes, length)));
}

void EngineLog::HandleLog(std::string_view logString, std::string_view stackTrace, LogType logType) {
    // Emit writes its own lines to the files itself.
    if (IsOwnLine(logString)) return;
    switch (logType) {
        case LogType::Log:
        // Both count as kInfo, which WriteFile drops while LOG_LEVEL is kWarning.
        case LogType::Assert: return WriteFile(kInfo, kEngineModule, logString);
        case LogType::Warning: return WriteFile(kWarning, kEngineModule, logString);
        case LogType::Error: return WriteFile(kError, kEngineModule, logString);
        case LogType::Exception:
            return WriteFile(kException, kEngineModule, fmt::format("{}\n{}", logString, stackTrace));
    }
}

void EngineLog::Describe(Class<EngineLog>& type) {
    type.Function("Info", &EmitBytes<kInfo>, Names("module", "text"))
        .Function("Warning", &EmitBytes<kWarning>, Names("module", "text"))
        .Function("Error", &EmitBytes<kError>, Names("module", "text"))
        .Function("Profile", &Profile,
                  Names("index: 0 the Lua profile, 1 the asset bundles' one, 2 the other one", "text"));
}

const Described<EngineLog> kEngineLog("EngineLog");

}  // namespace vorn
