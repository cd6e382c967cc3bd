#include "update/vorn_file_downloader.h"

#include "base/text.h"
#include "codec/digest.h"
#include "update/patcher_utils.h"
#include "web/web_request.h"

namespace vorn {

Routine VornFileDownloader::DoDownLoad() {
    if (task.primaryHost.empty() && task.secondHost.empty()) {
        error += "所给task的URL均为空";
        co_return;
    }

    const std::string query = task.useTimeStamp ? fmt::format("?timems={}", GetRealTimeMS()) : "";
    while (task.IncreaseTriedCount()) {
        const std::string address =
            AddressAt(task.triedCount % 2 != 0 ? task.primaryHost : task.secondHost) + query;
        const auto body = std::make_shared<DownloadedBody>(task.savePath);
        webRequest = New<WebRequest>(
            HttpRequest{.url = address, .receiver = [body](std::string_view piece) { body->Append(piece); }});
        co_await webRequest->Send();

        const std::string objection = Objection(*body);
        if (objection.empty()) {
            result = body;
            co_return;
        }
        Log::Error("尝试从{0}下载失败.code:{2},error:{1}", address, objection, webRequest->ResponseCode());
    }
    error = FinalError();
}

std::string VornFileDownloader::AddressAt(std::string host) const {
    if (!host.ends_with('/')) host += '/';
    std::string address = host + PercentEncode(task.relativeUrl, "/");
    if (address.ends_with('/')) address.pop_back();
    return address;
}

std::string VornFileDownloader::Objection(DownloadedBody& body) const {
    if (!webRequest->Succeeded()) return webRequest->ErrorText();
    const std::string received = body.FinishMd5();
    if (task.md5.empty() || EqualsIgnoringCase(received, task.md5)) return {};
    return fmt::format("expected the MD5 {}, received {}", task.md5, received);
}

std::string VornFileDownloader::FinalError() const {
    std::string text = fmt::format("尝试下载{0} {1}次仍然失败:\nURL:{2}/{0}\nURL:{3}/{0}", task.relativeUrl,
                                   task.triedCount - 1, task.primaryHost, task.secondHost);
    if (webRequest && !webRequest->Succeeded()) {
        text += fmt::format("\n最后一次下载web的返回错误:{}", webRequest->ErrorText());
    }
    return text;
}

void VornFileDownloader::Clear() {
    result.reset();
    if (const Ref<WebRequest> request = std::exchange(webRequest, nullptr)) request->Dispose();
}

bool VornFileDownloader::CheckMD5(std::string_view bytes, std::string_view expected) {
    return EqualsIgnoringCase(ToHex(Md5(bytes)), expected);
}

std::int64_t VornFileDownloader::GetRealTimeMS() {
    return PatcherUtils::GetRealTimeMS();
}

}  // namespace vorn
