/*
 * Launches the framework with a script that notes the last connected id, hands the scripts the
 * network manager and the listener's port, and clears the log of what start-up wrote.
 */
#include "support/network_world.h"

#include "core/facade.h"
#include "net/net_manager.h"

namespace vorn {

NetworkWorld::NetworkWorld() {
    LaunchScript("Network = {onConnected = function(id) connected = id end}");
    SetGlobal("net", AppFacade::Instance().GetManager<NetManager>(ManagerName::Net));
    SetGlobal("port", listener.Port());
    log.Clear();
}

TcpPeer NetworkWorld::Connect() const {
    Eval("id = net:Connect('127.0.0.1', port)");
    Await("connected == id");
    return listener.Accept();
}

void NetworkWorld::Await(std::string_view condition) const {
    // Compiled once and called after each step. The double `not` makes a boolean of any Lua value,
    // so a global that is still nil counts as false.
    const Ref<LuaFunction> holds = lua->Load(fmt::format("return not not ({})", condition), "condition");
    StepUntil([&] { return holds->Call().As<bool>(); });
}

}  // namespace vorn
