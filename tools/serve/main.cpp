// vorn-serve: a content server and a game server on loopback, for trying things. It prints the ports that it
// got, and runs until it is interrupted.
#include <CLI/CLI.hpp>

#include <csignal>
#include <thread>

#include "base/error.h"
#include "serve/content_server.h"
#include "serve/echo_server.h"

namespace vorn {
namespace {

constexpr int kBadUse = 2;

struct Options {
    std::string content;
    int port = 8080;
    int echoPort = 0;
};

[[noreturn]] void Serve(const Options& options) {
    // Blocked before any thread starts, so that only the wait below gets them.
    sigset_t interruptions;
    sigemptyset(&interruptions);
    sigaddset(&interruptions, SIGINT);
    sigaddset(&interruptions, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

    const EchoServer game(options.echoPort);
    ContentServer content(options.content, options.port, game.Port());
    std::thread(&EchoServer::Run, &game).detach();
    std::thread(&ContentServer::Run, &content).detach();
    fmt::print("content server: {}\necho server: {}:{}\n", content.Address(), ContentServer::kHost,
               game.Port());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&interruptions, &signal);
    // The servers hold nothing to save, and idle clients are not worth waiting for.
    std::quick_exit(0);
}

}  // namespace
}  // namespace vorn

int main(int argc, char** argv) {
    vorn::Options options;
    CLI::App command("Serves the version record, a content tree and a game server that echoes frames.",
                     "vorn-serve");
    const CLI::Range ports(0, 65535);
    command.add_option("CONTENT", options.content, "The content folder that vorn-pack wrote")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("--port", options.port, "The HTTP port; 0 picks a free one")
        ->check(ports)
        ->capture_default_str();
    command.add_option("--echo-port", options.echoPort, "The game server's port; 0 picks a free one")
        ->check(ports)
        ->capture_default_str();

    try {
        command.parse(argc, argv);
        vorn::Serve(options);
    } catch (const CLI::Success& help) {
        return command.exit(help);
    } catch (const std::exception& exception) {
        fmt::print(stderr, "vorn-serve: {}\n", exception.what());
        return vorn::kBadUse;
    }
}
