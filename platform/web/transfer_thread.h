// The thread that carries out every HTTP transfer, so that the frame rate throttles none and connections are
// reused. It starts with the first request, and at quit drops whatever is unfinished. The main thread starts
// it; after that a transfer may also be started or cancelled from its own `Finished`, to follow another one
// at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "web/http.h"

namespace vorn {

class Transfer;

class TransferThread {
public:
    using Id = std::uint64_t;
    // Called once, unless the transfer is cancelled first: on the transfer thread, or at once for a request
    // that cannot be sent.
    using Finished = std::function<void(HttpResponse)>;

    static TransferThread& Instance();

    TransferThread();
    ~TransferThread();

    Id Start(HttpRequest request, Finished finished);
    void Cancel(Id id);

private:
    struct Job {
        Id id;
        // None in the order that cancels the job.
        std::unique_ptr<Transfer> transfer;
        Finished finished;
    };
    using Jobs = std::unordered_map<Id, Job>;

    void Order(Job job);
    void Run(const std::stop_token& stop);
    void TakeOrders();
    void ReportFinished();
    Job Remove(Jobs::iterator job);

    void* m_multi;  // libcurl's handle, which holds the open connections
    std::atomic<Id> m_lastId = 0;
    std::mutex m_ordersMutex;
    std::vector<Job> m_orders;
    Jobs m_running;  // the transfer thread's alone
    std::jthread m_thread;
};

}  // namespace vorn
