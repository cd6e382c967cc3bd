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
    // The log, which the Lua manager registers before the rest.
    static void BindLog(LuaState& state);

    // In the order of registration; without the log's.
    static std::vector<const Type*> RegisteredClasses();
    static std::vector<const Type*> LogClasses();
    // The registered classes, the log's, their bases and the described classes that their members take and
    // give, each once, with the classes of the collections among those: all the classes that scripts can
    // reach.
    static std::vector<const Type*> ReachableClasses();
};

}  // namespace vorn
