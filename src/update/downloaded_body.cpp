#include "update/downloaded_body.h"

#include "base/text.h"
#include "update/content_folder.h"

namespace vorn {

DownloadedBody::~DownloadedBody() {
    // What an unfinished body added is no part of the next one's digest.
    if (m_pipedDigest && !m_digested) m_pipedDigest->Finish();
}

void DownloadedBody::Append(std::string_view piece) {
    if (m_pipedDigest) {
        m_pipedDigest->Add(piece);
    } else {
        m_digest.Add(piece);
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
    m_digested = true;
    return m_pipedDigest ? m_pipedDigest->Finish() : ToHex(m_digest.Finish());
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
