/*
 * Registers two stored fields, a speed and an animator, with the type system and has no other
 * behaviour.
 */
#include "battle/animator_speedup.h"

#include "base/types/class.h"

namespace vorn {

void AnimatorSpeedup::Describe(Class<AnimatorSpeedup, Behaviour>& type) {
    type.Field("speed", &AnimatorSpeedup::speed, Stored)
        .Field("animator", &AnimatorSpeedup::animator, Stored);
}

const Described<AnimatorSpeedup> kAnimatorSpeedup("AnimatorSpeedup");

}  // namespace vorn
