#include "luahost/lua_timer.h"

#include "base/game_time.h"
#include "base/types/class.h"

namespace vorn {

void LuaTimer::Add(const std::string& timerTag, float delay, LuaFunction& callback, int limit) {
    Remove(timerTag);
    TimerObj timer;
    timer.delay = delay;
    timer.limit = limit;
    timer.last = Time::Now();
    timer.enabled = true;
    timer.timerTag = timerTag;
    timer.luaCallback = callback;
    if (const auto slot = _timers.Take(std::move(timer))) _timerIndexDict[timerTag] = *slot;
}

void LuaTimer::Remove(std::string_view timerTag) {
    const auto index = _timerIndexDict.find(timerTag);
    // The slot may have been freed since, and taken by another tag.
    if (index != _timerIndexDict.end() && _timers[index->second].timerTag == timerTag) {
        _timers.Free(index->second);
    }
}

void LuaTimer::Expand(int range) {
    _timers.Expand(range);
}

void LuaTimer::Update() {
    _timers.Tick([](const TimerObj& timer) {
        if (timer.luaCallback) timer.luaCallback->Call();
    });
}

// A callback may destroy the component: the rest of the pass then finds no slots.
void LuaTimer::OnDestroy() {
    _timers.Clear();
    _timerIndexDict.clear();
}

void LuaTimer::Describe(Class<LuaTimer, Behaviour>& type) {
    type.Method("Add", &LuaTimer::Add,
                Names("timerTag", "delay", "callback", "limit: the most calls, 0 or below for no limit"))
        .Method("Expand", &LuaTimer::Expand, Names("range"))
        .Method("Remove", &LuaTimer::Remove, Names("timerTag"))
        .Constant("Capacity", Capacity);
}

const Described<LuaTimer> kLuaTimer("LuaTimer");

}  // namespace vorn
