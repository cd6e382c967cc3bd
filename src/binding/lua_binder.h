// Registers the scripting API with a Lua state: every module, class and callback constructor, in a fixed
// order.
#pragma once

namespace vorn {

class LuaState;

class LuaBinder {
public:
    LuaBinder() = delete;

    static void Bind(LuaState& state);
};

}  // namespace vorn
