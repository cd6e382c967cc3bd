#include "battle/animation_clip_event_manager.h"

#include "base/types/class.h"

namespace vorn {

const Described<AnimationClipEventManager> kAnimationClipEventManager("AnimationClipEventManager");

}  // namespace vorn
