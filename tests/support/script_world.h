// TestWorlds with the shared Lua state.
#pragma once

#include "script/lua_state.h"
#include "support/test_world.h"

namespace vorn {

class LuaWorld : public TestWorld {
public:
    // Gives the chunk's first result. A Lua error is thrown.
    Variant Eval(std::string_view chunk) const;
    // The message of the error that the chunk raises; empty when it raises none.
    std::string ErrorOf(std::string_view chunk) const;
    void SetGlobal(std::string_view name, const Variant& value) const;

    const Ref<LuaState> lua = LuaState::Shared();
};

// The scripting API is bound, and the beats and waits run. The framework's managers are not started.
class ScriptWorld : public LuaWorld {
public:
    ScriptWorld();
};

}  // namespace vorn
