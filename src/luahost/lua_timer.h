// Repeating timers for scripts, each under a tag. They tick in slot order, and go with the component.
#pragma once

#include "base/text.h"
#include "scene/behaviour.h"
#include "script/lua_reference.h"

namespace vorn {

class LuaTimer final : public Behaviour {
public:
    static constexpr int Capacity = 100;

    // Starts the tag's timer anew. With a limit above 0 it calls at most that often.
    void Add(const std::string& timerTag, float delay, LuaFunction& callback, int limit);
    void Remove(std::string_view timerTag);
    void Expand(int range);

    static void Describe(Class<LuaTimer, Behaviour>& type);

private:
    struct TimerObj {
        std::string timerTag;
        float delay = 0;
        int limit = 0;
        Ref<LuaFunction> luaCallback;
        int count = 0;
        float last = 0;
        bool enabled = false;
    };

    void Update() override;

    std::vector<TimerObj> _timers{Capacity};
    TextMap<std::size_t> _timerIndexDict;
};

}  // namespace vorn
