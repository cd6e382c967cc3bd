// An HTTP request that runs while the frames go on:
//
//   const Ref<WebRequest> request = WebRequest::Get(url);
//   co_await request->Send();
//   if (request->Succeeded()) Use(request->Body());
//
// Once sent it runs to its end, whether or not anyone holds it, unless it is aborted or the application
// quits.
#pragma once

#include "base/operation.h"
#include "web/http.h"

namespace vorn {

class WebRequest final : public Operation {
public:
    explicit WebRequest(HttpRequest request) : m_request(std::move(request)) {}

    static Ref<WebRequest> Get(std::string url);
    static Ref<WebRequest> GetToFile(std::string url, std::string file);
    static Ref<WebRequest> Post(std::string url, std::string body, std::string contentType);

    // These four throw once it has been sent.
    void SetRequestHeader(std::string name, std::string value);
    void SetMethod(std::string method);
    void SetTimeout(int seconds);
    Ref<WebRequest> Send();

    // Ends it now, as a network error, unless it is done.
    void Abort();
    // Aborts it without calling `completed`, and drops the body.
    void Dispose();

    const std::string& Url() const { return m_request.url; }
    const std::string& Method() const { return m_request.method; }
    int Timeout() const;

    bool Succeeded() const { return IsDone() && m_response.outcome == HttpResponse::Outcome::Success; }
    bool IsNetworkError() const { return m_response.outcome == HttpResponse::Outcome::NetworkError; }
    bool IsHttpError() const { return m_response.outcome == HttpResponse::Outcome::HttpError; }
    int ResponseCode() const { return m_response.status; }
    // Empty unless it failed.
    const std::string& ErrorText() const { return m_response.error; }
    const std::string& Body() const { return m_response.body; }

    static void Describe(Class<WebRequest, Operation>& type);

private:
    HttpRequest& Unsent();
    void Finish(HttpResponse response);

    HttpRequest m_request;
    HttpResponse m_response;
    std::uint64_t m_ticket = 0;
    std::uint64_t m_transfer = 0;
};

}  // namespace vorn
