// Numbers as texts for the player.
#pragma once

#include <string>

namespace vorn {

class Ext {
public:
    Ext() = delete;

    // In the largest unit of which there is at least one, with up to two decimals: "512 B", "1.5 MB".
    static std::string ToSizeString(float bytes);
    // 10005 is "1(万)5".
    static std::string ToChineseBigNumber(int bigNumber);
    static std::string ToChineseBigNumber(float bigNumber);
};

}  // namespace vorn
