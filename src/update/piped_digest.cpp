#include "update/piped_digest.h"

#include "base/text.h"

namespace vorn {
namespace {

// In all lanes together. A large file's transfer ends this far ahead of its digest, which is then finished
// beside the next file's transfer.
constexpr std::size_t kMostWaiting = 8 << 20;

}  // namespace

PipedDigest::PipedDigest() {
    for (Lane& lane : m_lanes) lane.thread = std::thread([this, &lane] { Run(lane); });
}

PipedDigest::~PipedDigest() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    for (Lane& lane : m_lanes) lane.thread.join();
}

std::string PipedDigest::Add(std::size_t lane, std::string bytes) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_pendingBytes < kMostWaiting; });
    std::string room;
    if (!m_spent.empty()) {
        room = std::move(m_spent.back());
        m_spent.pop_back();
    }
    m_lanes[lane].pendingBytes += bytes.size();
    m_pendingBytes += bytes.size();
    m_lanes[lane].pending.push_back(std::move(bytes));
    lock.unlock();
    m_changed.notify_all();
    room.clear();
    return room;
}

std::string PipedDigest::Finish(std::size_t lane) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_lanes[lane].pendingBytes == 0; });
    return ToHex(m_lanes[lane].digest.Finish());
}

void PipedDigest::Run(Lane& lane) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return !lane.pending.empty() || m_ending; });
        if (lane.pending.empty()) return;
        std::string piece = std::move(lane.pending.front());
        lane.pending.pop_front();
        lock.unlock();
        lane.digest.Add(piece);
        lock.lock();
        lane.pendingBytes -= piece.size();
        m_pendingBytes -= piece.size();
        m_spent.push_back(std::move(piece));
        m_changed.notify_all();
    }
}

}  // namespace vorn
