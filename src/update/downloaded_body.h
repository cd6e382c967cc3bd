// The body of one download attempt. It is hashed and written beside its save path as it arrives, a few of the
// transfer's pieces at a time, on the transfer thread, so that no frame waits for a large file. Dropped
// unsaved, it leaves no file behind.
#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "base/files.h"
#include "codec/digest.h"
#include "update/piped_digest.h"

namespace vorn {

class DownloadedBody {
public:
    // Without a save path the bytes stay in memory. A piped digest hashes on a thread of its own, whose lane
    // must serve no other body until this one is gone.
    explicit DownloadedBody(std::string savePath, std::shared_ptr<PipedDigest> digest = nullptr,
                            std::size_t lane = 0)
        : m_savePath(std::move(savePath)), m_pipedDigest(std::move(digest)), m_lane(lane) {}
    DownloadedBody(const DownloadedBody&) = delete;
    ~DownloadedBody();

    // A write that fails is no fault of the transfer's, so it is Save that throws.
    void Append(std::string_view piece);

    // These are for when the transfer has ended. The digest is in hexadecimal, and is given once.
    std::string FinishMd5();
    const std::string& Bytes() const { return m_bytes; }
    // The lane of the piped digest, if it has one.
    std::optional<std::size_t> PipedLane() const {
        return m_pipedDigest ? std::optional(m_lane) : std::nullopt;
    }
    // Puts the file in place, with a hash file that holds the hash.
    void Save(std::string_view hash);

private:
    // Writes and digests what has come since the last time.
    void Flush();
    FileReplacement& File();

    std::string m_savePath;
    Md5Digest m_digest;
    std::shared_ptr<PipedDigest> m_pipedDigest;
    std::size_t m_lane;
    bool m_digested = false;
    std::string m_bytes;
    // The pieces of a transfer are small; they are written and digested several at a time.
    std::string m_unwritten;
    std::optional<FileReplacement> m_file;
    std::exception_ptr m_writeFailure;
};

}  // namespace vorn
