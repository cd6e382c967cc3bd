#include "update/downloaded_body.h"

#include "base/text.h"
#include "update/content_folder.h"

namespace vorn {

namespace {

constexpr std::size_t kMostWaitingToBeDigested = 1 << 20;

}  // namespace

DownloadedBody::DigestBehind::DigestBehind(Md5Digest& digest)
    : m_digest(digest), m_thread([this] { Run(); }) {}

DownloadedBody::DigestBehind::~DigestBehind() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void DownloadedBody::DigestBehind::Add(std::string_view piece) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_pendingBytes < kMostWaitingToBeDigested; });
    std::string copy;
    if (!m_spent.empty()) {
        copy = std::move(m_spent.back());
        m_spent.pop_back();
    }
    copy.assign(piece);
    m_pending.push_back(std::move(copy));
    m_pendingBytes += piece.size();
    lock.unlock();
    m_changed.notify_all();
}

void DownloadedBody::DigestBehind::Drain() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_pendingBytes == 0; });
}

void DownloadedBody::DigestBehind::Run() {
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

void DownloadedBody::Append(std::string_view piece) {
    // A small body comes in one piece, which is not worth a thread.
    if (!std::exchange(m_digestedOnePiece, true)) {
        m_digest.Add(piece);
    } else {
        if (!m_digestBehind) m_digestBehind = std::make_unique<DigestBehind>(m_digest);
        m_digestBehind->Add(piece);
    }
    if (m_savePath.empty()) {
        m_bytes += piece;
        return;
    }
    try {
        if (!m_writeFailure) File().Write(piece);
    } catch (const std::exception&) {
        m_writeFailure = std::current_exception();
    }
}

std::string DownloadedBody::FinishMd5() {
    if (m_digestBehind) m_digestBehind->Drain();
    return ToHex(m_digest.Finish());
}

void DownloadedBody::Save(std::string_view hash) {
    if (m_writeFailure) std::rethrow_exception(m_writeFailure);
    CommitWithHashFile(File(), m_savePath, hash);
}

FileReplacement& DownloadedBody::File() {
    if (!m_file) {
        CreateFoldersFor(m_savePath);
        m_file.emplace(m_savePath);
    }
    return *m_file;
}

}  // namespace vorn
