// The installed application's package, which on Android holds the shipped files. It is opened once, for all
// who read from it.
#pragma once

#include <string>

namespace vorn {

class ZipArchive;

class ApplicationPackage {
public:
    ApplicationPackage() = delete;

    // Null on other platforms, and after a failure: that is logged, its text goes to `error`, which is
    // otherwise emptied, and the next call tries again.
    static const ZipArchive* Open(std::string* error);
};

}  // namespace vorn
