/*
 * Sets up a libcurl handle from a request and collects the answer. The constructor sets the
 * options; libcurl then calls OnData with pieces of the body, and Receive sends them to memory,
 * the receiver or a file. Finish comes once the transfer is over and turns libcurl's result, the
 * status and a failure kept by OnData into one response. libcurl holds pointers into this object,
 * so it must stay at its address while the handle is in use.
 */
#include "web/transfer.h"

#include <limits>

#include "base/error.h"
#include "base/settings.h"

namespace vorn {
namespace {

constexpr const char* kWebSchemes = "http,https";
constexpr long kMostRedirects = 32;
constexpr long kReadSize = 512 * 1024;
constexpr int kFirstErrorStatus = 400;
// Sizes are 32-bit integers to the callers.
constexpr curl_off_t kLargestBody = std::numeric_limits<int>::max();
// The body of an error only explains it, and an announced size is only a claim.
constexpr curl_off_t kLargestExplanation = 1 << 20;
constexpr curl_off_t kLargestReservation = 64 << 20;

// A line break would let the text write request lines of its own.
const char* OneLine(const std::string& text, const char* what) {
    // The length is given because the NUL would otherwise end the set. A NUL in the text would cut
    // it short for libcurl.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw Error("the request's {} holds a line break or a NUL", what);
    }
    return text.c_str();
}

}  // namespace

// m_handle is declared last, so it is destroyed first, before the headers and the form it points
// to.
Transfer::Transfer(HttpRequest request) : m_request(std::move(request)), m_handle(curl_easy_init()) {
    if (!m_handle) throw Error("cannot create a web request");
    Set(CURLOPT_URL, OneLine(m_request.url, "address"));
    Set(CURLOPT_ERRORBUFFER, m_curlError);
    Set(CURLOPT_WRITEFUNCTION, &OnData);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_BUFFERSIZE, kReadSize);
    SetConnectionRules();
    SetMethodAndBody();
    SetHeaders();
}

template <class T>
void Transfer::Set(CURLoption option, T value) {
    // curl_easy_setopt is variadic, so the value must have just the type the option expects: hence
    // 1L and not 1.
    const CURLcode result = curl_easy_setopt(Handle(), option, value);
    if (result != CURLE_OK) throw Error("cannot set up a web request: {}", curl_easy_strerror(result));
}

void Transfer::SetConnectionRules() {
    Set(CURLOPT_PROTOCOLS_STR, kWebSchemes);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a transfer waits for its name look-up.
    Set(CURLOPT_QUICK_EXIT, 1L);

    const long stallSeconds = Settings::Integer("web.stall_seconds");
    Set(CURLOPT_CONNECTTIMEOUT, stallSeconds);
    Set(CURLOPT_LOW_SPEED_TIME, stallSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeout.count()));
}

void Transfer::SetMethodAndBody() {
    if (!m_request.sections.empty()) {
        m_form.reset(curl_mime_init(Handle()));
        for (const FormSection& section : m_request.sections) {
            curl_mimepart* part = curl_mime_addpart(m_form.get());
            curl_mime_name(part, section.name.c_str());
            curl_mime_data(part, section.data.data(), section.data.size());
            if (!section.fileName.empty()) curl_mime_filename(part, section.fileName.c_str());
            if (!section.contentType.empty()) curl_mime_type(part, OneLine(section.contentType, "form"));
        }
        Set(CURLOPT_MIMEPOST, m_form.get());
    } else if (m_request.method == "POST" || !m_request.body.empty()) {
        // With the size given, the body may hold NULs and an empty POST sends 0 bytes. libcurl
        // does not copy the body, so m_request must keep it unchanged.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        Set(CURLOPT_POSTFIELDS, m_request.body.data());
    }

    // A custom method replaces only the verb: a PUT sends the body set up above under its own
    // name. HEAD needs NOBODY instead, or libcurl would wait for a body.
    if (m_request.method == "HEAD") {
        Set(CURLOPT_NOBODY, 1L);
    } else if (m_request.method != "POST") {
        Set(CURLOPT_CUSTOMREQUEST, OneLine(m_request.method, "method"));
    }
}

void Transfer::SetHeaders() {
    // Without this a large body waits for the server's leave.
    m_headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : m_request.headers) {
        // To libcurl, "Name:" means leaving out that header, even one it would add itself.
        const std::string line = value.empty() ? name + ":" : name + ": " + value;
        curl_slist_append(m_headers.get(), OneLine(line, "header"));
    }
    Set(CURLOPT_HTTPHEADER, m_headers.get());
}

std::size_t Transfer::OnData(char* data, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // An exception must not pass through libcurl's C code. Its text is kept for Finish, and the
    // error value aborts the transfer.
    try {
        self.Receive({data, count});
        return count;
    } catch (const std::exception& exception) {
        self.m_failure = exception.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

void Transfer::Receive(std::string_view bytes) {
    curl_off_t announced = 0;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    m_received += std::ssize(bytes);
    // The announced size is -1 when unknown, and then the count so far decides. When it is known
    // and too large, the first piece is already refused.
    const curl_off_t size = std::max(announced, m_received);
    if (size > kLargestBody) throw Error("the answer is larger than {} bytes", kLargestBody);

    if (Status() >= kFirstErrorStatus) {
        // Keeps the first 1 MiB: with 1,048,000 bytes held, 576 more are taken and the rest is
        // ignored.
        m_body += bytes.substr(0, kLargestExplanation - m_body.size());
    } else if (m_request.receiver) {
        m_request.receiver(bytes);
    } else if (!m_request.file.empty()) {
        File().Write(bytes);
    } else {
        if (m_body.empty()) m_body.reserve(std::min(size, kLargestReservation));
        m_body += bytes;
    }
}

FileReplacement& Transfer::File() {
    // Made on first use, so a request that fails before its body begins creates no folders.
    if (!m_file) {
        CreateFoldersFor(m_request.file);
        m_file.emplace(m_request.file);
    }
    return *m_file;
}

int Transfer::Status() const {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

HttpResponse Transfer::Finish(CURLcode result) {
    using enum HttpResponse::Outcome;
    const int status = Status();
    // Comes first because libcurl's own error would say only that writing failed.
    if (!m_failure.empty()) return {NetworkError, status, m_failure};
    if (result != CURLE_OK) {
        return {NetworkError, status, *m_curlError ? m_curlError : curl_easy_strerror(result)};
    }
    if (status >= kFirstErrorStatus) {
        return {HttpError, status, fmt::format("HTTP status {}", status), std::move(m_body)};
    }

    try {
        // An empty answer has not reached Receive, so File makes the file here and it is committed
        // empty.
        if (!m_request.file.empty()) File().Commit();
    } catch (const std::exception& exception) {
        return {NetworkError, status, exception.what()};
    }
    return {Success, status, "", std::move(m_body)};
}

}  // namespace vorn
