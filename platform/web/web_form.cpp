/*
 * Collects named sections and turns them into a POST request, whose encoding depends on whether
 * binary data was ever added. `ToPost` copies what it needs and leaves the form as it was, so one
 * form can be posted repeatedly.
 */
#include "web/web_form.h"

#include "base/types/class.h"

namespace vorn {

void WebForm::AddField(std::string name, std::string value) {
    m_sections.push_back({std::move(name), std::move(value)});
}

void WebForm::AddBinaryData(std::string name, std::string bytes, std::string fileName,
                            std::string contentType) {
    m_sections.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
    // Nothing clears this, so plain fields added before or after the file travel as multipart
    // sections too.
    m_hasFile = true;
}

HttpRequest WebForm::ToPost(std::string url) const {
    if (m_hasFile) return {.url = std::move(url), .method = "POST", .sections = m_sections};

    std::string body;
    for (const FormSection& field : m_sections) {
        // Each field adds at least its '=', so the body is empty only before the first one, even
        // if names are empty. Fields a, 1 and b, 2 give "a=1&b=2".
        if (!body.empty()) body += '&';
        body += PercentEncode(field.name) + '=' + PercentEncode(field.data);
    }
    return {.url = std::move(url),
            .method = "POST",
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = std::move(body)};
}

void WebForm::Describe(Class<WebForm>& type) {
    type.Constructor<>()
        .Method("AddField", &WebForm::AddField, Names("name", "value"))
        .Method("AddBinaryData", &WebForm::AddBinaryData, Names("name", "bytes", "fileName", "contentType"),
                Defaults(std::string("file.dat"), std::string("application/octet-stream")));
}

const Described<WebForm> kWebForm("Engine.Networking.WebForm");

}  // namespace vorn
