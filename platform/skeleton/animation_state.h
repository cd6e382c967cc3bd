// Plays the animations of a skeleton on numbered tracks. Each track shows one entry at a time, and may have
// more queued behind it; a new entry mixes in over the seconds that the data gives for the pair, while the
// one before it mixes out. Higher tracks are applied over lower ones.
//
// What happens to the entries is raised at the end of Update, in order, with the animation's name (and with
// the event's name for an event key, whose values the handlers find in LastEvent), so that a script's handler
// may change the tracks.
#pragma once

#include "base/delegate.h"
#include "skeleton/skeleton.h"

namespace vorn::skeleton {

using StateDelegate = Delegate<void(std::string), "Engine.Skeleton.UISkeleton.AnimationStateDelegate">;

class TrackEntry final : public Object {
public:
    TrackEntry(const SkeletonData& data, const AnimationData& animation, int track, bool loop);

    const AnimationData& Animation() const { return *m_animation; }
    const std::string& AnimationName() const { return m_animation->name; }
    int TrackIndex() const { return m_track; }
    float Duration() const { return m_duration; }
    // Seconds since it began, scaled by its own time scale.
    float TrackTime() const { return m_trackTime; }
    void SetTrackTime(float seconds) { m_trackTime = m_lastTime = seconds; }
    // Where it is in the animation.
    float AnimationTime() const;
    bool IsComplete() const { return m_trackTime >= m_duration; }
    float MixTime() const { return m_mixTime; }
    // 1 once it has mixed in.
    float MixProgress() const;

    static void Describe(Class<TrackEntry>& type);

    bool loop;
    float timeScale = 1;
    // How much of it shows over the tracks below.
    float alpha = 1;
    float mixDuration = 0;
    // For a queued entry: when the one before it has played this long, it begins.
    float delay = 0;

private:
    friend class AnimationState;

    const AnimationData* m_animation;
    int m_track;
    float m_duration;
    float m_trackTime = 0;
    float m_lastTime = -1;  // before its first update, so that a key at 0 is passed then
    float m_mixTime = 0;
    Ref<TrackEntry> m_mixingFrom;
    Ref<TrackEntry> m_next;
};

class AnimationState final : public Object {
public:
    explicit AnimationState(const Ref<SkeletonData>& data);

    // Replaces what the track shows, mixing from it, and drops what was queued. Throws for an animation that
    // the data lacks, or a track below 0.
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues it behind the track's last entry. A delay of 0 or less counts from the end of that entry, less
    // the mix; on an empty track it begins at once, after the delay.
    Ref<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    // Null when the track shows nothing.
    Ref<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(m_tracks.size()); }

    // Moves the tracks on, and then raises what happened.
    void Update(float seconds);
    // Poses the skeleton from its setup pose. Its world pose is left for the caller to update.
    void Apply(Skeleton& skeleton) const;
    // The event key that the Event handlers were last called for, from just before the call: its name, int,
    // float and string. Empty before the first.
    const EventKey& LastEvent() const { return m_lastEvent; }

    static void Describe(Class<AnimationState>& type);

    float timeScale = 1;
    StateDelegate Start, Complete, End, Event;

private:
    enum class Happening { Start, Complete, End, Event };
    struct Notice {
        Happening happening;
        std::string name;
        std::optional<EventKey> key;  // of an event
    };

    Ref<TrackEntry> NewEntry(int track, std::string_view name, bool loop) const;
    Ref<TrackEntry>& Track(int track);
    // Mixes from the entry before it over its mix duration.
    void Begin(int track, const Ref<TrackEntry>& entry, const Ref<TrackEntry>& from);
    void Advance(const Ref<TrackEntry>& track, float seconds);
    void PassKeys(const TrackEntry& entry);
    void EndEntry(const Ref<TrackEntry>& entry);
    void Notify(Happening happening, const std::string& name) { m_notices.push_back({happening, name}); }
    void Notify(const EventKey& key) { m_notices.push_back({Happening::Event, key.name, key}); }
    void RaiseNotices();

    Ref<SkeletonData> m_data;
    std::vector<Ref<TrackEntry>> m_tracks;
    std::vector<Notice> m_notices;
    EventKey m_lastEvent;
};

}  // namespace vorn::skeleton
