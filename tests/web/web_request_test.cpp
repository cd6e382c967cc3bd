/*
 * Sends requests to a local HTTP server and checks what arrives at either end, what is written to
 * a file and how failures are reported. FetchBlocking returns the body or throws, while a
 * WebRequest completes as frames are stepped and keeps its result in flags. Finished sends a
 * request and steps the world until it is done.
 */
#include "web/web_request.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/settings.h"
#include "scene/frame_loop.h"
#include "support/http_server.h"
#include "support/test_world.h"
#include "web/web_form.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Web : testing::Test {
    static Ref<WebRequest> Finished(const Ref<WebRequest>& request) {
        // The request must not have been sent before, since a second Send throws.
        request->Send();
        TestWorld::StepUntil([&] { return request->IsDone(); });
        return request;
    }

    HttpServer server;
    TestWorld world;
};

TEST_F(Web, CarriesBytesAndHeadersBothWaysOverOneConnection) {
    // The s suffix keeps the bytes after the embedded zero, where a plain literal would end.
    server.Answer("/a", "an\0swer"s);
    EXPECT_EQ(FetchBlocking({.url = server.Url("/a")}), "an\0swer"s);

    const Ref<WebRequest> post = WebRequest::Post(server.Url("/a"), "bo\0dy"s, "text/plain");
    // Header names ignore case, so this replaces the type that was given to Post.
    post->SetRequestHeader("content-type", "application/json");
    EXPECT_EQ(Finished(post)->Body(), "an\0swer"s);
    EXPECT_THROW(post->Send(), Error);

    auto requests = server.Requests();
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].body, "bo\0dy"s);
    EXPECT_EQ(requests[1].headers["content-type"], "application/json");
    // The same client port means that the blocking fetch and the WebRequest shared one connection.
    EXPECT_EQ(requests[1].clientPort, requests[0].clientPort);
}

TEST_F(Web, PostsFormsEncodedOrAsSections) {
    const Ref<WebForm> form = New<WebForm>();
    form->AddField("a b", "1&2");
    form->AddField("c", "é");
    Finished(New<WebRequest>(form->ToPost(server.Url("/"))));
    // Adding binary data switches the form to sections and keeps its earlier fields. The server
    // shows them as name:filename=content, unescaped, with the file name empty for plain fields.
    form->AddBinaryData("file", "bytes", "f.bin", "");
    Finished(New<WebRequest>(form->ToPost(server.Url("/"))));

    EXPECT_EQ(server.Requests()[0].body, "a%20b=1%262&c=%C3%A9");
    EXPECT_EQ(server.Requests()[1].body, "a b:=1&2\nc:=é\nfile:f.bin=bytes\n");
}

TEST_F(Web, ReplacesAFileOnlyWithAWholeSuccessfulAnswer) {
    const std::string file = world.folder.Write("downloads/file", "old");
    // Of this 3 MiB error body only the first 1 MiB is kept, and it goes to Body and not to the
    // file.
    server.Answer("/missing", std::string(3 << 20, '?'), 404);
    server.Handle("/cut",
                  [](auto&) { return HttpServer::Response{.body = "0123456789", .truncated = true}; });
    server.Handle("/moved", [](auto&) { return HttpServer::Response{"", 302, {{"Location", "/new"}}}; });
    server.Answer("/new", "new");

    const Ref<WebRequest> missing = Finished(WebRequest::GetToFile(server.Url("/missing"), file));
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_EQ(missing->ResponseCode(), 404);
    EXPECT_EQ(missing->Body().size(), 1 << 20);
    EXPECT_TRUE(Finished(WebRequest::GetToFile(server.Url("/cut"), file))->IsNetworkError());
    // The target lies below a regular file, so it cannot be created. Such a local failure also
    // counts as a network error.
    EXPECT_TRUE(Finished(WebRequest::GetToFile(server.Url("/new"), file + "/below"))->IsNetworkError());
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_FALSE(IsFile(file + ".partial"));

    // The redirect is followed, and the file gets the body of the final answer.
    EXPECT_TRUE(Finished(WebRequest::GetToFile(server.Url("/moved"), file))->Succeeded());
    EXPECT_EQ(ReadFile(file), "new");
}

TEST_F(Web, RefusesOtherSchemesAndSmuggledLines) {
    const std::string local = "file://" + world.folder.Write("secret", "secret");
    server.Handle("/local", [=](auto&) { return HttpServer::Response{"", 302, {{"Location", local}}}; });
    server.Answer("/a", "a");

    // The local file is tried both directly and through a redirect. The last URL is a good one
    // that the server answers, so only the line break in the header value can make that request
    // fail.
    for (const HttpRequest& request : std::vector<HttpRequest>{
             {.url = local},
             {.url = server.Url("/local")},
             {.url = ""},
             {.url = server.Url("/a\0b"s)},
             {.url = server.Url("/a"), .headers = {{"A", "b\r\nC: d"}}},
         }) {
        // Each request goes through both interfaces, as one throws and the other sets a flag.
        EXPECT_THROW(FetchBlocking(request), Error) << request.url;
        EXPECT_TRUE(Finished(New<WebRequest>(request))->IsNetworkError()) << request.url;
    }
}

TEST_F(Web, GivesUpOnASilentServer) {
    server.StaySilent("/");
    EXPECT_THAT([&] { FetchBlocking({.url = server.Url("/"), .timeout = 50ms}); },
                ThrowsMessage<Error>(HasSubstr("timed out")));

    // This request has no timeout of its own, so the limit on stalling is what ends it, with a
    // different message.
    Settings::Override("web.stall_seconds", "1");
    EXPECT_THAT(Finished(WebRequest::Get(server.Url("/")))->ErrorText(), HasSubstr("too slow"));
}

TEST_F(Web, AnAbortCompletesAtOnceAndQuittingWaitsForNothing) {
    // An hour keeps the stall limit from ending either request during the test.
    Settings::Override("web.stall_seconds", "3600");
    server.StaySilent("/");
    int completions = 0;
    const Ref<WebRequest> aborted = WebRequest::Get(server.Url("/"))->Send();
    aborted->completed += [&](Ref<Operation>) { ++completions; };
    WebRequest::Get(server.Url("/"))->Send()->completed += [&](Ref<Operation>) { ++completions; };
    // Both requests have to reach the server first, so that the abort and the shutdown meet
    // requests that are under way.
    TestWorld::StepUntil([&] { return server.Requests().size() == 2; });

    aborted->Abort();
    // No frame is stepped in between, so Abort itself has completed the request.
    EXPECT_TRUE(aborted->IsNetworkError());
    FrameLoop::Shutdown();
    // The one completion is the aborted request's. Shutdown drops the other without calling its
    // handler.
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace vorn
