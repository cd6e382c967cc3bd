// MD5 digests made on threads of their own, so that hashing a download overlaps its transfer, and finishing
// the digest of one download overlaps the next. A bounded amount, in all lanes together, waits for them. Each
// lane serves the bodies of a chain of downloads one after another.
#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "codec/digest.h"

namespace vorn {

class PipedDigest {
public:
    static constexpr std::size_t kLanes = 2;

    PipedDigest();
    PipedDigest(const PipedDigest&) = delete;
    ~PipedDigest();

    // Blocks while too much waits. Gives back an empty piece whose room the caller may fill.
    std::string Add(std::size_t lane, std::string bytes);
    // The digest of what was added to the lane, in hexadecimal, once all of it is digested. The lane's next
    // Add starts a new one.
    std::string Finish(std::size_t lane);

private:
    struct Lane {
        Md5Digest digest;
        std::deque<std::string> pending;
        std::size_t pendingBytes = 0;
        std::thread thread;
    };

    void Run(Lane& lane);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::array<Lane, kLanes> m_lanes;
    std::size_t m_pendingBytes = 0;
    // Digested pieces, whose room the next ones reuse.
    std::vector<std::string> m_spent;
    bool m_ending = false;
};

}  // namespace vorn
