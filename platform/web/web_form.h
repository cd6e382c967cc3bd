// A form to post. It goes URL-encoded while it has only fields, and as a multipart form once it has a file.
#pragma once

#include "base/ref.h"
#include "web/http.h"

namespace vorn {

class WebForm final : public Object {
public:
    void AddField(std::string name, std::string value);
    void AddBinaryData(std::string name, std::string bytes, std::string fileName, std::string contentType);

    HttpRequest ToPost(std::string url) const;

    static void Describe(Class<WebForm>& type);

private:
    std::vector<FormSection> m_sections;
    bool m_hasFile = false;
};

}  // namespace vorn
