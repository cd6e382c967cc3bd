// A part of an animator state, with fields that the controller's file fills. Each animator has an instance
// of its own for each state that lists one, which hears the animator enter the state, update it, and leave
// it, with the state's length and its normalised time, which goes on past 1 in a loop.
#pragma once

#include "animation/pose.h"

namespace vorn {

class Animator;

struct PlayingState {
    static void Describe(Class<PlayingState>& type);

    bool HasName(std::string_view name) const;
    bool HasTag(std::string_view tag) const;

    int pathHash = 0;
    int nameHash = 0;
    int tagHash = 0;
    // In seconds, at the state's speed; at speed 0, those of the clip.
    float length = 0;
    float normalizedTime = 0;
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;
};

class StateBehaviour : public Object {
public:
    virtual void OnStateEntered(Animator& /*animator*/, const PlayingState& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdated(Animator& /*animator*/, const PlayingState& /*state*/, int /*layer*/) {}
    virtual void OnStateExited(Animator& /*animator*/, const PlayingState& /*state*/, int /*layer*/) {}
    // After the state's clips have been written in a frame.
    virtual void OnStateMoved(Animator& /*animator*/, const PlayingState& /*state*/, int /*layer*/) {}
    // Likewise, on a layer with its inverse-kinematics pass.
    virtual void OnStateIK(Animator& /*animator*/, const PlayingState& /*state*/, int /*layer*/) {}
    // Of a behaviour of a sub-state machine, as the layer goes into it and out of it.
    virtual void OnStateMachineEntered(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExited(Animator& /*animator*/, int /*stateMachinePathHash*/) {}

    // When the animator's own instance has its stored fields, and when the animator lets go of it: at a
    // rebind, a new controller, or its own end.
    virtual void Awake() {}
    virtual void OnDestroy() {}

    // A copy with the same stored fields.
    Ref<StateBehaviour> Copy() const;

    static void Describe(Class<StateBehaviour>& type);

protected:
    StateBehaviour() = default;
};

}  // namespace vorn
