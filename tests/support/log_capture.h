// Collects what is logged while it lives.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace vorn {

class LogCapture {
public:
    LogCapture();

    // Plain lines, which include what scripts print.
    std::vector<std::string> Lines() const { return Of({LogType::Log}); }
    std::vector<std::string> Warnings() const { return Of({LogType::Warning}); }
    // Errors and exceptions.
    std::vector<std::string> Errors() const { return Of({LogType::Error, LogType::Exception}); }
    // The stack traces that came with the errors and exceptions, in the same order.
    std::vector<std::string> ErrorTraces() const;
    void Clear();

private:
    struct Line {
        LogType type;
        std::string message;
        std::string stackTrace;
    };

    std::vector<std::string> Of(std::initializer_list<LogType> types) const;

    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    Log::Subscription m_subscription;
};

}  // namespace vorn
