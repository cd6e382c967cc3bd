// An MD5 digest made on a thread of its own, so that hashing a download overlaps its transfer. A bounded
// amount waits for it. It serves the bodies of a chain of downloads one after another.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "codec/digest.h"

namespace vorn {

class PipedDigest {
public:
    PipedDigest();
    PipedDigest(const PipedDigest&) = delete;
    ~PipedDigest();

    // Blocks while too much waits.
    void Add(std::string_view bytes);
    // The digest of what was added, in hexadecimal, once all of it is digested. The next Add starts a new
    // one.
    std::string Finish();

private:
    void Run();

    Md5Digest m_digest;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_pending;
    // Digested pieces, whose room the next ones reuse.
    std::vector<std::string> m_spent;
    std::size_t m_pendingBytes = 0;
    bool m_ending = false;
    std::thread m_thread;
};

}  // namespace vorn
