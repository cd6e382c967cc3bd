// Plays one of its named clips at a time on its scene object, in game time, and sends the clip's events.
// Disabling it stops the clip.
#pragma once

#include "animation/pose.h"
#include "scene/behaviour.h"

namespace vorn {

class Animation final : public Behaviour {
public:
    const std::vector<Ref<AnimationClip>>& Clips() const { return m_clips; }
    // Replaces a clip of the same name.
    void AddClip(AnimationClip& clip);
    Ref<AnimationClip> GetClip(std::string_view name) const;

    // Begins the clip, unless it is playing already. False when there is none of that name.
    bool Play(std::string_view name);
    // The default clip.
    bool Play() { return Begin(m_defaultClip); }
    // What the clip has changed stays as it is.
    void Stop() { m_playback = nullptr; }
    bool IsPlaying() const { return m_playback != nullptr; }

    static void Describe(Class<Animation, Behaviour>& type);

private:
    struct Playback {
        Ref<AnimationClip> clip;
        Pose pose;
        BoundClip curves;
        float length;
        float time = 0;
        bool fresh = true;  // no frame has advanced it yet
        std::vector<AnimationEvent> due;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool Begin(const Ref<AnimationClip>& clip);
    static void AdvanceAll();
    void Advance();

    std::vector<Ref<AnimationClip>> m_clips;
    Ref<AnimationClip> m_defaultClip;
    bool m_playAutomatically = true;
    bool m_advancing = false;  // it is in the list that AdvanceAll walks
    // Shared, because what a curve writes may stop the clip or begin another.
    std::shared_ptr<Playback> m_playback;
};

}  // namespace vorn
