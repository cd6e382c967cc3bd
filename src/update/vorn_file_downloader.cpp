#include "update/vorn_file_downloader.h"

#include "base/text.h"
#include "codec/digest.h"
#include "update/download_chain.h"
#include "update/patcher_utils.h"

namespace vorn {

Routine VornFileDownloader::DoDownLoad() {
    Clear();
    m_attempts = DownloadChain::Start({{.task = task, .save = false, .mostBytes = mostBytes}});
    std::optional<DownloadChain::Event> end;
    co_await WaitUntil([this, &end] {
        for (DownloadChain::Event& event : m_attempts->TakeEvents()) {
            if (event.kind == DownloadChain::Event::Kind::AttemptFailed) {
                Log::Error(event.text);
            } else {
                end = std::move(event);
            }
        }
        return end.has_value();
    });

    task.triedCount = end->triedCount;
    if (end->kind == DownloadChain::Event::Kind::Failed) {
        error += end->text;
    } else {
        result = std::move(end->body);
    }
}

void VornFileDownloader::Clear() {
    result.reset();
    if (const std::shared_ptr<DownloadChain> attempts = std::exchange(m_attempts, nullptr)) attempts->Stop();
}

bool VornFileDownloader::CheckMD5(std::string_view bytes, std::string_view expected) {
    return EqualsIgnoringCase(ToHex(Md5(bytes)), expected);
}

std::int64_t VornFileDownloader::GetRealTimeMS() {
    return PatcherUtils::GetRealTimeMS();
}

}  // namespace vorn
