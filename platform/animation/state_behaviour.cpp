/*
 * Answers whether a playing state has a given name or tag, copies behaviours, and describes both
 * types so that they can be used by name. The tests hash their argument with the animator's own
 * function and compare it with the hashes that the state holds. Copying works through the type's
 * member descriptions, not through a copy constructor.
 */
#include "animation/state_behaviour.h"

#include "animation/animator.h"
#include "base/types/class.h"

namespace vorn {

bool PlayingState::HasName(std::string_view name) const {
    const int hash = Animator::HashOf(name);
    // A match with either hash is enough, so a state answers to its name and to its path.
    return hash == nameHash || hash == pathHash;
}

bool PlayingState::HasTag(std::string_view tag) const {
    return Animator::HashOf(tag) == tagHash;
}

Ref<StateBehaviour> StateBehaviour::Copy() const {
    // The new object has the type that GetType reports. Only stored members are carried over;
    // anything else keeps what creation gave it.
    const Variant copy = GetType().Create();
    for (const Member* member : GetType().StoredMembers())
        member->Set(copy, member->Get(Variant(Ref<const Object>(this))));
    return copy.As<Ref<StateBehaviour>>();
}

void PlayingState::Describe(Class<PlayingState>& type) {
    type.Method("HasName", &PlayingState::HasName, Names("name"))
        .Method("HasTag", &PlayingState::HasTag, Names("tag"))
        .ReadOnly("pathHash", &PlayingState::pathHash)
        .ReadOnly("nameHash", &PlayingState::nameHash)
        .ReadOnly("tagHash", &PlayingState::tagHash)
        .ReadOnly("length", &PlayingState::length)
        .ReadOnly("normalizedTime", &PlayingState::normalizedTime)
        .ReadOnly("speed", &PlayingState::speed)
        .ReadOnly("speedMultiplier", &PlayingState::speedMultiplier)
        .ReadOnly("loop", &PlayingState::loop);
}

void StateBehaviour::Describe(Class<StateBehaviour>& type) {
    // The names follow the order of each hook's arguments.
    type.Method("OnStateEntered", &StateBehaviour::OnStateEntered,
                Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateUpdated", &StateBehaviour::OnStateUpdated,
                Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateExited", &StateBehaviour::OnStateExited, Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateMoved", &StateBehaviour::OnStateMoved, Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateIK", &StateBehaviour::OnStateIK, Names("animator", "stateInfo", "layerIndex"))
        .Method("OnStateMachineEntered", &StateBehaviour::OnStateMachineEntered,
                Names("animator", "stateMachinePathHash"))
        .Method("OnStateMachineExited", &StateBehaviour::OnStateMachineExited,
                Names("animator", "stateMachinePathHash"));
}

// Nothing here reads these two constants: constructing them is what ties each type to its name.
const Described<PlayingState> kPlayingState("Engine.PlayingState");
const Described<StateBehaviour> kStateBehaviour("Engine.StateBehaviour");

}  // namespace vorn
