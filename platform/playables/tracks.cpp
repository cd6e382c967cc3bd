/*
 * Provides the animation and activation tracks. The mixers do the work in ProcessFrame, from the
 * times and weights that the graph has just given their inputs; the clips' own nodes only carry
 * data. Both mixers resolve the track's binding to a scene object and do nothing without one.
 */
#include "playables/tracks.h"

namespace vorn {
namespace {

// The scene object that a binding stands for: itself, or a component's.
SceneObject* BoundObject(EngineObject* bound) {
    if (auto* object = dynamic_cast<SceneObject*>(bound)) return object;
    if (auto* component = dynamic_cast<Component*>(bound)) return &component->GetSceneObject();
    return nullptr;
}

// Does nothing itself: it carries the clip from the asset to the mixer, which finds it by casting
// the input's behaviour.
class AnimationClipBehaviour final : public CopiedBehaviour<AnimationClipBehaviour> {
public:
    Ref<AnimationClip> clip;
};

// Binds each input's clip to a pose of the bound object when that object is first seen, and again when the
// binding changes, then adds up the inputs that play.
class AnimationMixer final : public CopiedBehaviour<AnimationMixer> {
public:
    void ProcessFrame(Node& node, const FrameInfo& /*info*/, EngineObject* bound) override {
        SceneObject* target = BoundObject(bound);
        if (!target) return;
        // True on the first frame as well, since m_target starts null. It must precede the loop,
        // which indexes the m_clips that Bind sizes.
        if (target != m_target.Get()) Bind(node, *target);
        m_played.clear();
        for (int index = 0; index < node.InputCount(); ++index) {
            const Ref<Node> input = node.GetInput(index);
            const BoundClip& clip = m_clips[static_cast<std::size_t>(index)];
            // Passes over inputs outside their clip, and those for which Bind found no animation.
            if (input->Weight() <= 0 || !clip.Clip()) continue;
            // A looping clip goes round for as long as its timeline clip lasts; another holds its last pose.
            const auto time = static_cast<float>(input->Time());
            const float length = clip.Clip()->Length();
            // A length of 0 cannot be repeated. With a looping clip of 1.5 s, an input time of 4
            // gives a pose time of 1.
            const bool loops = clip.Clip()->Loops() && length > 0;
            m_played.push_back({&clip, loops ? Repeat(time, length) : time, input->Weight()});
        }
        // In a gap between clips the pose is not applied, so the mixer leaves the object as it is.
        if (m_played.empty()) return;
        m_pose->Begin();
        m_pose->AddLayer(m_played, 1);
        m_pose->Apply();
    }

private:
    void Bind(Node& node, SceneObject& target) {
        m_target = &target;
        m_pose = std::make_shared<Pose>(target);
        // Replaces every entry, so no clip bound to the former pose remains. m_played points into
        // this vector, and is cleared and refilled after each Bind before it is used.
        m_clips.assign(static_cast<std::size_t>(node.InputCount()), {});
        m_played.reserve(m_clips.size());
        for (int index = 0; index < node.InputCount(); ++index) {
            const auto* behaviour =
                dynamic_cast<const AnimationClipBehaviour*>(node.GetInput(index)->GetBehaviour().Get());
            if (behaviour && behaviour->clip)
                m_clips[static_cast<std::size_t>(index)] = m_pose->Bind(behaviour->clip);
        }
    }

    Ref<SceneObject> m_target;
    std::shared_ptr<Pose> m_pose;
    std::vector<BoundClip> m_clips;
    std::vector<Pose::Played> m_played;
};

// Shows the object while at least one clip plays and hides it otherwise: with one clip from 0.5 to
// 2.5 it is hidden at 0.2, shown at 1 and hidden at 3. A pause or an early stop leaves the flag as
// last set.
class ActivationMixer final : public CopiedBehaviour<ActivationMixer> {
public:
    void ProcessFrame(Node& node, const FrameInfo& /*info*/, EngineObject* bound) override {
        SceneObject* target = BoundObject(bound);
        if (!target) return;
        bool shown = false;
        for (int index = 0; index < node.InputCount() && !shown; ++index)
            shown = node.GetInput(index)->Weight() > 0;
        // Compares with the object's own flag, so SetActive is called only for a change, and one
        // made elsewhere is overridden at the next frame.
        if (target->ActiveFlag() != shown) target->SetActive(shown);
    }
};

}  // namespace

// The clip is taken at build time, so assigning another to the asset counts from the next build.
Ref<Node> AnimationClipAsset::Build(Graph& graph, SceneObject& /*owner*/) {
    const Ref<AnimationClipBehaviour> behaviour = New<AnimationClipBehaviour>();
    behaviour->clip = clip;
    return graph.CreateNode(behaviour);
}

void AnimationClipAsset::Describe(Class<AnimationClipAsset, ClipAsset>& type) {
    type.Constructor<>().Field("clip", &AnimationClipAsset::clip, Stored);
}

// A new mixer for each build, so no pose or bound clip carries over from an earlier play.
Ref<Node> AnimationTrack::CreateMixer(Graph& graph, SceneObject& /*owner*/, int /*inputCount*/) {
    return graph.CreateNode(New<AnimationMixer>());
}

void AnimationTrack::Describe(Class<AnimationTrack, Track>& type) {
    type.Constructor<>();
}

Ref<Node> ActivationTrack::CreateMixer(Graph& graph, SceneObject& /*owner*/, int /*inputCount*/) {
    return graph.CreateNode(New<ActivationMixer>());
}

void ActivationTrack::Describe(Class<ActivationTrack, Track>& type) {
    type.Constructor<>();
}

const Described<AnimationClipAsset> kAnimationClipAsset("Engine.Timeline.AnimationClipAsset");
const Described<AnimationTrack> kAnimationTrack("Engine.Timeline.AnimationTrack");
const Described<ActivationTrack> kActivationTrack("Engine.Timeline.ActivationTrack");

}  // namespace vorn
