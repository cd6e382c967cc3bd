#include "update/download_chain.h"

#include "base/text.h"
#include "update/content_folder.h"
#include "update/patcher_utils.h"
#include "web/transfer_thread.h"

namespace vorn {
namespace {

using Task = VornFileDownloader::Task;
using Outcome = DownloadChain::Event::Kind;

constexpr int kPipedFrom = 256 << 10;

std::string AddressAt(std::string host, const Task& task) {
    if (!host.ends_with('/')) host += '/';
    std::string address = host + PercentEncode(task.relativeUrl, "/");
    if (address.ends_with('/')) address.pop_back();
    return address;
}

std::string FinalError(const Task& task, const std::string& lastWebError) {
    std::string text = fmt::format("尝试下载{0} {1}次仍然失败:\nURL:{2}/{0}\nURL:{3}/{0}", task.relativeUrl,
                                   task.triedCount - 1, task.primaryHost, task.secondHost);
    if (!lastWebError.empty()) text += fmt::format("\n最后一次下载web的返回错误:{}", lastWebError);
    return text;
}

// Why the answer will not do; empty when it will.
std::string Objection(const HttpResponse& response, DownloadedBody& body, const Task& task) {
    if (response.outcome != HttpResponse::Outcome::Success) return response.error;
    const std::string received = body.FinishMd5();
    if (task.md5.empty() || EqualsIgnoringCase(received, task.md5)) return {};
    return fmt::format("expected the MD5 {}, received {}", task.md5, received);
}

bool IsInPlace(const Task& task) {
    try {
        return HashFileMatches(task.savePath, task.md5);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::shared_ptr<DownloadChain> DownloadChain::Start(std::vector<Item> items) {
    const auto chain = std::make_shared<DownloadChain>(std::move(items));
    chain->Begin(0);
    return chain;
}

std::vector<DownloadChain::Event> DownloadChain::TakeEvents() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_events, {});
}

void DownloadChain::Stop() {
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
    if (m_transfer != 0) TransferThread::Instance().Cancel(m_transfer);
}

void DownloadChain::Begin(std::size_t index) {
    for (m_index = index; m_index < m_items.size(); ++m_index) {
        const Item& item = m_items[m_index];
        if (item.skipInPlace && IsInPlace(item.task)) {
            if (!Report({Outcome::InPlace, m_index})) return;
            continue;
        }
        if (item.task.primaryHost.empty() && item.task.secondHost.empty()) {
            return Finish({Outcome::Failed, m_index, "所给task的URL均为空"});
        }
        m_query = item.task.useTimeStamp ? fmt::format("?timems={}", PatcherUtils::GetRealTimeMS()) : "";
        m_lastWebError.clear();
        return Attempt();
    }
}

void DownloadChain::Attempt() {
    Task& task = m_items[m_index].task;
    if (!task.IncreaseTriedCount()) {
        return Finish({Outcome::Failed, m_index, FinalError(task, m_lastWebError), nullptr, task.triedCount});
    }

    const std::string address =
        AddressAt(task.triedCount % 2 != 0 ? task.primaryHost : task.secondHost, task) + m_query;
    auto body = std::make_shared<DownloadedBody>(task.savePath, DigestFor(m_items[m_index]));
    HttpRequest request{.url = address, .receiver = [body](std::string_view piece) { body->Append(piece); }};
    const TransferThread::Id transfer = TransferThread::Instance().Start(
        std::move(request), [self = shared_from_this(), body, address](const HttpResponse& response) mutable {
            self->Attempted(address, response, std::exchange(body, nullptr));
        });

    const std::lock_guard lock(m_mutex);
    if (m_stopped) TransferThread::Instance().Cancel(transfer);
    m_transfer = std::max(m_transfer, transfer);
}

void DownloadChain::Attempted(const std::string& address, const HttpResponse& response,
                              std::shared_ptr<DownloadedBody> body) {
    if (IsStopped()) return;
    const Item& item = m_items[m_index];
    const bool answered = response.outcome == HttpResponse::Outcome::Success;
    m_lastWebError = answered ? "" : response.error;

    if (const std::string objection = Objection(response, *body, item.task); !objection.empty()) {
        body.reset();
        const std::string line =
            fmt::format("尝试从{0}下载失败.code:{2},error:{1}", address, objection, response.status);
        if (Report({Outcome::AttemptFailed, m_index, line})) Attempt();
        return;
    }
    if (!item.save) return Finish({Outcome::Done, m_index, "", std::move(body), item.task.triedCount});

    try {
        body->Save(item.task.md5);
    } catch (const std::exception& exception) {
        return Finish({Outcome::Failed, m_index,
                       fmt::format("文件写入失败:{} error:{}", item.task.savePath, exception.what()), nullptr,
                       item.task.triedCount});
    }
    body.reset();
    if (Report({Outcome::Done, m_index, "", nullptr, item.task.triedCount})) Begin(m_index + 1);
}

// A large body that is saved is hashed beside its transfer, on a thread of its own: MD5 costs about as much
// as receiving and writing the bytes, so on the transfer thread it would nearly double the time of each file.
// A small one comes in a piece or two, which would only wait for the other thread to wake.
std::shared_ptr<PipedDigest> DownloadChain::DigestFor(const Item& item) {
    if (!item.save || item.size < kPipedFrom) return nullptr;
    if (!m_digest) m_digest = std::make_shared<PipedDigest>();
    return m_digest;
}

bool DownloadChain::IsStopped() {
    const std::lock_guard lock(m_mutex);
    return m_stopped;
}

void DownloadChain::Finish(Event event) {
    Report(std::move(event));
}

bool DownloadChain::Report(Event event) {
    const std::lock_guard lock(m_mutex);
    if (m_stopped) return false;
    m_events.push_back(std::move(event));
    return true;
}

}  // namespace vorn
