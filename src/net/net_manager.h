// The manager through which the scripts open, use and close connections to the game server. Once a frame it
// passes what has happened to the functions of the Lua table Network.
#pragma once

#include <unordered_map>

#include "core/manager.h"
#include "net/engine_network.h"

namespace vorn {

class LuaFunction;

class NetManager final : public Manager, public IEngineNetworkHandler {
public:
    void OnConnected(IEngineNetwork& stream) override;
    void OnConnectFailed(IEngineNetwork& stream) override;
    void OnDisconnected(IEngineNetwork& stream) override;
    void OnDataReceived(IEngineNetwork& stream, const INetMessage& data) override;

    void Initlize();
    // Gives the connection's id at once. The outcome comes as Network.onConnected or Network.onConnectFail.
    int Connect(std::string ip, std::uint16_t port);
    // Closes only the sending side: frames that still arrive are passed on with the id 0.
    void Close(int id);
    // Dropped unless the connection has been reported and not closed. The code is not sent.
    void Send(int id, std::int16_t code, std::optional<std::string_view> buffer);

    void Update() override;

    static void Describe(Class<NetManager, Manager>& type);

private:
    void OnDestroy() override;

    const LuaFunction& Handler(std::string_view path);
    void ReportEnd(IEngineNetwork& stream, std::string_view path);

    std::unordered_map<int, Ref<IEngineNetwork>> m_streams;
    // Held, so that a run of messages does not make and release a reference to their handler for each.
    Ref<LuaFunction> m_lastHandler;
};

}  // namespace vorn
