// The servers that an update talks to, on one loopback port. The folder is offered as the content of whatever
// version the client has.
//
//   /VERSION/APP/PLATFORM             the version record, with the game server in its fields 3 and 4
//   /entry/VERSION_APP_PLATFORM.csv   that record's address
//   /content/VERSION/NAME             a file of the folder
#pragma once

#include <filesystem>
#include <memory>

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace vorn {

class ContentServer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    // Port 0 picks a free one. Throws when it cannot listen.
    ContentServer(std::filesystem::path folder, int port, int gamePort);
    ~ContentServer();

    // "http://host:port".
    std::string Address() const;
    void Run();

private:
    void Answer(const std::string& path, httplib::Response& response) const;
    void SendFile(std::string_view name, httplib::Response& response) const;

    std::filesystem::path m_folder;
    std::unique_ptr<httplib::Server> m_server;
    int m_port;
    int m_gamePort;
};

}  // namespace vorn
