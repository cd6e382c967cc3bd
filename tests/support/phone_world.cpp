/*
 * Launches a game whose script writes calls into the Lua table `heard`, which the test then
 * empties from C++. Other helpers read the calls that the simulated phone recorded, and send it
 * answers as a native library would.
 */
#include "support/phone_world.h"

#include "phone/phone.h"
#include "phone/simulated/simulation.h"

namespace vorn {

void PhoneWorld::LaunchHearing(std::initializer_list<std::string_view> globals, Files source) {
    std::string script = R"(
        heard = {}
        function main() end
        function Note(name) return function(value) heard[#heard + 1] = name .. ":" .. value end end
        function Add(class) return Engine.SceneObject.New("host"):AddComponent(typeof(class)) end
    )";
    // For the name `OnPay` this adds `OnPay = Note('OnPay')`, and a call `OnPay("x")` is then
    // noted as "OnPay:x". The argument is joined with `..`, so a nil or a boolean raises a Lua
    // error.
    for (const std::string_view name : globals) script += fmt::format("{0} = Note('{0}') ", name);
    // Replaces a "Lua/main.lua" that the source brought along.
    source["Lua/main.lua"] = script;
    Launch(std::move(source));
    log.Clear();
}

// Takes notes from the front until none are left, so they come oldest first and a second call
// finds only newer ones.
std::vector<std::string> PhoneWorld::Heard() const {
    std::vector<std::string> heard;
    while (Eval("return #heard > 0").As<bool>()) {
        heard.push_back(Eval("return table.remove(heard, 1)").As<std::string>());
    }
    return heard;
}

std::vector<std::string> PhoneWorld::CallsTo(std::string_view service) {
    // The dot belongs to the prefix, so that "Pay" does not match a service named "PayTest".
    const std::string prefix = fmt::format("{}.", service);
    std::vector<std::string> calls;
    for (const std::string& call : PhoneSimulation::Calls()) {
        if (call.starts_with(prefix)) calls.push_back(call.substr(prefix.size()));
    }
    return calls;
}

void PhoneWorld::Answer(std::string_view object, std::string_view function, std::string_view parameter) {
    // The parameter goes in as raw JSON, so a string needs its own quotes: "\"ok\"", not "ok".
    Phone::SendMessage(
        std::string(object), "onNativeCallback",
        fmt::format(R"({{"callbackMessageKeyFunctionName": "{}", "callbackMessageKeyParameter": {}}})",
                    function, parameter));
    Step();
}

std::string PhoneWorld::WholeLog() const {
    // Grouped by type, not in the order of logging.
    return fmt::format("{}\n{}\n{}", fmt::join(log.Lines(), "\n"), fmt::join(log.Warnings(), "\n"),
                       fmt::join(log.Errors(), "\n"));
}

}  // namespace vorn
