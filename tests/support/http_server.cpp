/*
 * Runs an httplib server on a thread of its own and leads GET, POST, PUT and DELETE through one
 * function. That function turns the request into a plain record, stores it, picks the handler by
 * path and sends what the handler returns. One mutex guards the handlers and the records, which
 * the test's thread and the server's threads share. Handlers run outside the lock, so one that
 * blocks does not keep the test from reading the records.
 */
#include "support/http_server.h"

#include <httplib.h>

#include <latch>

#include "base/error.h"
#include "base/text.h"

namespace vorn {
namespace {

HttpServer::Request Summarise(const httplib::Request& received) {
    HttpServer::Request request{received.method, received.path,       received.target, {},
                                received.body,   received.remote_port};
    // A header that comes twice, in whatever case, ends up under one key with the last value.
    for (const auto& [name, value] : received.headers) request.headers[ToLower(name)] = value;
    for (const auto& [name, section] : received.files) {
        request.body += fmt::format("{}:{}={}\n", name, section.filename, section.content);
    }
    return request;
}

void Send(HttpServer::Response answer, httplib::Response& response) {
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    // Repeating goes before truncating when both are set. The provider is called again for each
    // chunk and counts down in its own copy: with 3 repeats, three calls write the body and the
    // fourth finds 0 and ends the response. A failed write returns false, which stops it early.
    if (answer.repeats > 1) {
        response.set_chunked_content_provider(
            "application/octet-stream",
            [body = answer.body, left = answer.repeats](std::size_t, httplib::DataSink& sink) mutable {
                if (left-- == 0) {
                    sink.done();
                    return true;
                }
                return sink.write(body.data(), body.size());
            });
        return;
    }
    if (!answer.truncated) {
        response.body = std::move(answer.body);
        return;
    }
    // The length announced is that of the whole body. For 10 bytes, 5 are written, and returning
    // false makes httplib give up the response and close the connection.
    response.set_content_provider(answer.body.size(), "application/octet-stream",
                                  [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

}  // namespace

struct HttpServer::State {
    // Returns a copy of the handler, so that it can be called after the lock is released and
    // survives being replaced meanwhile. A path without a handler gets the one stored under the
    // empty path.
    Handler Record(const Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        return handlers[handlers.contains(request.path) ? request.path : ""];
    }

    httplib::Server server;
    int port = 0;
    std::latch ending{1};
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
    std::jthread thread;
};

HttpServer::HttpServer() : m_state(std::make_unique<State>()) {
    // The fallback has to exist before the first request, as calling an empty handler would throw.
    // A test can replace it by setting an answer for the empty path.
    Answer("", "", 404);
    const auto serve = [this](const httplib::Request& received, httplib::Response& response) {
        const Request request = Summarise(received);
        Send(m_state->Record(request)(request), response);
    };

    httplib::Server& server = m_state->server;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    server.set_tcp_nodelay(true).set_keep_alive_max_count(100000).set_keep_alive_timeout(2);
    // The system picks a free port, which is known before the thread starts.
    m_state->port = server.bind_to_any_port("127.0.0.1");
    if (m_state->port < 0) throw Error("cannot listen on the loopback address");
    m_state->thread = std::jthread([&server] { server.listen_after_bind(); });
    // Stopping a server that is not yet running does nothing.
    while (!server.is_running()) std::this_thread::yield();
}

// The order matters. Silent handlers wait on the latch, and the listening thread returns only once
// its workers are done, so joining it before the count down would hang.
HttpServer::~HttpServer() {
    m_state->ending.count_down();
    m_state->server.stop();
    m_state->thread.join();
}

std::string HttpServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_state->port, path);
}

void HttpServer::Handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(m_state->mutex);
    m_state->handlers[path] = std::move(handler);
}

void HttpServer::Answer(const std::string& path, std::string body, int status) {
    Handle(path, [answer = Response{std::move(body), status}](const Request&) { return answer; });
}

void HttpServer::StaySilent(const std::string& path) {
    Handle(path, [this](const Request&) {
        // One count down releases all the waiting handlers at once, and the latch stays open after
        // that.
        m_state->ending.wait();
        return Response{"", 503};
    });
}

// Gives a copy, which later requests do not change.
std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}

std::vector<std::string> HttpServer::Paths() const {
    std::vector<std::string> paths;
    for (const Request& request : Requests()) paths.push_back(request.path);
    return paths;
}

void HttpServer::ForgetRequests() {
    const std::lock_guard lock(m_state->mutex);
    m_state->requests.clear();
}

}  // namespace vorn
