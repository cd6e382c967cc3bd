/*
 * Makes a web request look like a plain function call, and escapes text for use in addresses.
 */
#include "web/http.h"

#include <future>

#include "base/error.h"
#include "web/transfer_thread.h"

namespace vorn {
namespace {

bool IsUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9') || letter == '-' || letter == '.' || letter == '_' ||
           letter == '~';
}

}  // namespace

std::string FetchBlocking(HttpRequest request) {
    // The callback shares the promise, which keeps it alive until the answer is set and the lambda
    // copyable.
    const auto answer = std::make_shared<std::promise<HttpResponse>>();
    std::future<HttpResponse> pending = answer->get_future();
    TransferThread::Instance().Start(
        std::move(request), [answer](HttpResponse response) { answer->set_value(std::move(response)); });

    HttpResponse response = pending.get();
    // The body of an error status is dropped here; only the error text is thrown.
    if (response.outcome != HttpResponse::Outcome::Success) throw Error(response.error);
    return std::move(response.body);
}

std::string PercentEncode(std::string_view text, std::string_view kept) {
    std::string encoded;
    for (const char letter : text) {
        if (IsUnreserved(letter) || kept.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            // The cast keeps bytes above 127 positive: the two UTF-8 bytes of "é" become "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

}  // namespace vorn
