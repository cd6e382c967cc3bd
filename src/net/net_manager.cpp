/*
 * Links the scripts and the network layer in both directions. Connect, Close and Send go out by
 * connection id, while the stream callbacks come back and call a Lua function found by its path.
 * Close and Send act on an id only between its OnConnected report and its Close, the time it
 * spends in m_streams.
 */
#include "net/net_manager.h"

#include "base/scope_exit.h"
#include "base/types/class.h"
#include "luahost/lua_manager.h"
#include "net/engine_network_manager.h"
#include "script/lua_state.h"

namespace vorn {

void NetManager::OnConnected(IEngineNetwork& stream) {
    // Stored before the handler runs, so the script can already send on this id from within
    // Network.onConnected.
    m_streams[stream.GetId()] = stream;
    Handler("Network.onConnected").Call(stream.GetId());
}

void NetManager::OnConnectFailed(IEngineNetwork& stream) {
    ReportEnd(stream, "Network.onConnectFail");
}

void NetManager::OnDisconnected(IEngineNetwork& stream) {
    ReportEnd(stream, "Network.onDisconnected");
}

void NetManager::OnDataReceived(IEngineNetwork& stream, const INetMessage& data) {
    const int id = stream.GetId();
    Handler("Network.OnMessage").Call(m_streams.contains(id) ? id : 0, data.GetBody());
}

void NetManager::Initlize() {
    EngineNetworkManager::Inst().Initlize();
}

int NetManager::Connect(std::string ip, std::uint16_t port) {
    return EngineNetworkManager::Inst()
        .CreateTcpConnect(std::move(ip), port, *this, std::make_unique<DefaultParser>())
        ->GetId();
}

void NetManager::Close(int id) {
    // The id leaves the map before Shutdown runs, so a second Close or a later Send finds nothing
    // and does nothing.
    if (const auto stream = m_streams.extract(id)) stream.mapped()->Shutdown();
}

void NetManager::Send(int id, std::int16_t /*code*/, std::optional<std::string_view> buffer) {
    const auto stream = m_streams.find(id);
    if (stream != m_streams.end()) stream->second->Send(std::make_unique<NetMessage>(buffer.value_or("")));
}

void NetManager::Update() {
    EngineNetworkManager::Inst().Loop();
}

void NetManager::OnDestroy() {
    EngineNetworkManager::Inst().Destory();
}

const LuaFunction& NetManager::Handler(std::string_view path) {
    // Looked up for each event, so a function the scripts have replaced takes effect at the next
    // one. The reference returned below points into m_lastHandler and holds only until the next
    // lookup.
    m_lastHandler = Lua()->OpenState()->GetFunction(path);
    if (!m_lastHandler) throw Error("the network event for {} is lost", path);
    return *m_lastHandler;
}

void NetManager::ReportEnd(IEngineNetwork& stream, std::string_view path) {
    // Set up before the lookup, so the stream is unregistered even when the handler is missing or
    // throws, yet only after the script was told.
    const ScopeExit unregister([&] { EngineNetworkManager::Inst().RemoveWork(stream); });
    Handler(path).Call(stream.GetId());
}

void NetManager::Describe(Class<NetManager, Manager>& type) {
    type.Method("OnConnected", &NetManager::OnConnected, Names("stream"))
        .Method("OnConnectFailed", &NetManager::OnConnectFailed, Names("stream"))
        .Method("OnDisconnected", &NetManager::OnDisconnected, Names("stream"))
        .Method(
            "OnDataReceived",
            [](NetManager& self, IEngineNetwork& stream, const NetMessage& data) {
                self.OnDataReceived(stream, data);
            },
            Names("stream", "data"))
        .Method("Initlize", &NetManager::Initlize)
        .Method("Connect", &NetManager::Connect, Names("ip", "port"))
        .Method("Close", &NetManager::Close, Names("id"))
        .Method("Send", &NetManager::Send, Names("id", "code: not sent, whatever it is", "buffer"));
}

const Described<NetManager> kNetManager("NetManager");

}  // namespace vorn
