// HTTP requests with a completion callback, which survive scene changes. Each call returns at once; failures
// show only in the request that the callback gets.
#pragma once

#include "scene/behaviour.h"
#include "web/web_form.h"
#include "web/web_request.h"

namespace vorn {

class WebHttpRequest {
public:
    class WebRequestHost final : public Behaviour {};
    using Finished = Action<Ref<WebRequest>>;

    static WebHttpRequest& Instance();

    // The body is gone once the callback has returned.
    void Get(std::string url, Finished finished);
    void Post(std::string url, std::vector<FormSection> sections, Finished finished);
    void Post(std::string url, const WebForm& form, Finished finished);
    void DownloadFile(std::string url, std::string path, Finished finished);
    // A PUT without a content type. The callback hears whether it succeeded.
    void Upload(std::string url, std::string bytes, Action<bool> finished);

private:
    void Start(Ref<WebRequest> request, Finished finished);

    Ref<WebRequestHost> m_RequestHost;
};

}  // namespace vorn
