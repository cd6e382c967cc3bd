#include "core/toolkit/ext.h"

#include <fmt/format.h>

#include <array>

#include "base/maths/scalar.h"

namespace vorn {

std::string Ext::ToSizeString(float bytes) {
    static constexpr std::array kUnits{"B", "KB", "MB", "GB", "TB", "PB"};
    double size = bytes;
    std::size_t unit = 0;
    for (; std::abs(size) >= 1024 && unit + 1 < kUnits.size(); ++unit) size /= 1024;
    return fmt::format("{} {}", std::round(size * 100) / 100, kUnits[unit]);
}

std::string Ext::ToChineseBigNumber(int bigNumber) {
    constexpr int kMyriad = 10'000;
    if (bigNumber < kMyriad) return std::to_string(bigNumber);
    return fmt::format("{}(万){}", bigNumber / kMyriad, bigNumber % kMyriad);
}

std::string Ext::ToChineseBigNumber(float bigNumber) {
    return ToChineseBigNumber(ToInt(bigNumber));
}

}  // namespace vorn
