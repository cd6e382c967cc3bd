// Registers the scripting API with a Lua state: every module, class and callback constructor, in a fixed
// order.
#pragma once

#include <vector>

namespace vorn {

class LuaState;
class Type;

class LuaBinder {
public:
    LuaBinder() = delete;

    static void Bind(LuaState& state);

    // In the order of registration.
    static std::vector<const Type*> RegisteredClasses();
    // The registered classes, their bases and the described classes that their members take and give, each
    // once: all the classes that scripts can reach.
    static std::vector<const Type*> ReachableClasses();
};

}  // namespace vorn
