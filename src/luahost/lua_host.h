// A Lua state with its script loader: what the Lua manager and its twin for tools have in common. Without a
// state, before start-up and after Close, whatever would call into Lua throws.
#pragma once

#include <optional>
#include <vector>

#include "base/types/member.h"

namespace vorn {

class LuaLoader;
class LuaState;

class LuaHost {
public:
    using Results = std::optional<std::vector<Variant>>;

    // Empty while there is none.
    Ref<LuaState> State() const { return m_LuaState; }
    Ref<LuaLoader> Loader() const { return m_Loader; }
    // Throws while there is none.
    Ref<LuaState> OpenState() const;

    void DoFile(std::string_view filename) const;
    void DoString(std::string_view chunk) const;
    // By a dotted path from the globals. A missing function is logged, and gives nothing.
    Results CallFunction(std::string_view funcName, Arguments args) const;
    void LuaGC() const;

protected:
    // The steps of start-up, in order.
    void TakeState(Ref<LuaState> state);
    void BindApi() const;
    void AddScripts() const;
    void RunMain() const;

    // A script may ask for this: the state is freed once the outermost call into it has returned.
    void CloseState();

private:
    Ref<LuaState> m_LuaState;
    Ref<LuaLoader> m_Loader;
};

}  // namespace vorn
