/*
 * Gathers a body piece by piece, in memory when there is no save path, else in a buffer that Flush
 * writes to a replacement file and digests. FinishMd5 is called before Save, since its result
 * decides whether the file may take its place.
 */
#include "update/downloaded_body.h"

#include "base/text.h"
#include "update/content_folder.h"

namespace vorn {
namespace {

constexpr std::size_t kWrittenAtOnce = 64 << 10;

}  // namespace

DownloadedBody::~DownloadedBody() {
    // What an unfinished body added is no part of the next one's digest.
    if (m_pipedDigest && !m_digested) m_pipedDigest->Finish(m_lane);
}

void DownloadedBody::Append(std::string_view piece) {
    if (m_savePath.empty()) {
        m_digest.Add(piece);
        m_bytes += piece;
        return;
    }
    m_unwritten += piece;
    if (m_unwritten.size() >= kWrittenAtOnce) Flush();
}

std::string DownloadedBody::FinishMd5() {
    Flush();
    m_digested = true;
    return m_pipedDigest ? m_pipedDigest->Finish(m_lane) : ToHex(m_digest.Finish());
}

void DownloadedBody::Save(std::string_view hash) {
    Flush();
    if (m_writeFailure) std::rethrow_exception(m_writeFailure);
    CommitWithHashFile(File(), m_savePath, hash);
}

void DownloadedBody::Flush() {
    if (m_unwritten.empty()) return;
    try {
        // After one failed write no more are tried, but the digest still takes the bytes, so
        // FinishMd5 stays correct and Save reports the first failure.
        if (!m_writeFailure) File().Write(m_unwritten);
    } catch (const std::exception&) {
        m_writeFailure = std::current_exception();
    }
    if (m_pipedDigest) {
        // The write has to come first, because the buffer is moved away here and the returned
        // string takes the next pieces.
        m_unwritten = m_pipedDigest->Add(m_lane, std::move(m_unwritten));
    } else {
        m_digest.Add(m_unwritten);
        m_unwritten.clear();
    }
}

FileReplacement& DownloadedBody::File() {
    // Created by the first write, or by Save when the body was empty.
    if (!m_file) {
        CreateFoldersFor(m_savePath);
        m_file.emplace(m_savePath);
    }
    return *m_file;
}

}  // namespace vorn
