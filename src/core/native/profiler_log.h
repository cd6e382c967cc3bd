// The scripts' profile lines. The first one creates this run's profile files.
#pragma once

#include <string_view>

namespace vorn {

class ProfilerLog {
public:
    enum File : int { LUA, ASSETBUNDLE, OTHER };

    ProfilerLog() = delete;

    // The line goes to the console, whichever file is named.
    static void Write(int fd, std::string_view text);
};

}  // namespace vorn
