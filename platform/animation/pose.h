// What clips drive on one hierarchy, as channels of numbers. In each frame the players add their clips,
// weighted and in layers, and then the channels are written to their members at once, so that a cross-fade
// or a layer blends values rather than overwriting them.
#pragma once

#include <span>

#include "animation/animation_clip.h"

namespace vorn {

class Pose;

// A clip's curves, tied to the channels of one pose. A curve whose object is not there is left out; so is
// one that names no member to write to, with a warning.
class BoundClip {
public:
    BoundClip() = default;

    const Ref<AnimationClip>& Clip() const { return m_clip; }

private:
    friend class Pose;

    struct Link {
        const AnimationCurve* curve;
        int channel;
    };

    // A rotation whose four parts the clip drives, which is blended whole.
    struct Turn {
        std::array<const AnimationCurve*, 4> curves;
        std::array<int, 4> channels;
    };

    Ref<AnimationClip> m_clip;
    // The clip's curves as they were when it was bound, held so that the links outlive new curves.
    std::shared_ptr<const std::vector<Ref<AnimationCurve>>> m_curves;
    std::vector<Link> m_links;
    std::vector<Turn> m_turns;
};

class Pose {
public:
    // A clip that a layer plays in this frame, where in it, and how much it counts.
    struct Played {
        const BoundClip* clip;
        float time;
        float weight;
    };

    explicit Pose(const SceneObject& root) : m_root(&root) {}

    // The values that the members have now are the rest pose, which the channels start from.
    BoundClip Bind(const Ref<AnimationClip>& clip);
    // Forgets every channel; what has been written stays.
    void Clear();

    // One frame: Begin, then AddLayer for each layer, then Apply.
    void Begin();
    // Blends what the layer's clips add up to over what is below it. Clips whose weights add up to less than
    // 1 leave the rest to what is below. A rotation that a clip drives whole is blended along the shorter
    // way, whichever sign its parts have.
    void AddLayer(std::span<const Played> clips, float weight);
    // Writes the channels that were added to in this frame, and tells the listeners.
    void Apply();

private:
    // The four parts of a transform's vector that channels may drive, or one member of anything else.
    enum class Target { Position, Rotation, Scale, Euler, Member };

    struct Channel {
        float rest = 0;
        float value = 0;
        bool driven = false;
    };

    struct Writer {
        void Write(const std::vector<Channel>& channels) const;
        float Read(int part) const;

        Ref<EngineObject> object;
        Transform* transform = nullptr;
        Target target = Target::Member;
        const Member* member = nullptr;
        const Member* part = nullptr;
        std::array<int, 4> channels{-1, -1, -1, -1};
    };

    struct Sums;

    int ChannelFor(const ClipCurve& curve, const AnimationClip& clip);
    void GatherTurns(BoundClip& bound) const;
    // What the channels of a rotation hold before the layer.
    Vector4 Below(const std::array<int, 4>& channels) const;
    void AddUp(const Played& played, Sums& sums) const;
    void BlendChannels(const Sums& sums, float weight);
    void BlendTurns(const Sums& sums, float weight);
    int ChannelOfMember(const Ref<EngineObject>& target, std::string_view property);
    int AddChannel(Writer& writer, int part);

    const SceneObject* m_root;
    std::vector<Channel> m_channels;
    std::vector<Writer> m_writers;
    std::vector<Ref<AnimationListener>> m_listeners;
};

}  // namespace vorn
