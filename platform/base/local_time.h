// A moment of the wall clock, in the device's time zone.
#pragma once

#include <ctime>
#include <string>

namespace vorn {

struct LocalTime {
    static LocalTime Now();

    // The pattern is strftime's.
    std::string Format(const char* pattern) const;

    std::tm calendar{};
    int millisecond = 0;
};

}  // namespace vorn
