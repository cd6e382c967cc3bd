/*
 * Builds HTTP requests for scripts and C++, sends them through the transfer thread and completes
 * them from the frame loop. `Send` files the request under a ticket, and the answer comes back
 * with that ticket alone. Whoever takes the ticket out of the map, the answer or `Abort`, finishes
 * the request, so the other finds nothing to do.
 */
#include "web/web_request.h"

#include "base/immortal.h"
#include "base/text.h"
#include "base/types/class.h"
#include "scene/frame_loop.h"
#include "web/transfer_thread.h"
#include "web/web_form.h"

namespace vorn {
namespace {

// The transfer thread may hold no Ref, so it knows a request by a ticket, and this keeps the request alive.
struct InFlight {
    InFlight() {
        // The map is emptied before the requests in it are released, so code that runs on their
        // release meets an empty map.
        FrameLoop::At(Slot::EndRequests) += [this] { std::exchange(requests, {}); };
    }

    std::unordered_map<std::uint64_t, Ref<WebRequest>> requests;
    std::uint64_t lastTicket = 0;
};

}  // namespace

Ref<WebRequest> WebRequest::Get(std::string url) {
    return New<WebRequest>(HttpRequest{.url = std::move(url)});
}

Ref<WebRequest> WebRequest::GetToFile(std::string url, std::string file) {
    if (file.empty()) throw Error("a download needs a file to go to");
    return New<WebRequest>(HttpRequest{.url = std::move(url), .file = std::move(file)});
}

Ref<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    return New<WebRequest>(HttpRequest{.url = std::move(url),
                                       .method = "POST",
                                       .headers = {{"Content-Type", std::move(contentType)}},
                                       .body = std::move(body)});
}

HttpRequest& WebRequest::Unsent() {
    // The ticket covers a request that was sent, and `IsDone` one that was aborted before sending,
    // whose ticket is still 0.
    if (m_ticket != 0 || IsDone()) throw Error("the web request has been sent or aborted already");
    return m_request;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    // Setting a header again replaces it whatever its case: "content-type" ousts "Content-Type".
    // `Unsent` throws before anything is changed.
    std::erase_if(Unsent().headers,
                  [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    m_request.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetMethod(std::string method) {
    Unsent().method = std::move(method);
}

int WebRequest::Timeout() const {
    // Rounds up, so that a timeout below one second does not read as 0.
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(m_request.timeout).count());
}

void WebRequest::SetTimeout(int seconds) {
    Unsent().timeout = std::chrono::seconds(std::max(seconds, 0));
}

Ref<WebRequest> WebRequest::Send() {
    // The body and headers move out with the request. The next line puts back the URL, method and
    // timeout, which the properties still report after sending.
    HttpRequest request = std::move(Unsent());
    m_request = {.url = request.url, .method = request.method, .timeout = request.timeout};
    InFlight& inFlight = Global<InFlight>();
    // Counting starts at 1, which leaves 0 to mean not sent.
    m_ticket = ++inFlight.lastTicket;
    // Filed before `Start`, which may call back before it returns if the request cannot be sent.
    inFlight.requests.emplace(m_ticket, this);

    m_transfer =
        TransferThread::Instance().Start(std::move(request), [ticket = m_ticket](HttpResponse response) {
            // The callback may be on the transfer thread, so it carries only the number and the
            // response. The request itself is looked up in the posted function.
            FrameLoop::Post([ticket, response = std::move(response)]() mutable {
                if (const auto waiting = Global<InFlight>().requests.extract(ticket)) {
                    waiting.mapped()->Finish(std::move(response));
                }
            });
        });
    return this;
}

void WebRequest::Abort() {
    if (IsDone()) return;
    // An unsent request has ticket 0, which is never filed, so there is nothing to cancel and it
    // just finishes as failed. For a sent one, `waiting` holds the map's Ref until the method
    // ends, which keeps this object alive through `Finish`.
    const auto waiting = Global<InFlight>().requests.extract(m_ticket);
    if (waiting) TransferThread::Instance().Cancel(m_transfer);
    Finish({HttpResponse::Outcome::NetworkError, 0, "the request was aborted"});
}

void WebRequest::Dispose() {
    // Cleared before `Abort`, which would otherwise reach it through `Finish`. The body goes here
    // as well because `Abort` returns early for a finished request.
    completed = nullptr;
    std::exchange(m_response.body, {});
    Abort();
}

void WebRequest::Finish(HttpResponse response) {
    // Stored before completing, so that whoever is told of the end can already read the result.
    m_response = std::move(response);
    Complete();
}

void WebRequest::Describe(Class<WebRequest, Operation>& type) {
    type.Function("Get", &Get, Names("url"))
        .Function("GetToFile", &GetToFile, Names("url", "file"))
        .Function("Post", &Post, Names("url", "body", "contentType"),
                  Defaults(std::string("application/x-www-form-urlencoded")))
        .Function(
            "PostForm",
            [](std::string url, WebForm& form) { return New<WebRequest>(form.ToPost(std::move(url))); },
            Names("url", "form"))
        .Function(
            "EscapeUrl", [](std::string_view text) { return PercentEncode(text); }, Names("text"))
        .Method("SetRequestHeader", &WebRequest::SetRequestHeader, Names("name", "value"))
        .Method("Send", &WebRequest::Send)
        .Method("Abort", &WebRequest::Abort)
        .Method("Dispose", &WebRequest::Dispose)
        .Property("url", &WebRequest::Url)
        .Property("method", &WebRequest::Method, &WebRequest::SetMethod)
        .Property("timeout", &WebRequest::Timeout, &WebRequest::SetTimeout)
        .Property("succeeded", &WebRequest::Succeeded)
        .Property("isNetworkError", &WebRequest::IsNetworkError)
        .Property("isHttpError", &WebRequest::IsHttpError)
        .Property("responseCode", &WebRequest::ResponseCode)
        .Property("error",
                  [](WebRequest& request) {
                      // Scripts get no value rather than an empty text when there is no error.
                      return request.ErrorText().empty() ? std::nullopt : std::optional(request.ErrorText());
                  })
        .Property("body", &WebRequest::Body);
}

const Described<WebRequest> kWebRequest("Engine.Networking.WebRequest");

}  // namespace vorn
