#include "update/piped_digest.h"

#include "base/text.h"

namespace vorn {
namespace {

constexpr std::size_t kMostWaiting = 1 << 20;

}  // namespace

PipedDigest::PipedDigest() : m_thread([this] { Run(); }) {}

PipedDigest::~PipedDigest() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void PipedDigest::Add(std::string_view bytes) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_pendingBytes < kMostWaiting; });
    std::string piece;
    if (!m_spent.empty()) {
        piece = std::move(m_spent.back());
        m_spent.pop_back();
    }
    piece.assign(bytes);
    m_pending.push_back(std::move(piece));
    m_pendingBytes += bytes.size();
    lock.unlock();
    m_changed.notify_all();
}

std::string PipedDigest::Finish() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_pendingBytes == 0; });
    return ToHex(m_digest.Finish());
}

void PipedDigest::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return !m_pending.empty() || m_ending; });
        if (m_pending.empty()) return;
        std::string piece = std::move(m_pending.front());
        m_pending.pop_front();
        lock.unlock();
        m_digest.Add(piece);
        lock.lock();
        m_pendingBytes -= piece.size();
        m_spent.push_back(std::move(piece));
        m_changed.notify_all();
    }
}

}  // namespace vorn
