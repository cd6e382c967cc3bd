#include "update/web_http_request.h"

#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/types/class.h"

namespace vorn {
namespace {

Routine SendAndReport(Ref<WebRequest> request, WebHttpRequest::Finished finished) {
    const ScopeExit abortIfStopped([&] { request->Abort(); });
    co_await request->Send();
    finished(request);
}

}  // namespace

WebHttpRequest& WebHttpRequest::Instance() {
    WebHttpRequest& instance = Global<WebHttpRequest>();
    if (!instance.m_RequestHost) {
        const Ref<SceneObject> host = SceneObject::Create("WebRequest");
        host->KeepAcrossScenes();
        instance.m_RequestHost = host->AddComponent<WebRequestHost>();
    }
    return instance;
}

void WebHttpRequest::Get(std::string url, Finished finished) {
    Start(WebRequest::Get(std::move(url)), [finished](Ref<WebRequest> request) {
        const ScopeExit release([&] { request->Dispose(); });
        finished(request);
    });
}

void WebHttpRequest::Post(std::string url, std::vector<FormSection> sections, Finished finished) {
    Start(New<WebRequest>(
              HttpRequest{.url = std::move(url), .method = "POST", .sections = std::move(sections)}),
          finished);
}

void WebHttpRequest::Post(std::string url, const WebForm& form, Finished finished) {
    Start(New<WebRequest>(form.ToPost(std::move(url))), finished);
}

void WebHttpRequest::DownloadFile(std::string url, std::string path, Finished finished) {
    Start(WebRequest::GetToFile(std::move(url), std::move(path)), finished);
}

void WebHttpRequest::Upload(std::string url, std::string bytes, Action<bool> finished) {
    const Ref<WebRequest> upload = WebRequest::Post(std::move(url), std::move(bytes), "");
    upload->SetMethod("PUT");
    Start(upload, [finished](Ref<WebRequest> request) { finished(request->Succeeded()); });
}

void WebHttpRequest::Start(Ref<WebRequest> request, Finished finished) {
    m_RequestHost->StartRoutine(SendAndReport(std::move(request), std::move(finished)));
}

const Described<WebHttpRequest::WebRequestHost> kWebRequestHost("WebHttpRequest.WebRequestHost");

}  // namespace vorn
