/*
 * Reads the clock once and takes both the calendar fields and the milliseconds from that reading,
 * so that they belong to the same instant.
 */
#include "base/local_time.h"

#include <array>

namespace vorn {

LocalTime LocalTime::Now() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    LocalTime time{.millisecond = static_cast<int>(now.tv_nsec / 1'000'000)};
    localtime_r(&now.tv_sec, &time.calendar);
    return time;
}

std::string LocalTime::Format(const char* pattern) const {
    std::array<char, 128> text;
    // strftime returns 0 when the result and its terminator do not fit in the array, so a text
    // that is too long comes back empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &calendar)};
}

}  // namespace vorn
