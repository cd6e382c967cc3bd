/*
 * Runs the Lua network interface against real local sockets. A frame is a 4-byte length and a
 * body; the peers send frames whole, split, oversize or as noise, and the fixture's Lua handlers
 * turn what arrives into lines of text. Events steps the world until enough lines have come and
 * empties the list, so each check sees only what is new. Connection ids count up from 1 within a
 * test, and failed attempts use them up too.
 */
#include <gmock/gmock.h>

#include <future>
#include <random>

#include "net/engine_network_manager.h"
#include "support/network_world.h"

namespace vorn {
namespace {

using namespace std::literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kLargestReceived = 4'194'299;
// With its 4-byte length the largest frame sent is 4,194,304 bytes, exactly 4 MiB. The limit for
// receiving is one byte lower.
constexpr int kLargestSent = 4'194'300;

class Connections : public testing::Test, public NetworkWorld {
protected:
    // The handlers look up the global events at each call, so Events can swap in a new table.
    // Bodies above 20 bytes are noted by size alone.
    Connections() {
        Eval(R"(
            events = {}
            local function note(text) events[#events + 1] = text end
            function Network.onConnectFail(id) note("failed " .. id) end
            function Network.onDisconnected(id) note("ended " .. id) end
            function Network.OnMessage(id, body) note(id .. ":" .. (#body > 20 and #body .. " bytes" or body)) end
        )");
    }

    // Waits for that many, and takes all that have come.
    std::vector<std::string> Events(int count) const {
        // The count is a minimum: surplus events are returned too and fail an exact match.
        Await(fmt::format("#events >= {}", count));
        std::vector<std::string> events;
        for (const Variant& event : lua->DoString("local all = events; events = {}; return unpack(all)")) {
            events.emplace_back(event.Text());
        }
        return events;
    }

    static bool IsRegistered(int id) { return static_cast<bool>(EngineNetworkManager::Inst().GetWork(id)); }
};

TEST_F(Connections, SplitJoinedAndEmptyFramesArriveInOrder) {
    const TcpPeer peer = Connect();
    const std::string split = Frame("split");
    // Ends after two of the four length bytes, so the reader has to keep a partial length between
    // reads.
    peer.Send(Frame("a\0b"sv) + Frame("") + split.substr(0, 2));
    EXPECT_THAT(Events(2), ElementsAre("1:a\0b"s, "1:"));
    // The six bytes at the end are a whole length and "sp", which cuts the next frame inside its
    // body.
    peer.Send(split.substr(2) + split.substr(0, 6));
    EXPECT_THAT(Events(1), ElementsAre("1:split"));
    peer.Send(split.substr(6));
    EXPECT_THAT(Events(1), ElementsAre("1:split"));
}

TEST_F(Connections, ALengthIsReadInThePeersByteOrder) {
    const TcpPeer little = Connect();
    // The second length, 00 01 00 00, is 256 here after a little-endian frame, while the same
    // bytes mean 65,536 below after big-endian ones: each connection remembers its order. The
    // length 02 00 00 00 would be 33,554,432 in big-endian, past the limit, and so counts as 2
    // even there.
    little.Send("\2\0\0\0hi\0\1\0\0"s + std::string(256, 'x'));
    EXPECT_THAT(Events(2), ElementsAre("1:hi", "1:256 bytes"));

    const TcpPeer big = Connect();
    big.Send(Frame(std::string(65'535, 'x')) + Frame(std::string(65'536, 'x')) + "\2\0\0\0hi"s);
    EXPECT_THAT(Events(3), ElementsAre("2:65535 bytes", "2:65536 bytes", "2:hi"));
}

TEST_F(Connections, AnOversizeFrameIsDroppedAndTheNextIsWhole) {
    const TcpPeer peer = Connect();
    peer.Send(Frame(std::string(kLargestReceived, 'x')));
    EXPECT_THAT(Events(1), ElementsAre("1:4194299 bytes"));
    EXPECT_THAT(log.Errors(), ElementsAre());

    // Each is logged once, however many reads it takes to pass over it.
    for (const int size : {kLargestReceived + 1, 5 * kLargestReceived}) {
        log.Clear();
        // The small frame behind it arrives only if exactly the announced number of bytes was
        // passed over.
        peer.Send(Frame(std::string(size, 'x')) + Frame("next"));
        EXPECT_THAT(Events(1), ElementsAre("1:next"));
        EXPECT_THAT(
            log.Errors(),
            ElementsAre(fmt::format(
                "网络包过大 无法处理，丢弃.. (a body of {} bytes; at most 4194299 are taken)", size)));
    }

    // This length is 2,147,483,643, which with its 4 length bytes makes the largest 32-bit int. It
    // can still be passed over, so the connection waits for the rest and ends only when the peer
    // stops sending.
    peer.Send("\x7F\xFF\xFF\xFB" + std::string(2 * kLargestReceived, 'x'));
    peer.ShutSending();
    EXPECT_THAT(Events(1), ElementsAre("ended 1"));
}

// A length above 65,535 that is written little-endian is taken for a big-endian one, past the limit, and the
// frames after it are lost; the log says so at once.
TEST_F(Connections, ALittleEndianLengthPastTheSmallOnesIsLoggedNamingWhatItIsTakenFor) {
    const TcpPeer peer = Connect();
    // 70,000 is 0x11170. Its little-endian bytes 70 11 01 00 read the other way as 0x70110100, the
    // 1,880,162,560 in the log.
    peer.Send("\x70\x11\x01\x00"s + std::string(70'000, 'x'));
    StepUntil([&] { return !log.Errors().empty(); });
    EXPECT_THAT(
        log.Errors(),
        ElementsAre("网络包过大 无法处理，丢弃.. (a body of 1880162560 bytes; at most 4194299 are taken)"));
}

TEST_F(Connections, ASlowReaderGetsEveryFrameSentBeforeClose) {
    // The connection is not up yet when this is sent, and the text never reaches the peer.
    Eval("id = net:Connect('127.0.0.1', port); net:Send(id, 0, 'too early')");
    Await("connected == id");
    const TcpPeer peer = listener.Accept();
    // Some 16 MB are queued while the peer reads nothing, and Close must not discard them. The
    // body one byte over the limit is dropped, nil goes out as an empty frame, and what follows
    // the first Close has no effect.
    Eval(R"(
        for _ = 1, 4 do net:Send(id, 7, ("x"):rep(4194300)) end
        net:Send(id, 7, ("x"):rep(4194301))
        net:Send(id, 7, nil)
        net:Send(id, 7, "a\0b")
        net:Close(id)
        net:Send(id, 7, "too late")
        net:Close(id))");

    // Its answer shows that the socket thread has filled the first connection and gone on.
    Connect().Send(Frame("meanwhile"));
    EXPECT_THAT(Events(2), ElementsAre("2:meanwhile", "ended 2"));

    const std::string largest = Frame(std::string(kLargestSent, 'x'));
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes.
    for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(peer.Receive(largest.size()) == largest);
    EXPECT_EQ(peer.Receive(100), Frame("") + Frame("a\0b"sv));

    peer.Send(Frame("bye"));
    peer.ShutSending();
    // After Close the peer can still talk: its frame is delivered under id 0, while the end still
    // names connection 1.
    EXPECT_THAT(Events(2), ElementsAre("0:bye", "ended 1"));
}

TEST_F(Connections, SendingWorksAfterThePeersCloseAndItsResetIsHarmless) {
    TcpPeer peer = Connect();
    // Only one direction is shut. Lua hears that the connection ended, yet sending on it still
    // works.
    peer.ShutSending();
    EXPECT_THAT(Events(1), ElementsAre("ended 1"));
    Eval("net:Send(1, 0, 'still here')");
    EXPECT_EQ(peer.Receive(14), Frame("still here"));

    peer.Reset();
    Eval("for _ = 1, 3 do net:Send(1, 0, 'into the void') end");
    // A second connection shows that the loop survived the reset. Its end is the only new event,
    // so connection 1 is not reported twice.
    TcpPeer next = Connect();
    next.Reset();
    EXPECT_THAT(Events(1), ElementsAre("ended 2"));
}

TEST_F(Connections, AConnectFailsOnADeadPortABadNameAndSilence) {
    const TcpListener silent(0);
    SetGlobal("silent", silent.Port());
    // The temporary listener closes at the end of this statement, leaving a port where nobody
    // listens.
    SetGlobal("dead", TcpListener().Port());
    // The second address contains a zero byte and must fail rather than be cut to a valid one. The
    // fourth attempt succeeds and takes the place in the queue, so the fifth gets no answer and
    // fails last.
    Eval(R"(
        net:Connect("127.0.0.1", dead)
        net:Connect("127.0.0.1\0", port)
        net:Connect("", port)
        net:Connect("localhost", silent) -- fills its queue
        net:Connect("127.0.0.1", silent))");
    EXPECT_THAT(Events(4), ElementsAre("failed 1", "failed 2", "failed 3", "failed 5"));
    Await("connected == 4");
    EXPECT_THAT(log.Lines(), Contains("OnConnectFail - EngineNetwork m_id - 1"));
    EXPECT_FALSE(IsRegistered(1));
}

TEST_F(Connections, APortOutOfRangeIsRefusedByName) {
    EXPECT_THAT(
        ErrorOf("net:Connect('127.0.0.1', 70000)"),
        HasSubstr("invalid arguments to method: NetManager.Connect (argument 2, port: 70000 is not within 0 "
                  "to 65535)"));
    EXPECT_FALSE(IsRegistered(1));
}

TEST_F(Connections, AFailingOrMissingHandlerIsLoggedAndLeaksNothing) {
    const TcpPeer peer = Connect();
    Eval(R"(
        function Network.OnMessage(_, body) error(body) end
        Network.onDisconnected = nil)");
    peer.Send(Frame("first") + Frame("second"));
    peer.ShutSending();
    // With onDisconnected gone no event tells of the end, so the test watches the registry
    // instead.
    StepUntil([] { return !IsRegistered(1); });
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("first"), HasSubstr("second"), HasSubstr("onDisconnected")));
    EXPECT_THAT(log.Lines(), Contains("Lua function Network.onDisconnected not exists"));
}

TEST_F(Connections, TheProxyCanMuteItselfAndStopReceiving) {
    const TcpPeer peer = Connect();
    const Ref<IEngineNetwork> proxy = EngineNetworkManager::Inst().GetWork(1);
    // Text sent while dropping is on is discarded, not held back: the peer gets only "heard".
    // Closing the receiving side, even twice, leaves sending intact.
    proxy->DropSend(true);
    Eval("net:Send(id, 0, 'muted')");
    proxy->DropSend(false);
    proxy->CloseRecv();
    proxy->CloseRecv();
    Eval("net:Send(id, 0, 'heard'); net:Close(id)");
    EXPECT_THAT(Events(1), ElementsAre("ended 1"));
    EXPECT_EQ(peer.Receive(100), Frame("heard"));
}

// A length too large to pass over ends the connection, and the log names it.
TEST_F(Connections, NoiseEndsOnlyItsOwnConnection) {
    const TcpPeer good = Connect();
    // 2,147,483,644 is one more than the largest length that can be passed over, the boundary seen
    // in the oversize test.
    const std::pair<std::string_view, std::int64_t> headers[] = {{"\x80\0\0\1"sv, 2'147'483'649},
                                                                 {"\x7F\xFF\xFF\xFC"sv, 2'147'483'644},
                                                                 {"\xFF\xFF\xFF\xFF"sv, 4'294'967'295}};
    for (const auto& [header, length] : headers) {
        log.Clear();
        const TcpPeer bad = Connect();
        // The good frame ahead of the bad length must still be delivered before the end.
        bad.Send(Frame("before").append(header));
        EXPECT_THAT(Events(2), ElementsAre(HasSubstr(":before"), HasSubstr("ended")));
        EXPECT_THAT(log.Errors(), ElementsAre(fmt::format(
                                      "网络包过大 无法处理，丢弃.. (a body of {} bytes, which cannot be "
                                      "passed over; the connection ends)",
                                      length)));
    }

    // The generator keeps its default seed, so every run sends the same noise.
    std::minstd_rand random;
    for (int round = 0; round < 20; ++round) {
        std::string noise(random() % 5000, '\0');
        // About seven bytes in eight are zero, which makes many lengths small or empty, so the
        // reader gets into the noise instead of stopping at the first length.
        for (char& byte : noise) byte = static_cast<char>(random() % 8 == 0 ? random() : 0);
        TcpPeer bad = Connect();
        bad.Send(noise);
        if (round % 2 == 0) bad.Reset();
    }
    Await("events[#events] == 'ended ' .. id");
    good.Send(Frame("unharmed"));
    Await("events[#events] == '1:unharmed'");
}

TEST_F(Connections, APeerIsHeldBackWhileItsFramesWait) {
    const TcpPeer peer = Connect();
    // No frame is stepped during the wait, so nobody takes the messages and the 150 MB must not
    // all fit in buffers. The future is destroyed before peer and waits for its thread, so the
    // thread never uses a dead socket.
    auto flood = std::async(std::launch::async, [&] {
        const std::string frame = Frame(std::string(1'000'000, 'x'));
        for (int count = 0; count < 150; ++count) peer.Send(frame);
    });
    EXPECT_EQ(flood.wait_for(1s), std::future_status::timeout);
    EXPECT_THAT(Events(150), Each("1:1000000 bytes"));
}

}  // namespace
}  // namespace vorn
