// Downloads files into place, each with its hash file, for one update run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/routine.h"
#include "update/vorn_updater_refector.h"

namespace vorn {

class VornUpdater {
public:
    VornUpdater(std::string primaryHost, std::string secondHost, int tryCount)
        : primaryHost(std::move(primaryHost)), secondHost(std::move(secondHost)), tryCount(tryCount) {}

    // Never throws: `hasError` tells the outcome. An empty MD5 asks for no check, and a body longer than
    // `mostBytes` (unless that is zero) fails its attempt. The updater must outlive it.
    Routine StartUpdate(std::string relativeUrl, std::string savePath, std::string md5, bool useTimeStamp,
                        std::int64_t mostBytes = 0);
    // Downloads the files one after another, as StartUpdate each, but skips those whose own hash file holds
    // their hash, and begins each as soon as the last is written. The main thread hears of every file in
    // order, as it begins and as it is done, also of several within one frame; after a failure no other
    // begins. A body far longer than the size that the list gives fails its attempt.
    Routine StartUpdates(std::vector<NeededFile> files, std::function<void(std::size_t index)> begun,
                         std::function<void(std::size_t index)> done);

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
