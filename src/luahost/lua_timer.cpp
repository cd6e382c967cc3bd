#include "luahost/lua_timer.h"

#include "base/game_time.h"
#include "base/types/class.h"

namespace vorn {
namespace {

constexpr int kMostSlots = 100'000;

}  // namespace

void LuaTimer::Add(const std::string& timerTag, float delay, LuaFunction& callback, int limit) {
    Remove(timerTag);
    const auto slot = std::ranges::find(_timers, false, &TimerObj::enabled);
    if (slot == _timers.end()) return Log::Warning("timer count overflow! capacity: {}", Capacity);

    _timerIndexDict[timerTag] = slot - _timers.begin();
    *slot = {.timerTag = timerTag,
             .delay = delay,
             .limit = limit,
             .luaCallback = callback,
             .last = Time::Now(),
             .enabled = true};
}

void LuaTimer::Remove(std::string_view timerTag) {
    const auto index = _timerIndexDict.find(timerTag);
    // The slot may have been freed since, and taken by another tag.
    if (index != _timerIndexDict.end() && _timers[index->second].timerTag == timerTag) {
        _timers[index->second] = {};
    }
}

void LuaTimer::Expand(int range) {
    if (range > kMostSlots - std::ssize(_timers)) throw Error("a LuaTimer has at most {} slots", kMostSlots);
    _timers.resize(_timers.size() + std::max(range, 0));
}

// By index: a callback may expand the slots, or destroy the component.
void LuaTimer::Update() {
    const float now = Time::Now();
    for (std::size_t slot = 0; slot < _timers.size() && !IsDestroyed(); ++slot) {
        TimerObj& timer = _timers[slot];
        if (!timer.enabled || now - timer.last <= timer.delay) continue;
        timer.last = now;
        if (++timer.count > timer.limit && timer.limit > 0) {
            timer = {};
        } else if (timer.luaCallback) {
            timer.luaCallback->Call();
        }
    }
}

void LuaTimer::Describe(Class<LuaTimer, Behaviour>& type) {
    type.Method("Add", &LuaTimer::Add)
        .Method("Expand", &LuaTimer::Expand)
        .Method("Remove", &LuaTimer::Remove)
        .Constant("Capacity", Capacity);
}

const Described<LuaTimer> kLuaTimer("LuaTimer");

}  // namespace vorn
