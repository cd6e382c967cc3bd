// HTTP requests and answers as plain data, and the blocking way to make one. WebRequest is the polled way.
//
// Only http and https are spoken, redirects are followed, certificates are verified, and a transfer that
// makes no progress for "web.stall_seconds" fails.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorn {

// One part of a multipart form. The last two fields may stay empty.
struct FormSection {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    // A header with an empty value is not sent at all.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Sent in place of the body, when there are any.
    std::vector<FormSection> sections;
    // Takes the answer's body in place of memory. It is replaced in one step, and only on success.
    std::string file;
    // Likewise takes the body of an answer without an error status, piece by piece, on the transfer thread.
    // It must hold no Ref. What it throws fails the request.
    std::function<void(std::string_view)> receiver;
    // For the whole exchange; zero is no limit.
    std::chrono::milliseconds timeout{};
};

struct HttpResponse {
    enum class Outcome { Success, NetworkError, HttpError };

    Outcome outcome = Outcome::Success;
    // Zero when the server gave none.
    int status = 0;
    // Empty on success.
    std::string error;
    std::string body;
};

// Waits for the answer and gives its body. A failure or an error status throws.
//   FetchBlocking({.url = url, .method = "POST", .headers = {{"Content-Type", type}}, .body = text})
std::string FetchBlocking(HttpRequest request);

// Every byte but the letters, the digits, "-._~" and those kept becomes "%XX".
std::string PercentEncode(std::string_view text, std::string_view kept = {});

}  // namespace vorn
