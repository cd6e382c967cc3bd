#include <ctime>
#include <future>

#include "bench.h"
#include "net/tcp_network.h"
#include "support/network_world.h"

namespace vorn {
namespace {

constexpr int kFrames = 200'000;
constexpr int kBodySize = 64;

double ProcessorSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Lua interns its strings, so bodies that were all alike would cost it less than real ones.
std::vector<std::string> Bodies() {
    std::vector<std::string> bodies;
    for (int index = 0; index < kFrames; ++index) bodies.push_back(fmt::format("{:<{}}", index, kBodySize));
    return bodies;
}

// What the main thread and the socket thread spend on them, without the peer's share.
double SecondsToReceive(const NetworkWorld& world, const TcpPeer& peer, const std::string& frames) {
    world.Eval("count = 0");
    const double start = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
    auto peersShare = std::async(std::launch::async, [&] {
        peer.Send(frames);
        return ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
    });
    world.Await(fmt::format("count == {}", kFrames));
    const double notOurs = peersShare.get();
    return ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - start - notOurs;
}

const Suite kReceive("net/receive", [] {
    const NetworkWorld world;
    world.Eval("count = 0; function Network.OnMessage(id, body) count = count + 1 end");
    const TcpPeer peer = world.Connect();
    const std::vector<std::string> bodies = Bodies();
    std::string frames;
    for (const std::string& body : bodies) frames += Frame(body);

    const Ref<LuaFunction> handler = world.lua->GetFunction("Network.OnMessage");
    const auto bare = [&, L = world.lua->Handle()] {
        for (const std::string& body : bodies) {
            handler->Push(L);
            lua_pushinteger(L, 1);
            lua_pushlstring(L, body.data(), body.size());
            lua_pcall(L, 2, 0, 0);
        }
    };
    // Only this side's own threads count, so the pairs are made here.
    std::vector<double> ratios;
    for (int pair = 0; pair < 7; ++pair) {
        const double received = SecondsToReceive(world, peer, frames);
        ratios.push_back(received / SecondsOf(bare));
    }
    Report("processor time of a received frame, to a bare lua_pcall", Median(ratios), 10);
});

// On a connection of this thread's own, so that its allocations are the ones counted.
const Suite kSend("net/send", [] {
    const TcpListener listener;
    TcpNetwork network(1, std::make_unique<DefaultParser>());
    network.Connect("127.0.0.1", static_cast<std::uint16_t>(listener.Port()));
    network.Poll();
    const TcpPeer peer = listener.Accept();

    constexpr int kSent = 500;
    const NetMessage message(std::string(kBodySize, 'x'));
    const auto send = [&] {
        for (int frame = 0; frame < kSent; ++frame) {
            network.SendSocket(message);
            network.Poll();
        }
    };
    send();
    Report("allocations for each frame that the socket thread sends", AllocationsOf(send) / kSent, 0.05);
    if (peer.Receive(2 * kSent * (kBodySize + 4)).empty()) throw Error("nothing was sent");
});

}  // namespace
}  // namespace vorn
