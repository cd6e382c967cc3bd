/*
 * Registers the frame data and the behaviour base class under their content names. Of the
 * behaviour's notices only the play and pause ones are exposed, not ProcessFrame or the node
 * notices.
 */
#include "playables/clip_behaviour.h"

#include "playables/graph.h"

namespace vorn {

void FrameInfo::Describe(Class<FrameInfo>& type) {
    type.Field("deltaTime", &FrameInfo::deltaTime).Field("weight", &FrameInfo::weight);
}

void ClipBehaviour::Describe(Class<ClipBehaviour>& type) {
    type.Method("OnPlay", &ClipBehaviour::OnPlay, Names("node", "info"))
        .Method("OnPause", &ClipBehaviour::OnPause, Names("node", "info"));
}

const Described<FrameInfo> kFrameInfo("Engine.Playables.FrameInfo");
const Described<ClipBehaviour> kClipBehaviour("Engine.Timeline.ClipBehaviour");

}  // namespace vorn
