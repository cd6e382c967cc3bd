#include "animation/state_machine_behaviour.h"

#include "animation/animator.h"
#include "base/types/class.h"

namespace vorn {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return Animator::StringToHash(tag) == tagHash;
}

Ref<StateMachineBehaviour> StateMachineBehaviour::Copy() const {
    const Variant copy = GetType().Create();
    for (const Member* member : GetType().StoredMembers())
        member->Set(copy, member->Get(Variant(Ref<const Object>(this))));
    return copy.As<Ref<StateMachineBehaviour>>();
}

void AnimatorStateInfo::Describe(Class<AnimatorStateInfo>& type) {
    type.Method("IsName", &AnimatorStateInfo::IsName)
        .Method("IsTag", &AnimatorStateInfo::IsTag)
        .ReadOnly("fullPathHash", &AnimatorStateInfo::fullPathHash)
        .ReadOnly("shortNameHash", &AnimatorStateInfo::shortNameHash)
        .ReadOnly("tagHash", &AnimatorStateInfo::tagHash)
        .ReadOnly("length", &AnimatorStateInfo::length)
        .ReadOnly("normalizedTime", &AnimatorStateInfo::normalizedTime)
        .ReadOnly("speed", &AnimatorStateInfo::speed)
        .ReadOnly("speedMultiplier", &AnimatorStateInfo::speedMultiplier)
        .ReadOnly("loop", &AnimatorStateInfo::loop);
}

void StateMachineBehaviour::Describe(Class<StateMachineBehaviour>& type) {
    type.Method("OnStateEnter", &StateMachineBehaviour::OnStateEnter)
        .Method("OnStateUpdate", &StateMachineBehaviour::OnStateUpdate)
        .Method("OnStateExit", &StateMachineBehaviour::OnStateExit)
        .Method("OnStateMove", &StateMachineBehaviour::OnStateMove)
        .Method("OnStateIK", &StateMachineBehaviour::OnStateIK)
        .Method("OnStateMachineEnter", &StateMachineBehaviour::OnStateMachineEnter)
        .Method("OnStateMachineExit", &StateMachineBehaviour::OnStateMachineExit);
}

const Described<AnimatorStateInfo> kAnimatorStateInfo("Engine.AnimatorStateInfo");
const Described<StateMachineBehaviour> kStateMachineBehaviour("Engine.StateMachineBehaviour");

}  // namespace vorn
