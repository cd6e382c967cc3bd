// The timeline's own kinds of track. An animation track plays animation clips on its bound object, blended by
// the weights of its clips, a looping one going round; an activation track keeps its bound object active
// while one of its clips plays, and inactive otherwise.
#pragma once

#include "animation/pose.h"
#include "playables/timeline.h"

namespace vorn {

// An animation track's clip: the animation clip, played from its start.
class AnimationClipAsset final : public ClipAsset {
public:
    Ref<Node> Build(Graph& graph, SceneObject& owner) override;

    static void Describe(Class<AnimationClipAsset, ClipAsset>& type);

    Ref<AnimationClip> clip;
};

class AnimationTrack final : public Track {
public:
    Ref<Node> CreateMixer(Graph& graph, SceneObject& owner, int inputCount) override;

    static void Describe(Class<AnimationTrack, Track>& type);
};

class ActivationTrack final : public Track {
public:
    Ref<Node> CreateMixer(Graph& graph, SceneObject& owner, int inputCount) override;

    static void Describe(Class<ActivationTrack, Track>& type);
};

}  // namespace vorn
