// The body of one download attempt. It is hashed and written beside its save path as it arrives, on the
// transfer thread, so that no frame waits for a large file. Dropped unsaved, it leaves no file behind.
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
    // Without a save path the bytes stay in memory. A piped digest hashes on a thread of its own, and must
    // serve no other body until this one is gone.
    explicit DownloadedBody(std::string savePath, std::shared_ptr<PipedDigest> digest = nullptr)
        : m_savePath(std::move(savePath)), m_pipedDigest(std::move(digest)) {}
    DownloadedBody(const DownloadedBody&) = delete;
    ~DownloadedBody();

    // A write that fails is no fault of the transfer's, so it is Save that throws.
    void Append(std::string_view piece);

    // These are for when the transfer has ended. The digest is in hexadecimal, and is given once.
    std::string FinishMd5();
    const std::string& Bytes() const { return m_bytes; }
    // Puts the file in place, with a hash file that holds the hash.
    void Save(std::string_view hash);

private:
    FileReplacement& File();

    std::string m_savePath;
    Md5Digest m_digest;
    std::shared_ptr<PipedDigest> m_pipedDigest;
    bool m_digested = false;
    std::string m_bytes;
    std::optional<FileReplacement> m_file;
    std::exception_ptr m_writeFailure;
};

}  // namespace vorn
