/*
 * Answers name and tag questions about a playing state by hash, copies a behaviour member by
 * member through its type's description, and describes both types by name. The state itself holds
 * no text, only hashes, so each question hashes the text that it is given. Copy depends on the
 * description as well: it carries over just the members that the type lists as stored.
 */
#include "animation/state_machine_behaviour.h"

#include "animation/animator.h"
#include "base/types/class.h"

namespace vorn {

// Either the short name or the full path will do. Only hashes are compared, so two texts with
// equal hashes count as the same name.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return Animator::StringToHash(tag) == tagHash;
}

// Starts from a new object of the type that GetType gives and overwrites its stored members, so
// anything not stored keeps its value from creation. It does not call Awake itself.
Ref<StateMachineBehaviour> StateMachineBehaviour::Copy() const {
    const Variant copy = GetType().Create();
    for (const Member* member : GetType().StoredMembers())
        member->Set(copy, member->Get(Variant(Ref<const Object>(this))));
    return copy.As<Ref<StateMachineBehaviour>>();
}

// The fields are registered as read-only, so they cannot be set through this description.
void AnimatorStateInfo::Describe(Class<AnimatorStateInfo>& type) {
    type.Method("IsName", &AnimatorStateInfo::IsName, Names("name"))
        .Method("IsTag", &AnimatorStateInfo::IsTag, Names("tag"))
        .ReadOnly("fullPathHash", &AnimatorStateInfo::fullPathHash)
        .ReadOnly("shortNameHash", &AnimatorStateInfo::shortNameHash)
        .ReadOnly("tagHash", &AnimatorStateInfo::tagHash)
        .ReadOnly("length", &AnimatorStateInfo::length)
        .ReadOnly("normalizedTime", &AnimatorStateInfo::normalizedTime)
        .ReadOnly("speed", &AnimatorStateInfo::speed)
        .ReadOnly("speedMultiplier", &AnimatorStateInfo::speedMultiplier)
        .ReadOnly("loop", &AnimatorStateInfo::loop);
}

// Awake, OnDestroy and Copy are not registered here.
void StateMachineBehaviour::Describe(Class<StateMachineBehaviour>& type) {
    type.Method("OnStateEnter", &StateMachineBehaviour::OnStateEnter,
                Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateUpdate", &StateMachineBehaviour::OnStateUpdate,
                Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateExit", &StateMachineBehaviour::OnStateExit,
                Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateMove", &StateMachineBehaviour::OnStateMove,
                Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateIK", &StateMachineBehaviour::OnStateIK, Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateMachineEnter", &StateMachineBehaviour::OnStateMachineEnter,
                Names("animator", "stateMachinePathHash"))
        .Method("OnStateMachineExit", &StateMachineBehaviour::OnStateMachineExit,
                Names("animator", "stateMachinePathHash"));
}

const Described<AnimatorStateInfo> kAnimatorStateInfo("Engine.AnimatorStateInfo");
const Described<StateMachineBehaviour> kStateMachineBehaviour("Engine.StateMachineBehaviour");

}  // namespace vorn
