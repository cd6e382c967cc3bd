/*
 * Ties callbacks to moments in animation clips by way of an integer key. `AddEvent` stores the
 * callback under its key and puts an event with that key into the clip; when the event fires,
 * `AnimationEventHandler` looks the key up and calls the callback. Keys belong to callbacks, not
 * to registrations, so `RemoveEvent` can find its record from the callback alone. The other two
 * handlers skip the table and pass their event on to Lua.
 */
#include "battle/animation_clip_event_manager.h"

#include "base/types/class.h"
#include "battle/animation_event_receiver.h"
#include "core/app_const.h"
#include "luahost/lua_helper.h"
#include "luahost/lua_manager.h"
#include "script/lua_state.h"

namespace vorn {
namespace {

std::shared_ptr<const Callee> CalleeOf(const Action<std::string>& fun) {
    // An action with several entries is identified by its first one alone.
    if (!fun || fun.Entries().empty()) throw Error("the callback is missing");
    return fun.Entries().front();
}

}  // namespace

void Brocast(bool logMissing, Arguments arguments) {
    // Both the manager and its state may be absent, and then the broadcast is dropped without a
    // log entry, whatever `logMissing` says.
    const Ref<LuaManager> lua = LuaHelper::GetLuaManager();
    const Ref<LuaState> state = lua ? lua->State() : nullptr;
    if (!state) return;
    if (const Ref<LuaFunction> function = state->GetFunction(GameConst::LuaBrocast, logMissing)) {
        function->CallWith(arguments);
    }
}

int AnimationClipEventManager::NewKey() {
    // An odd factor spreads the count over 30 bits without repeating; the top bit keeps the keys large.
    static std::uint32_t s_count = 0;
    // Bit 30 is set and the sign bit stays clear, so keys run from 0x40000000 to 0x7FFFFFFF. The
    // first count gives 0x5E3779B1, the second 0x7C6EF362. They repeat only after 2^30 calls.
    return static_cast<int>(0x40000000u | ((++s_count * 2654435761u) & 0x3FFFFFFFu));
}

int AnimationClipEventManager::KeyOf(const Action<std::string>& fun) {
    const std::shared_ptr<const Callee> callee = CalleeOf(fun);
    // Dropping dead callbacks first is what lets the loop below use `live` without a null check.
    std::erase_if(m_keys, [](const auto& known) { return known.first.expired(); });
    for (const auto& [known, key] : m_keys) {
        const std::shared_ptr<const Callee> live = known.lock();
        // A callback wrapped anew is another object but may still compare equal, and then it must
        // get its old key, or `RemoveEvent` would not find it.
        if (live == callee || live->Equals(*callee)) return key;
    }
    return m_keys.emplace_back(callee, NewKey()).second;
}

void AnimationClipEventManager::AddEvent(const Ref<SceneObject>& rece, const Ref<AnimationClip>& clip,
                                         const Action<std::string>& fun, float time, const std::string& p,
                                         bool once) {
    if (!rece) throw Error("the object that receives the event is missing");
    if (!clip) throw Error("the clip is missing");
    const int key = KeyOf(fun);
    // The same callback twice on one clip is logged and ignored, even at another time or with
    // another parameter.
    if (std::ranges::any_of(clip->Events(),
                            [&](const AnimationEvent& event) { return event.intParameter == key; })) {
        Log::Error("重复添加事件 clip = {} time = {} p = {}", clip->Name(), time, p);
        return;
    }
    rece->GetOrAddComponent<AnimationEventReceiver>();
    // The table has one record for each key, so a callback still registered for one clip cannot be
    // added to a second.
    if (funcDict.contains(key)) throw Error("An item with the same key has already been added. Key: {}", key);
    funcDict.emplace(key, Func{clip->Name(), p, fun, once, clip});
    clip->AddEvent({.time = time, .functionName = FuncName, .intParameter = key});
}

void AnimationClipEventManager::RemoveEvent(const Ref<AnimationClip>& clip, const Action<std::string>& fun) {
    if (!clip) throw Error("the clip is missing");
    // A callback never seen before is given a key here, which the table does not hold, so the call
    // ends without effect.
    const int key = KeyOf(fun);
    if (!funcDict.contains(key)) return;
    std::vector<AnimationEvent> kept;
    std::ranges::copy_if(clip->Events(), std::back_inserter(kept),
                         [&](const AnimationEvent& event) { return event.intParameter != key; });
    clip->SetEvents(std::move(kept));
    funcDict.erase(key);
}

void AnimationClipEventManager::AnimationEventHandler(int p) {
    // An event whose registration is gone finds no record and is ignored.
    const auto found = funcDict.find(p);
    if (found == funcDict.end()) return;
    // The record goes first, so that the callback may register again, and a failing one does not stay.
    const Func record = found->second;
    // Erasing the record leaves `found` dangling, so from here on only the copy is used. A
    // repeating registration skips both lines and keeps its record.
    if (record.Once && record.Clip) RemoveEvent(record.Clip, record.Fun);
    if (record.Once && !record.Clip) funcDict.erase(p);
    record.Fun(record.Param);
}

void AnimationClipEventManager::AnimationEventDirect(int p) {
    // The first argument is the name that Lua's listeners go by, the rest is what they receive.
    const Variant arguments[] = {"OnClipEventDirect", p};
    Brocast(false, arguments);
}

void AnimationClipEventManager::AnimationEventDispatcher(const std::string& eventName, int instanceId) {
    const Variant arguments[] = {DispatcherFunctionName, eventName, instanceId};
    Brocast(true, arguments);
}

void AnimationClipEventManager::Describe(Class<AnimationClipEventManager, Manager>& type) {
    type.Method("AddEventOnce", &AnimationClipEventManager::AddEventOnce,
                Names("rece", "clip", "fun", "time", "p"))
        .Method("AddEvent", &AnimationClipEventManager::AddEvent,
                Names("rece", "clip", "fun", "time", "p", "once"))
        .Method("RemoveEvent", &AnimationClipEventManager::RemoveEvent, Names("clip", "fun"))
        .Method("AnimationEventHandler", &AnimationClipEventManager::AnimationEventHandler, Names("p"))
        .Method("AnimationEventDirect", &AnimationClipEventManager::AnimationEventDirect, Names("p"))
        .Method("AnimationEventDispatcher", &AnimationClipEventManager::AnimationEventDispatcher,
                Names("eventName", "instanceId"))
        .Constant("DispatcherFunctionName", std::string(DispatcherFunctionName));
}

const Described<AnimationClipEventManager> kAnimationClipEventManager("AnimationClipEventManager");

}  // namespace vorn
