/*
 * Starts vorn-serve on a temporary folder and talks to it over loopback, by HTTP for the version
 * record and the files and by a plain socket for the echo. The fixture starts the server before a
 * test writes its files, so they have to be found when they are asked for.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "base/error.h"
#include "base/text.h"
#include "net/tcp_socket.h"
#include "support/serve_program.h"
#include "support/tcp_peer.h"
#include "support/test_world.h"
#include "web/http.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Serve : testing::Test {
    std::string Get(std::string_view path) const { return FetchBlocking({.url = serve.Url(path)}); }

    TestWorld world;
    // Declared after the world, whose folder it needs, and so destroyed before it.
    ServeProgram serve{world.folder / "data"};
};

TEST_F(Serve, OffersTheRecordAndTheFolderAndNothingBeyondIt) {
    const std::string large(700'000, 'x');
    world.folder.Write("data/bundle/a b+c.ab", large);
    world.folder.Write("data/empty", "");
    world.folder.Write("secret", "secret");

    EXPECT_EQ(Get("/3.4/10000/ios"),
              fmt::format("3.4,{0}/content,{0},127.0.0.1,{1},0,0,0", serve.Url(), serve.EchoPort()));
    EXPECT_EQ(Trim(Get("/entry/3.4_7_ios.csv")), serve.Url("/3.4/7/ios"));
    // Compared inside EXPECT_TRUE so that a failure does not print 700,000 characters.
    EXPECT_TRUE(Get("/content/3.4/bundle/a%20b%2Bc.ab") == large);
    EXPECT_EQ(Get("/content/3.4/empty"), "");
    // A missing file, a folder, an escaped "../secret" and an absolute path; the last two lead to
    // a file that does exist beside the served folder.
    for (const std::string& name :
         std::vector<std::string>{"missing", "bundle", "%2E%2E%2Fsecret", world.folder / "secret"}) {
        EXPECT_THAT([&] { Get("/content/3.4/" + name); }, ThrowsMessage<Error>(HasSubstr("404"))) << name;
    }

    serve.Signal(SIGINT);
    EXPECT_EQ(serve.Wait(), 0);
}

TEST_F(Serve, EchoesFrames) {
    // The empty frame in the middle must come back too, and not end the echo.
    const std::string frames = Frame("one") + Frame("") + Frame("two");
    TcpSocket socket("127.0.0.1", serve.EchoPort(), 30s);
    socket.Send(frames);
    // Waits for the full count first, so that one Receive can fill the whole buffer.
    world.StepUntil([&] { return socket.Available() == std::ssize(frames); });
    std::string echoed(frames.size(), '\0');
    socket.Receive(echoed);
    EXPECT_EQ(echoed, frames);
}

TEST_F(Serve, RefusesATakenPortAndAMissingFolder) {
    // The port is what follows the last colon of the address.
    const std::string port = Split(serve.Url(), ':').back();
    Program second(Program::Built("vorn-serve"), {world.folder.Path(), "--port", port});
    EXPECT_EQ(second.Wait(), 2);
    EXPECT_EQ(second.Errors(), "vorn-serve: cannot listen on port " + port + "\n");
    EXPECT_EQ(Program(Program::Built("vorn-serve"), {world.folder / "missing"}).Wait(), 2);
}

}  // namespace
}  // namespace vorn
