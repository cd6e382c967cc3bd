// A part of an animator state, with fields that the controller's file fills. Each animator has an instance
// of its own for each state that lists one, which hears the animator enter the state, update it, and leave
// it, with the state's length and its normalised time, which goes on past 1 in a loop.
#pragma once

#include "animation/pose.h"

namespace vorn {

class Animator;

struct AnimatorStateInfo {
    static void Describe(Class<AnimatorStateInfo>& type);

    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;

    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    // In seconds, at the state's speed; at speed 0, those of the clip.
    float length = 0;
    float normalizedTime = 0;
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;
};

class StateMachineBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // After the state's clips have been written in a frame.
    virtual void OnStateMove(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // Likewise, on a layer with its inverse-kinematics pass.
    virtual void OnStateIK(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // Of a behaviour of a sub-state machine, as the layer goes into it and out of it.
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/) {}

    // When the animator's own instance has its stored fields, and when the animator lets go of it: at a
    // rebind, a new controller, or its own end.
    virtual void Awake() {}
    virtual void OnDestroy() {}

    // A copy with the same stored fields.
    Ref<StateMachineBehaviour> Copy() const;

    static void Describe(Class<StateMachineBehaviour>& type);

protected:
    StateMachineBehaviour() = default;
};

}  // namespace vorn
