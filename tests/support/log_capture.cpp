/*
 * Subscribes to the log and keeps each message with its type and stack trace, then gives out
 * filtered copies. A mutex guards the list, so that one thread can log while another reads.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace vorn {

// The views are copied into strings, as the text need not outlive the call. The subscription is
// the last member, so it begins after the list and the mutex exist and ends before they go.
LogCapture::LogCapture()
    : m_subscription(
          Log::Subscribe([this](std::string_view message, std::string_view stackTrace, LogType type) {
              const std::lock_guard lock(m_mutex);
              m_lines.push_back({type, std::string(message), std::string(stackTrace)});
          })) {}

void LogCapture::Clear() {
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
}

// Messages keep the order they were logged in, also across several types.
std::vector<std::string> LogCapture::Of(std::initializer_list<LogType> types) const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> lines;
    for (const Line& line : m_lines) {
        if (std::ranges::count(types, line.type) > 0) lines.push_back(line.message);
    }
    return lines;
}

std::vector<std::string> LogCapture::ErrorTraces() const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> traces;
    for (const Line& line : m_lines) {
        if (line.type == LogType::Error || line.type == LogType::Exception) traces.push_back(line.stackTrace);
    }
    return traces;
}

}  // namespace vorn
