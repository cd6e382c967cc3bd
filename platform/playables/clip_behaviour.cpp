#include "playables/clip_behaviour.h"

namespace vorn {

void FrameInfo::Describe(Class<FrameInfo>& type) {
    type.Field("deltaTime", &FrameInfo::deltaTime).Field("weight", &FrameInfo::weight);
}

void ClipBehaviour::Describe(Class<ClipBehaviour>& /*type*/) {}

const Described<FrameInfo> kFrameInfo("Engine.Playables.FrameInfo");
const Described<ClipBehaviour> kClipBehaviour("Engine.Timeline.ClipBehaviour");

}  // namespace vorn
