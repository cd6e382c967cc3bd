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

// Why the body will not do; empty when it will.
std::string Objection(DownloadedBody& body, const Task& task) {
    const std::string received = body.FinishMd5();
    if (task.md5.empty() || EqualsIgnoringCase(received, task.md5)) return {};
    return fmt::format("expected the MD5 {}, received {}", task.md5, received);
}

std::string AttemptLine(const std::string& address, const std::string& error, int status) {
    return fmt::format("尝试从{0}下载失败.code:{2},error:{1}", address, error, status);
}

// A server that sends without end, or far more than it should, is cut off.
std::function<void(std::string_view)> Receiver(const std::shared_ptr<DownloadedBody>& body,
                                               std::int64_t most) {
    return [body, most, received = std::int64_t{0}](std::string_view piece) mutable {
        received += static_cast<std::int64_t>(piece.size());
        if (most > 0 && received > most)
            throw Error("the body is longer than the {} bytes that it may be", most);
        body->Append(piece);
    };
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
    // False when the chain has gone back to the last file, or has ended.
    const auto settled = [this] {
        const Settled settled = Settle();
        if (settled == Settled::Again) Attempt();
        return settled == Settled::Put;
    };
    for (m_index = index; m_index < m_items.size(); ++m_index) {
        const Item& item = m_items[m_index];
        // A hash file that the last file shares is looked at once that file is in place.
        if (m_unsettled && item.skipInPlace &&
            HashFileOf(item.task.savePath) == HashFileOf(m_items[m_unsettled->index].task.savePath) &&
            !settled()) {
            return;
        }
        const bool inPlace = item.skipInPlace && IsInPlace(item.task);
        const bool addressed = !item.task.primaryHost.empty() || !item.task.secondHost.empty();
        if (!inPlace && addressed) {
            m_query = item.task.useTimeStamp ? fmt::format("?timems={}", PatcherUtils::GetRealTimeMS()) : "";
            m_lastWebError.clear();
            return Attempt();
        }
        // What is heard of this file follows what is heard of the last one.
        if (m_unsettled && !settled()) return;
        if (!inPlace) return Finish({Outcome::Failed, m_index, "所给task的URL均为空"});
        if (!Report({Outcome::InPlace, m_index})) return;
    }
    if (m_unsettled) settled();
}

void DownloadChain::Attempt() {
    Task& task = m_items[m_index].task;
    if (!task.IncreaseTriedCount()) {
        return Finish({Outcome::Failed, m_index, FinalError(task, m_lastWebError), nullptr, task.triedCount});
    }

    const std::string address =
        AddressAt(task.triedCount % 2 != 0 ? task.primaryHost : task.secondHost, task) + m_query;
    auto body = BodyFor(m_items[m_index]);
    HttpRequest request{.url = address, .receiver = Receiver(body, m_items[m_index].mostBytes)};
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
    if (m_unsettled) {
        // The last file comes first. Should it need another attempt, this one counts for nothing, and this
        // file begins again once that one is in place.
        Task& task = m_items[m_index].task;
        const Settled settled = Settle();
        if (settled != Settled::Put) {
            --task.triedCount;
            body.reset();
            if (settled == Settled::Again) Attempt();
            return;
        }
    }

    const Item& item = m_items[m_index];
    if (response.outcome != HttpResponse::Outcome::Success) {
        m_lastWebError = response.error;
        body.reset();
        return Retry(address, response.error, response.status);
    }
    m_lastWebError.clear();
    // Its digest is finished beside the next download, and checked when that one ends.
    if (body->PipedLane() && m_index + 1 < m_items.size()) {
        m_unsettled = Unsettled{m_index, address, m_query, response.status, std::move(body)};
        return Begin(m_index + 1);
    }
    if (const std::string objection = Objection(*body, item.task); !objection.empty()) {
        body.reset();
        return Retry(address, objection, response.status);
    }
    if (!item.save) return Finish({Outcome::Done, m_index, "", std::move(body), item.task.triedCount});
    if (Put(std::move(body))) Begin(m_index + 1);
}

void DownloadChain::Retry(const std::string& address, const std::string& error, int status) {
    if (Report({Outcome::AttemptFailed, m_index, AttemptLine(address, error, status)})) Attempt();
}

DownloadChain::Settled DownloadChain::Settle() {
    Unsettled last = std::move(*m_unsettled);
    m_unsettled.reset();
    const std::size_t index = std::exchange(m_index, last.index);
    std::string query = std::exchange(m_query, std::move(last.query));
    if (const std::string objection = Objection(*last.body, m_items[m_index].task); !objection.empty()) {
        last.body.reset();
        m_lastWebError.clear();
        const bool reported =
            Report({Outcome::AttemptFailed, m_index, AttemptLine(last.address, objection, last.status)});
        return reported ? Settled::Again : Settled::Over;
    }
    if (!Put(std::move(last.body))) return Settled::Over;
    m_index = index;
    m_query = std::move(query);
    return Settled::Put;
}

bool DownloadChain::Put(std::shared_ptr<DownloadedBody> body) {
    const Task& task = m_items[m_index].task;
    try {
        body->Save(task.md5);
    } catch (const std::exception& exception) {
        Finish({Outcome::Failed, m_index,
                fmt::format("文件写入失败:{} error:{}", task.savePath, exception.what()), nullptr,
                task.triedCount});
        return false;
    }
    body.reset();
    return Report({Outcome::Done, m_index, "", nullptr, task.triedCount});
}

// A large body that is saved is hashed beside its transfer, on a thread of its own: MD5 costs about as much
// as receiving and writing the bytes, so on the transfer thread it would nearly double the time of each file.
// A small one comes in a piece or two, which would only wait for the other thread to wake. One lane may still
// finish the last file's digest while the other takes the next file.
std::shared_ptr<DownloadedBody> DownloadChain::BodyFor(const Item& item) {
    if (!item.save || item.size < kPipedFrom) return std::make_shared<DownloadedBody>(item.task.savePath);
    if (!m_digest) m_digest = std::make_shared<PipedDigest>();
    const std::size_t lane = m_unsettled && m_unsettled->body->PipedLane() == 0 ? 1 : 0;
    return std::make_shared<DownloadedBody>(item.task.savePath, m_digest, lane);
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
