// Registers the scripting API with a Lua state in one pass: the module tree, its classes and callback
// constructors in a fixed order, and the one class that waits for a script to require it.
#pragma once

#include <lua.hpp>

#include <span>
#include <string_view>
#include <vector>

namespace vorn {

class LuaState;
class Type;

class LuaBinder {
public:
    LuaBinder() = delete;

    // The steps of the pass, in order. Bind takes each into a Lua state; a test can count them.
    class Steps {
    public:
        virtual ~Steps() = default;

        // One step of a dotted name; the root has none.
        virtual void BeginModule(std::string_view name) = 0;
        virtual void EndModule() = 0;
        // The class, with the types that belong to it and that its registration brings along.
        virtual void RegClass(const Type& type, std::span<const Type* const> brought) = 0;
        // The Lua function that makes a callback of the type.
        virtual void RegFunction(const Type& callback) = 0;
        virtual void AddPreload(std::string_view name, lua_CFunction opener, const Type& type) = 0;
    };

    static void Bind(LuaState& state);
    static void Walk(Steps& steps);
    // The log, which the Lua manager registers before the rest.
    static void BindLog(LuaState& state);
    // The opener of the preloaded class, which leaves its class table on the stack.
    static int LuaOpen_AnimatorClipInfo(lua_State* L);

    // In the order of registration, with the types that each brings; without the log's and the preloaded.
    static std::vector<const Type*> RegisteredClasses();
    static std::vector<const Type*> LogClasses();
    static std::vector<const Type*> PreloadedClasses();
    // The registered classes, the log's, the preloaded, the runtime's own, their bases and the described
    // classes that their members take and give, each once, with the classes of the collections among those:
    // all the classes that scripts can reach.
    static std::vector<const Type*> ReachableClasses();
};

}  // namespace vorn
