/*
 * Runs HTTP transfers through libcurl's multi interface on one thread. `Start` and `Cancel` only
 * queue a job under the mutex and wake the loop, which takes the queue over, lets libcurl move
 * data and hands finished transfers to their callbacks. The running jobs belong to that loop until
 * the destructor has joined it.
 */
#include "web/transfer_thread.h"

#include "base/immortal.h"
#include "scene/frame_loop.h"
#include "web/transfer.h"

namespace vorn {
namespace {

constexpr int kLongestSleepMs = 1000;

struct ThreadSlot {
    ThreadSlot() {
        // libcurl's global setup has to precede the first multi handle, so it is done before the
        // optional can be filled.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        FrameLoop::At(Slot::EndTransfers) += [this] { thread.reset(); };
    }

    std::optional<TransferThread> thread;
};

}  // namespace

TransferThread& TransferThread::Instance() {
    std::optional<TransferThread>& thread = Global<ThreadSlot>().thread;
    return thread ? *thread : thread.emplace();
}

TransferThread::TransferThread()
    : m_multi(curl_multi_init()), m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

TransferThread::~TransferThread() {
    // A stop request alone does not end the poll, which may sleep for a second, hence the wakeup.
    // `m_running` may be touched here only after the join, and its handles must leave the multi
    // handle before that is cleaned up. The callbacks of dropped jobs are not called.
    m_thread.request_stop();
    curl_multi_wakeup(m_multi);
    m_thread.join();
    while (!m_running.empty()) Remove(m_running.begin());
    curl_multi_cleanup(m_multi);
}

TransferThread::Id TransferThread::Start(HttpRequest request, Finished finished) {
    const Id id = ++m_lastId;
    std::unique_ptr<Transfer> transfer;
    try {
        transfer = std::make_unique<Transfer>(std::move(request));
    } catch (const std::exception& exception) {
        // Runs on the caller's thread, before the caller has the id.
        finished({HttpResponse::Outcome::NetworkError, 0, exception.what()});
        return id;
    }
    Order({id, std::move(transfer), std::move(finished)});
    return id;
}

void TransferThread::Cancel(Id id) {
    Order({id});
}

void TransferThread::Order(Job job) {
    const std::lock_guard lock(m_ordersMutex);
    m_orders.push_back(std::move(job));
    curl_multi_wakeup(m_multi);
}

void TransferThread::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        TakeOrders();
        int unfinished = 0;
        curl_multi_perform(m_multi, &unfinished);
        ReportFinished();
        // A wakeup sent while nobody polls makes the next poll return at once, so an order queued
        // since `TakeOrders` does not wait out the sleep.
        curl_multi_poll(m_multi, nullptr, 0, kLongestSleepMs, nullptr);
    }
}

void TransferThread::TakeOrders() {
    std::unique_lock lock(m_ordersMutex);
    std::vector<Job> orders = std::exchange(m_orders, {});
    lock.unlock();

    // Queue order matters: a cancel taken together with its start finds the job already running. A
    // cancel for a finished id finds nothing and is ignored.
    for (Job& order : orders) {
        if (order.transfer) {
            curl_multi_add_handle(m_multi, order.transfer->Handle());
            m_running.emplace(order.id, std::move(order));
        } else if (const auto job = m_running.find(order.id); job != m_running.end()) {
            Remove(job);
        }
    }
}

void TransferThread::ReportFinished() {
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &waiting)) {
        // Read before `Remove`, because taking the handle out of the multi handle invalidates the
        // message.
        const CURLcode result = message->data.result;
        Job job = Remove(std::ranges::find_if(m_running, [&](const auto& entry) {
            return entry.second.transfer->Handle() == message->easy_handle;
        }));
        HttpResponse response = job.transfer->Finish(result);
        // A partly written file is gone before anyone hears of the failure.
        job.transfer.reset();
        job.finished(std::move(response));
    }
}

TransferThread::Job TransferThread::Remove(Jobs::iterator job) {
    curl_multi_remove_handle(m_multi, job->second.transfer->Handle());
    return std::move(m_running.extract(job).mapped());
}

}  // namespace vorn
