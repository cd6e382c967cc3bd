// A real HTTP server on a free loopback port, which remembers what it is asked. Whatever has no answer set is
// a 404. Declare it before the TestWorld: it ends sooner once the client has hung up.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorn {

class HttpServer {
public:
    struct Request {
        std::string method;
        // Decoded and without the query, and as it was sent.
        std::string path;
        std::string target;
        // By lower-case name.
        std::map<std::string, std::string> headers;
        // A multipart form arrives as a line "name:fileName=data" for each section.
        std::string body;
        int clientPort = 0;
    };

    struct Response {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        // Announces the whole body, and hangs up after half of it.
        bool truncated = false;
        // Sends the body that many times over, in chunks, for as long as the client takes them.
        int repeats = 1;
    };

    // Runs on one of the server's threads.
    using Handler = std::function<Response(const Request&)>;

    HttpServer();
    ~HttpServer();

    // "http://127.0.0.1:port" and the path.
    std::string Url(std::string_view path = {}) const;

    // Each replaces what was set for the path before, whatever the method.
    void Handle(const std::string& path, Handler handler);
    void Answer(const std::string& path, std::string body, int status = 200);
    // Takes the request and says nothing for as long as the server lives.
    void StaySilent(const std::string& path);

    std::vector<Request> Requests() const;
    std::vector<std::string> Paths() const;
    void ForgetRequests();

private:
    struct State;

    std::unique_ptr<State> m_state;
};

}  // namespace vorn
