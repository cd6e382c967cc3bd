// Downloads files one after another on the transfer thread: each attempt, check and write follows the last at
// once, over the connection that the last one left open, so that no file waits for a frame. A large file's
// digest is finished beside the next file's download, and the file is checked and put in place when that one
// ends; should the check fail, the next download is dropped and begins again after the file's next attempt.
// The main thread hears, in order, what became of each file; stopping the chain ends the download under way
// and drops any file that was not yet put in place.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "update/downloaded_body.h"
#include "update/vorn_file_downloader.h"
#include "web/http.h"

namespace vorn {

class DownloadChain : public std::enable_shared_from_this<DownloadChain> {
public:
    struct Item {
        VornFileDownloader::Task task;
        // Writes the file into place with its hash file, after which the next one begins; else its body is
        // handed over.
        bool save = true;
        // Skips the download when the file's hash file is its own and holds its hash.
        bool skipInPlace = false;
        // As the list gives it; zero when it is not known.
        int size = 0;
        // A body that grows past this fails its attempt; zero is no bound.
        std::int64_t mostBytes = 0;
    };

    struct Event {
        enum class Kind {
            // An attempt that will be followed by another, or by the failure.
            AttemptFailed,
            Done,
            InPlace,
            Failed
        };

        Kind kind;
        std::size_t index;
        // For a failed attempt the line to log, for a failure its text.
        std::string text;
        // The body of a download that is not saved.
        std::shared_ptr<DownloadedBody> body;
        int triedCount = 0;
    };

    explicit DownloadChain(std::vector<Item> items) : m_items(std::move(items)) {}
    DownloadChain(const DownloadChain&) = delete;

    static std::shared_ptr<DownloadChain> Start(std::vector<Item> items);

    // What happened since the last call, in order. The chain is over after a failure or the last file.
    std::vector<Event> TakeEvents();
    // No event comes after this, and no download begins.
    void Stop();

private:
    // A download that has ended, whose digest is still being finished.
    struct Unsettled {
        std::size_t index;
        std::string address;
        std::string query;
        int status;
        std::shared_ptr<DownloadedBody> body;
    };

    enum class Settled {
        // The file is in place, and the chain goes on where it stood.
        Put,
        // The chain stands at the file again, whose next attempt is to begin.
        Again,
        Over
    };

    void Begin(std::size_t index);
    void Attempt();
    void Attempted(const std::string& address, const HttpResponse& response,
                   std::shared_ptr<DownloadedBody> body);
    void Retry(const std::string& address, const std::string& error, int status);
    // Checks the download that was left unsettled and puts it in place.
    Settled Settle();
    // False when the chain is over.
    bool Put(std::shared_ptr<DownloadedBody> body);
    std::shared_ptr<DownloadedBody> BodyFor(const Item& item);
    bool IsStopped();
    void Finish(Event event);
    // False once the chain has been stopped.
    bool Report(Event event);

    std::vector<Item> m_items;
    // The transfer thread's alone, once started.
    std::size_t m_index = 0;
    std::string m_query;
    std::string m_lastWebError;
    std::optional<Unsettled> m_unsettled;
    std::shared_ptr<PipedDigest> m_digest;

    std::mutex m_mutex;
    std::vector<Event> m_events;
    bool m_stopped = false;
    std::uint64_t m_transfer = 0;
};

}  // namespace vorn
