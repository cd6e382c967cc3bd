// Beside a model's animator: gives each of its clips that has no events a start and an end event, and
// broadcasts those, and its own enabling and disabling, to Lua.
#pragma once

#include <unordered_map>

#include "animation/animator.h"
#include "scene/behaviour.h"

namespace vorn {

class LuaManager;

class AnimatorEventRegister final : public Behaviour {
public:
    enum class EventType { Start = 1, End = 2 };

    // What the "OnClipEvent" broadcast carries.
    class AnimatorClipEventData final : public Object {
    public:
        AnimatorClipEventData(std::string name, EventType type, Ref<AnimationClip> clip)
            : Name(std::move(name)), Type(type), Clip(std::move(clip)) {}

        std::string ToString() const override;

        static void Describe(Class<AnimatorClipEventData>& type);

        std::string Name;
        EventType Type;
        Ref<AnimationClip> Clip;
    };

    void OnClipEvent(int key);

    static void Describe(Class<AnimatorEventRegister, Behaviour>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void AddEvent(const Ref<AnimationClip>& clip, EventType type, float time);

    Ref<Animator> animator;
    Ref<AnimatorController> runtimeAnimatorController;
    std::optional<std::vector<Ref<AnimationClip>>> clips;
    Ref<LuaManager> luaManager;
    std::unordered_map<int, Ref<AnimatorClipEventData>> eventDatas;
};

}  // namespace vorn
