// The body of one download attempt. It is hashed and written beside its save path as it arrives, on the
// transfer thread, so that no frame waits for a large file. Dropped unsaved, it leaves no file behind.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "base/files.h"
#include "codec/digest.h"

namespace vorn {

class DownloadedBody {
public:
    // Without a save path the bytes stay in memory.
    explicit DownloadedBody(std::string savePath) : m_savePath(std::move(savePath)) {}

    // A write that fails is no fault of the transfer's, so it is Save that throws.
    void Append(std::string_view piece);

    // These are for when the transfer has ended. The digest is in hexadecimal, and is given once.
    std::string FinishMd5();
    const std::string& Bytes() const { return m_bytes; }
    // Puts the file in place, with a hash file that holds the hash.
    void Save(std::string_view hash);

private:
    // Digests a large body on a thread of its own, so that hashing overlaps the transfer. A bounded amount
    // waits for it.
    class DigestBehind {
    public:
        explicit DigestBehind(Md5Digest& digest);
        ~DigestBehind();

        void Add(std::string_view piece);
        // Waits until all that was added is digested.
        void Drain();

    private:
        void Run();

        Md5Digest& m_digest;
        std::mutex m_mutex;
        std::condition_variable m_changed;
        std::deque<std::string> m_pending;
        // Digested pieces, whose room the next ones reuse.
        std::vector<std::string> m_spent;
        std::size_t m_pendingBytes = 0;
        bool m_ending = false;
        std::thread m_thread;
    };

    FileReplacement& File();

    std::string m_savePath;
    Md5Digest m_digest;
    bool m_digestedOnePiece = false;
    std::unique_ptr<DigestBehind> m_digestBehind;
    std::string m_bytes;
    std::optional<FileReplacement> m_file;
    std::exception_ptr m_writeFailure;
};

}  // namespace vorn
