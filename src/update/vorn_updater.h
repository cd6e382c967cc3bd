// Downloads files into place, each with its hash file, for one update run.
#pragma once

#include <string>

#include "base/routine.h"

namespace vorn {

class VornUpdater {
public:
    VornUpdater(std::string primaryHost, std::string secondHost, int tryCount)
        : primaryHost(std::move(primaryHost)), secondHost(std::move(secondHost)), tryCount(tryCount) {}

    // Never throws: `hasError` tells the outcome. An empty MD5 asks for no check. The updater must outlive
    // it.
    Routine StartUpdate(std::string relativeUrl, std::string savePath, std::string md5, bool useTimeStamp);

    std::string primaryHost;
    std::string secondHost;
    int tryCount;
    // Stays set, since a failure ends the run.
    bool hasError = false;
    std::string errorString;

private:
    void Fail(std::string error);
};

}  // namespace vorn
