#include "update/vorn_updater.h"

#include "update/download_chain.h"
#include "update/vorn_file_downloader.h"

namespace vorn {
namespace {

// The list's size is only for the progress, and may be a little off; a body far past it is refused.
std::int64_t MostBytesOf(int listedSize) {
    return 2 * std::int64_t{listedSize} + (1 << 20);
}

}  // namespace

Routine VornUpdater::StartUpdate(std::string relativeUrl, std::string savePath, std::string md5,
                                 bool useTimeStamp, std::int64_t mostBytes) {
    VornFileDownloader downloader(
        {primaryHost, secondHost, relativeUrl, md5, useTimeStamp, tryCount, savePath});
    downloader.mostBytes = mostBytes;
    co_await downloader.DoDownLoad();
    if (!downloader.result) co_return Fail(downloader.error);

    try {
        downloader.result->Save(md5);
    } catch (const std::exception& exception) {
        Fail(fmt::format("文件写入失败:{} error:{}", savePath, exception.what()));
    }
}

Routine VornUpdater::StartUpdates(std::vector<NeededFile> files, std::function<void(std::size_t)> begun,
                                  std::function<void(std::size_t)> done) {
    if (files.empty()) co_return;
    std::vector<DownloadChain::Item> items;
    for (const NeededFile& file : files) {
        items.push_back(
            {{primaryHost, secondHost, file.relativeName, file.hash, false, tryCount, file.savePath},
             true,
             file.ownHashFile,
             file.size,
             MostBytesOf(file.size)});
    }
    const std::shared_ptr<DownloadChain> chain = DownloadChain::Start(std::move(items));
    const auto stop = std::unique_ptr<DownloadChain, void (*)(DownloadChain*)>(
        chain.get(), [](DownloadChain* unfinished) { unfinished->Stop(); });

    begun(0);
    std::vector<DownloadChain::Event> events;
    for (std::size_t next = 0; next < files.size();) {
        co_await WaitUntil([&] { return !(events = chain->TakeEvents()).empty(); });
        for (const DownloadChain::Event& event : events) {
            if (event.kind == DownloadChain::Event::Kind::AttemptFailed) {
                Log::Error(event.text);
            } else if (event.kind == DownloadChain::Event::Kind::Failed) {
                co_return Fail(event.text);
            } else {
                done(next);
                if (++next < files.size()) begun(next);
            }
        }
    }
}

void VornUpdater::Fail(std::string error) {
    hasError = true;
    errorString = std::move(error);
    Log::Error(errorString);
}

}  // namespace vorn
