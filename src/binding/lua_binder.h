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
    // The registered classes and their bases, each once: all that scripts can reach of a class.
    static std::vector<const Type*> ReachableClasses();
};

}  // namespace vorn
