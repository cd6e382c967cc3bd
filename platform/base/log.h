// The console log. Plain lines go to standard output, the rest to standard error. Any thread may log.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <memory>
#include <string_view>

namespace vorn {

enum class LogType { Error, Assert, Warning, Log, Exception };

class Log {
public:
    using Listener = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;
    // The listener is called for as long as this is kept.
    using Subscription = std::shared_ptr<const Listener>;

    Log() = delete;

    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Exception(const std::exception& exception);

    template <class First, class... Rest>
    using Format = fmt::format_string<const First&, const Rest&...>;

    template <class First, class... Rest>
    static void Info(std::type_identity_t<Format<First, Rest...>> format, const First& first,
                     const Rest&... rest) {
        Info(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(std::type_identity_t<Format<First, Rest...>> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Error(std::type_identity_t<Format<First, Rest...>> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::format(format, first, rest...));
    }

    // The listener hears every line, on the thread that logged it, except those that a listener logs.
    [[nodiscard]] static Subscription Subscribe(Listener listener);

    // Whether lines of a type keep their stack trace. All do at first.
    static void SetStackTraces(LogType type, bool kept);

    static bool HasLoggedException();
};

// Runs the work, and logs what it throws. False when it threw.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

}  // namespace vorn
