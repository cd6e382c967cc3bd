#include "support/log_capture.h"

#include <algorithm>

namespace vorn {

LogCapture::LogCapture()
    : m_subscription(Log::Subscribe([this](std::string_view message, std::string_view, LogType type) {
          const std::lock_guard lock(m_mutex);
          m_lines.emplace_back(type, message);
      })) {}

void LogCapture::Clear() {
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
}

std::vector<std::string> LogCapture::Of(std::initializer_list<LogType> types) const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> lines;
    for (const auto& [type, line] : m_lines) {
        if (std::ranges::count(types, type) > 0) lines.push_back(line);
    }
    return lines;
}

}  // namespace vorn
