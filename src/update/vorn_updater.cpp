#include "update/vorn_updater.h"

#include "update/vorn_file_downloader.h"

namespace vorn {

Routine VornUpdater::StartUpdate(std::string relativeUrl, std::string savePath, std::string md5,
                                 bool useTimeStamp) {
    VornFileDownloader downloader(
        {primaryHost, secondHost, relativeUrl, md5, useTimeStamp, tryCount, savePath});
    co_await downloader.DoDownLoad();
    if (!downloader.result) co_return Fail(downloader.error);

    try {
        downloader.result->Save(md5);
    } catch (const std::exception& exception) {
        Fail(fmt::format("文件写入失败:{} error:{}", savePath, exception.what()));
    }
}

void VornUpdater::Fail(std::string error) {
    hasError = true;
    errorString = std::move(error);
    Log::Error(errorString);
}

}  // namespace vorn
