// Downloads one file, in attempts that alternate between two hosts, and checks it against its MD5.
#pragma once

#include <memory>
#include <string>

#include "base/routine.h"
#include "update/downloaded_body.h"

namespace vorn {

class DownloadChain;

class VornFileDownloader {
public:
    struct Task {
        // False once the attempts are used up.
        bool IncreaseTriedCount() { return ++triedCount <= tryCount; }

        std::string primaryHost;
        std::string secondHost;
        std::string relativeUrl;
        // Empty for no check.
        std::string md5;
        bool useTimeStamp = true;
        int tryCount = 3;
        // Where the file is meant to go; empty keeps it in memory.
        std::string savePath;
        int triedCount = 0;
    };

    explicit VornFileDownloader(Task task) : task(std::move(task)) {}
    VornFileDownloader(const VornFileDownloader&) = delete;
    ~VornFileDownloader() { Clear(); }

    // Ends with either `result` or `error`. The downloader must outlive it.
    Routine DoDownLoad();
    // Drops the result, and aborts a request that is under way.
    void Clear();

    static bool CheckMD5(std::string_view bytes, std::string_view expected);
    static std::int64_t GetRealTimeMS();
    static bool IsTaskDone(int /*task*/) { return false; }

    Task task;
    // A body that grows past this fails its attempt; zero is no bound.
    std::int64_t mostBytes = 0;
    std::string error;
    std::shared_ptr<DownloadedBody> result;

private:
    // The attempts, which run on the transfer thread.
    std::shared_ptr<DownloadChain> m_attempts;
};

}  // namespace vorn
