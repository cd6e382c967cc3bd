/*
 * Runs Lua step functions as routines of a host behaviour. Register hands a LuaWaits object to the
 * embedded waits.lua chunk, through which scripts reach Start. Start wraps a step function in
 * Drive, which calls it, awaits what it names, and calls it again until it returns nothing.
 */
#include "script/lua_waits.h"

#include "base/embedded_files.h"
#include "base/types/class.h"
#include "script/lua_module.h"

namespace vorn {
namespace {

// Each call of `step` runs the script up to its next wait, and names that; or it names the failure, with the
// script's message and its routine's traceback.
Routine Drive(Ref<LuaFunction> step) {
    // The Ref is taken by value, so the coroutine's own frame keeps the function alive across the
    // waits.
    while (step) {
        std::vector<Variant> wait = step->CallForAll({});
        if (wait.empty()) co_return;
        // A step may return its wait's name alone; padding lets the places 1 and 2 be read all the
        // same.
        wait.resize(3);
        if (wait[0] == "failed") throw LuaError(wait[1].ToString(), wait[2].ToString());
        if (wait[0] == "endOfFrame") {
            co_await EndOfFrame();
        } else if (wait[0] == "seconds") {
            const auto seconds = wait[1].As<float>();
            co_await WaitSeconds(seconds);
        } else if (wait[0] == "realSeconds") {
            const auto seconds = wait[1].As<float>();
            co_await WaitRealSeconds(seconds);
        } else if (wait[0] == "operation") {
            const auto operation = wait[1].As<Ref<Operation>>();
            co_await operation;
        } else {
            // Any other name waits for the next frame.
            co_await NextFrame();
        }
    }
}

}  // namespace

void LuaWaits::Register(LuaState& state, Behaviour& host) {
    // Start returns a RunningRoutine to the script, so its class is there before the chunk runs.
    for (const Type* type : Classes()) LuaModule(state).Register(*type);
    state.Load(EmbeddedFiles::Read("lua/waits.lua"), "runtime/waits.lua")->Call(New<LuaWaits>(host));
}

std::vector<const Type*> LuaWaits::Classes() {
    return {&TypeOf<RunningRoutine>()};
}

Ref<RunningRoutine> LuaWaits::Start(LuaFunction& step) {
    return m_host->StartRoutine(Drive(step));
}

std::string LuaWaits::TypeNameOf(const Variant& value) {
    return value.IsNil() ? "nil" : value.GetType().Name();
}

void LuaWaits::Describe(Class<LuaWaits>& type) {
    type.Method("Start", &LuaWaits::Start)
        .Function("IsOperation", &IsOperation)
        .Function("IsRoutine", &IsRoutine)
        .Function("TypeNameOf", &TypeNameOf);
}

const Described<LuaWaits> kLuaWaits("Script.LuaWaits");

}  // namespace vorn
