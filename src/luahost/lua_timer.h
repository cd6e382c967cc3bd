// Repeating timers for scripts, each under a tag. They tick in slot order, and go with the component.
#pragma once

#include "base/text.h"
#include "core/timing/timer_slots.h"
#include "scene/behaviour.h"
#include "script/lua_reference.h"

namespace vorn {

class LuaTimer final : public Behaviour {
public:
    static constexpr int Capacity = TimerSlots<TimerSlot>::Capacity;

    // Starts the tag's timer anew. With a limit above 0 it calls at most that often.
    void Add(const std::string& timerTag, float delay, LuaFunction& callback, int limit);
    void Remove(std::string_view timerTag);
    void Expand(int range);

    static void Describe(Class<LuaTimer, Behaviour>& type);

private:
    struct TimerObj : TimerSlot {
        std::string timerTag;
        Ref<LuaFunction> luaCallback;
    };

    void Update() override;
    void OnDestroy() override;

    TimerSlots<TimerObj> _timers;
    TextMap<std::size_t> _timerIndexDict;
};

}  // namespace vorn
