/*
 * Answers the HTTP requests of an update from one folder and a few generated lines of text. The
 * constructor installs a single GET handler for every path and binds the port, so Address is
 * already right before Run, which then blocks while serving. Answer chooses the reply by the shape
 * of the path and leaves files to SendFile, which streams them in pieces.
 */
#include "serve/content_server.h"

#include <httplib.h>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"

namespace vorn {
namespace {

constexpr std::size_t kPieceSize = 256 << 10;
constexpr std::size_t kRequestsPerConnection = 1'000'000;
constexpr const char* kPlainText = "text/plain; charset=utf-8";

// The library's own choice would let a second server share the port without a word.
void AllowRestart(int socket) {
    const int on = 1;
    // Lets a restarted server bind while connections of the previous one are still in TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

ContentServer::ContentServer(std::filesystem::path folder, int port, int gamePort)
    : m_folder(std::move(folder)),
      m_server(std::make_unique<httplib::Server>()),
      m_port(port),
      m_gamePort(gamePort) {
    m_server->set_socket_options(AllowRestart)
        .set_tcp_nodelay(true)
        .set_keep_alive_max_count(kRequestsPerConnection);
    m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request.path, response);
    });
    // A failure here gives a negative port, which the next test turns into the Error.
    if (port == 0) m_port = m_server->bind_to_any_port(kHost);
    if (m_port < 0 || (port != 0 && !m_server->bind_to_port(kHost, port))) {
        throw Error("cannot listen on port {}", port);
    }
}

ContentServer::~ContentServer() = default;

std::string ContentServer::Address() const {
    return fmt::format("http://{}:{}", kHost, m_port);
}

void ContentServer::Run() {
    m_server->listen_after_bind();
}

void ContentServer::Answer(const std::string& path, httplib::Response& response) const {
    const std::vector<std::string> parts = Split(path, '/');
    // This test must precede the one for four parts: "/content/1.0/a" also splits into four,
    // counting the empty part before the first slash. For "/content/1.0/ui/a.ab" the 13 characters
    // of "/content/1.0/" are cut, leaving "ui/a.ab".
    if (path.starts_with("/content/") && parts.size() > 3) {
        SendFile(path.substr(fmt::formatted_size("/content/{}/", parts[2])), response);
    } else if (path.starts_with("/entry/") && path.ends_with(".csv")) {
        // "/entry/1.0_app_android.csv" yields this server's address followed by
        // "/1.0/app/android", which the branch below answers.
        const std::string client = std::filesystem::path(path).stem();
        response.set_content(fmt::format("{}/{}\n", Address(), ReplaceAll(client, "_", "/")), kPlainText);
    } else if (parts.size() == 4) {
        response.set_content(
            fmt::format("{0},{1}/content,{1},{2},{3},0,0,0", parts[1], Address(), kHost, m_gamePort),
            kPlainText);
    } else {
        response.status = 404;
    }
}

void ContentServer::SendFile(std::string_view name, httplib::Response& response) const {
    const std::filesystem::path path = m_folder / name;
    // Joining an absolute name would discard m_folder, so the name is tested before the disk is
    // asked.
    if (!IsContainedPath(name) || !IsFile(path)) {
        response.status = 404;
        return;
    }
    // To the library a length of 0 is one that is not known.
    const std::size_t size = std::filesystem::file_size(path);
    if (size == 0) return;

    // The provider runs after this method has returned, so it shares ownership of the descriptor,
    // which closes with the provider's last copy.
    const auto file = std::make_shared<FileDescriptor>(open(path.c_str(), O_RDONLY));
    response.set_content_provider(size, "application/octet-stream",
                                  [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      char piece[kPieceSize];
                                      // A short read is fine, because the library calls again with
                                      // the next offset. End of file or an error returns false and
                                      // stops the transfer.
                                      const ssize_t count =
                                          pread(file->Get(), piece, std::min(length, kPieceSize), offset);
                                      return count > 0 && sink.write(piece, count);
                                  });
}

}  // namespace vorn
