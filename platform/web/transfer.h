// One HTTP exchange, set up as a libcurl handle. It is made on the main thread and then belongs to the
// transfer thread.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>

#include "base/files.h"
#include "web/http.h"

namespace vorn {

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    void operator()(curl_mime* form) const { curl_mime_free(form); }
};

class Transfer {
public:
    // Throws when the request cannot be sent as it stands.
    explicit Transfer(HttpRequest request);
    Transfer(const Transfer&) = delete;

    CURL* Handle() const { return m_handle.get(); }
    HttpResponse Finish(CURLcode result);

private:
    template <class T>
    void Set(CURLoption option, T value);
    void SetConnectionRules();
    void SetMethodAndBody();
    void SetHeaders();

    static std::size_t OnData(char* data, std::size_t, std::size_t count, void* transfer);
    void Receive(std::string_view bytes);
    FileReplacement& File();
    int Status() const;

    HttpRequest m_request;
    curl_off_t m_received = 0;
    std::string m_body;
    std::optional<FileReplacement> m_file;
    std::string m_failure;
    char m_curlError[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, CurlDeleter> m_headers;
    std::unique_ptr<curl_mime, CurlDeleter> m_form;
    std::unique_ptr<CURL, CurlDeleter> m_handle;
};

}  // namespace vorn
