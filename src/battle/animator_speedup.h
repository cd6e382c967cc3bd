// A speed for a model's animator, kept for the scripts and the content; nothing reads it yet.
#pragma once

#include "animation/animator.h"

namespace vorn {

class AnimatorSpeedup final : public Behaviour {
public:
    static void Describe(Class<AnimatorSpeedup, Behaviour>& type);

    float speed = 1;
    Ref<Animator> animator;
};

}  // namespace vorn
