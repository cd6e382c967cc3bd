// Clip events that scripts add at run time, each tied to a callback, and the way from clip events to Lua's
// "Event.Brocast". The key of a registration is the integer parameter of its events.
#pragma once

#include <unordered_map>

#include "animation/animation_clip.h"
#include "base/delegate.h"
#include "core/manager.h"

namespace vorn {

class AnimationClipEventManager final : public Manager {
public:
    static constexpr const char* FuncName = "AnimationEventHandler";
    static constexpr const char* DispatcherFunctionName = "AnimationEventDispatcher";

    struct Func {
        std::string Name;
        std::string Param;
        Action<std::string> Fun;
        bool Once = false;
        Ref<AnimationClip> Clip;
    };

    // A key of its own for each callback that is or has been registered while it lives, and for whatever
    // else asks: never 0 nor small, so that it does not meet the numbers of authored events.
    int KeyOf(const Action<std::string>& fun);
    static int NewKey();

    void AddEvent(const Ref<SceneObject>& rece, const Ref<AnimationClip>& clip,
                  const Action<std::string>& fun, float time, const std::string& p, bool once);
    void AddEventOnce(const Ref<SceneObject>& rece, const Ref<AnimationClip>& clip,
                      const Action<std::string>& fun, float time, const std::string& p) {
        AddEvent(rece, clip, fun, time, p, true);
    }
    void RemoveEvent(const Ref<AnimationClip>& clip, const Action<std::string>& fun);

    void AnimationEventHandler(int p);
    void AnimationEventDirect(int p);
    void AnimationEventDispatcher(const std::string& eventName, int instanceId);

    const std::unordered_map<int, Func>& FuncDict() const { return funcDict; }

    static void Describe(Class<AnimationClipEventManager, Manager>& type);

private:
    std::unordered_map<int, Func> funcDict;
    std::vector<std::pair<std::weak_ptr<const Callee>, int>> m_keys;
};

// Calls Lua's "Event.Brocast" with the arguments when the Lua manager is there with its state open. A missing
// function is logged only when asked.
void Brocast(bool logMissing, Arguments arguments);

}  // namespace vorn
