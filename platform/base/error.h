// The exception that the layer and the framework throw.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace vorn {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : Error(fmt::format(format, first, rest...)) {}

    // Where the failure came from, when that is known: a script's error carries its traceback.
    virtual std::string StackTrace() const { return {}; }
};

inline std::string StackTraceOf(const std::exception& exception) {
    const auto* error = dynamic_cast<const Error*>(&exception);
    return error ? error->StackTrace() : std::string();
}

}  // namespace vorn
