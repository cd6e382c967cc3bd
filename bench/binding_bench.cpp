#include "bench.h"
#include "binding/lua_binder.h"
#include "script/lua_state.h"
#include "support/script_world.h"

namespace vorn {
namespace {

// Work of a fixed size, which builds of different trees do alike: the baseline that lets the registration
// passes of two trees be compared.
volatile double g_sink = 0;

void FixedWork() {
    double sum = 0;
    for (int step = 1; step <= 2'000'000; ++step) sum += 1.0 / step;
    g_sink = sum;
}

// A state with the pass, and one without; the pass is what lies between the two. The pass of 322 classes,
// before the module tree, measured 2.6 here, and this one may take 1.5 times that.
const Suite kPass("binding/pass", [] {
    TestWorld world;
    const auto bound = [&] {
        const Ref<LuaState> state = LuaState::Create();
        LuaBinder::Bind(*state);
        state->Close();
        world.log.Clear();
    };
    const auto bare = [] { LuaState::Create()->Close(); };
    Report("a state with the registration pass, to a fixed piece of work",
           RatioOfPairs(bound, &FixedWork, 31), 4);
    Report("a state without it, to the same", RatioOfPairs(bare, &FixedWork, 31), 0.2);
});

}  // namespace
}  // namespace vorn
