/*
 * Prints each line and then hands it to the listeners in the order they subscribed. Exception and
 * Guarded end in Write too, so one place decides about stack traces and remembers whether an
 * exception was logged. One recursive mutex guards all the state: lines from several threads do
 * not mix, and a listener may itself log without locking itself out.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

#include "base/error.h"
#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/types/class.h"

namespace vorn {
namespace {

struct LogState {
    // Held while listeners run, so that one that has been dropped is not running either.
    std::recursive_mutex mutex;
    // Not owned. Each points into a Subscriber, whose destructor takes it out again.
    std::vector<const Log::Listener*> listeners;
    std::set<LogType> withoutStackTrace;
    bool notifying = false;
    bool loggedException = false;
};

void Print(LogType type, std::string_view message, std::string_view stackTrace) {
    std::FILE* stream = type == LogType::Log ? stdout : stderr;
    // Put together first, so that the line goes out in a single write. The flush after it keeps
    // the line from being lost in the buffer if the process dies.
    const std::string text = fmt::format("{}\n{}{}", message, stackTrace, stackTrace.empty() ? "" : "\n");
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& state = Global<LogState>();
    const std::lock_guard lock(state.mutex);
    // Dropped before printing, so the listeners get no trace either.
    if (state.withoutStackTrace.contains(type)) stackTrace = {};
    state.loggedException |= type == LogType::Exception;
    Print(type, message, stackTrace);

    // Already true only when a listener logs, as other threads wait at the mutex. Such a line is
    // printed but not passed on, or a listener that logs would call itself without end.
    if (std::exchange(state.notifying, true)) return;
    const ScopeExit done([&] { state.notifying = false; });
    // Goes by index and reads the size each time, because a listener may subscribe another one,
    // and the growing vector would invalidate iterators.
    for (std::size_t index = 0; index < state.listeners.size(); ++index) {
        // A listener that throws does not keep the later ones from hearing the line; its exception
        // is logged by a nested Write.
        Guarded([&] { (*state.listeners[index])(message, stackTrace, type); });
    }
}

void Log::Exception(const std::exception& exception) {
    Write(LogType::Exception, exception.what(), StackTraceOf(exception));
}

Log::Subscription Log::Subscribe(Listener listener) {
    struct Subscriber {
        ~Subscriber() {
            const std::lock_guard lock(Global<LogState>().mutex);
            std::erase(Global<LogState>().listeners, &listener);
        }
        Listener listener;
    };
    const auto subscriber = std::make_shared<Subscriber>();
    subscriber->listener = std::move(listener);

    const std::lock_guard lock(Global<LogState>().mutex);
    Global<LogState>().listeners.push_back(&subscriber->listener);
    // Points at the listener but shares ownership of the whole Subscriber, so dropping the last
    // copy runs the destructor that unsubscribes.
    return {subscriber, &subscriber->listener};
}

void Log::SetStackTraces(LogType type, bool kept) {
    LogState& state = Global<LogState>();
    const std::lock_guard lock(state.mutex);
    if (kept) {
        state.withoutStackTrace.erase(type);
    } else {
        state.withoutStackTrace.insert(type);
    }
}

bool Log::HasLoggedException() {
    const std::lock_guard lock(Global<LogState>().mutex);
    return Global<LogState>().loggedException;
}

const DescribedEnum<LogType> kLogType("Engine.LogType", {{"Error", LogType::Error},
                                                         {"Assert", LogType::Assert},
                                                         {"Warning", LogType::Warning},
                                                         {"Log", LogType::Log},
                                                         {"Exception", LogType::Exception}});

}  // namespace vorn
