// The levelled log of the framework and the scripts. A line goes to the console, as "[module][level] text",
// and to the log files, which also get what others write to the console. Any thread may log, and logging
// never fails.
#pragma once

#include <exception>
#include <string_view>

#include "base/log.h"
#include "base/types/type_of.h"

namespace vorn {

class SceneObject;

class EngineLog {
public:
    enum Level : int { kInfo, kWarning, kError, kException };

    static constexpr bool LOG_FILE = true;
    static constexpr bool LOG_CONSOLE = true;
    // Lines below it are dropped.
    static constexpr int LOG_LEVEL = kWarning;

    EngineLog() = delete;

    // The console's own lines reach the files between these two.
    static void InitEngineLog();
    static void Destroy();
    static void InitDebugConsole(const Ref<SceneObject>& /*consoleTemplate*/) {}

    // The context is the object that the line is about, which a text console has no way to show.
    static void Info(std::string_view module, std::string_view text);
    static void Warning(std::string_view module, std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view module, std::string_view text, const Object* context = nullptr);
    static void Exception(std::string_view module, const std::exception& exception);
    // To the console only, and to the files only, where a very long text is cut.
    static void Log(int level, std::string_view module, std::string_view text,
                    const Object* context = nullptr);
    static void WriteFile(int level, std::string_view module, std::string_view text);

    // The same for bytes of any kind, which the files get unchanged and uncut.
    static void Info(const char* module, int moduleLength, const char* text, int textLength);
    static void Warning(const char* module, int moduleLength, const char* text, int textLength);
    static void Error(const char* module, int moduleLength, const char* text, int textLength);
    static void Log(int level, const char* module, int moduleLength, const char* text, int textLength);
    static void WriteFile(int level, const char* module, int moduleLength, const char* text, int textLength);
    static std::string GenString(const char* bytes, int length);

    static void HandleLog(std::string_view logString, std::string_view stackTrace, LogType logType);

    static void Describe(Class<EngineLog>& type);
};

}  // namespace vorn
