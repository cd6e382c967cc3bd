/*
 * Plays skeleton animations on numbered tracks, queues and cross-fades them, and writes the
 * resulting pose to a skeleton. Update moves the time of each track's entry, hands over to the
 * next one when it is due, and collects notices of the starts, ends, loops and event keys passed;
 * handlers run only after all tracks have moved. Apply changes nothing in the state: it rebuilds
 * the pose from the setup pose, track by track, with higher tracks over lower ones. An entry mixes
 * from at most one other, so whatever starts a new mix first ends the old one.
 */
#include "skeleton/animation_state.h"

#include "base/types/class.h"

namespace vorn::skeleton {
namespace {

// Events of a looping entry that a single update passes are capped, in case of a huge step.
constexpr int kMostLoopsInAnUpdate = 100;
// Tracks are a list; a script that asks for track two billion gets an error, not the list.
constexpr int kTracks = 64;
// Handlers that start animations from their Start handler without end are cut off.
constexpr std::size_t kMostNotices = 1000;

// The last key at or before the time; -1 before the first.
template <class Key>
int KeyAt(const std::vector<Key>& keys, float time) {
    // The keys have to be sorted by time. With keys at 0, 0.5 and 1, a time of 0.7 gives 1, and so
    // does exactly 0.5; of several keys at one time the last wins.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return static_cast<int>(after - keys.begin()) - 1;
}

// How far the time is from the key toward the next one, 0 to 1.
template <class Key>
float Between(const std::vector<Key>& keys, int key, float time) {
    // The last key has nothing to blend toward, and a stepped key holds its value until the next.
    if (key + 1 >= std::ssize(keys) || keys[key].stepped) return 0;
    return InverseLerp(keys[key].time, keys[key + 1].time, time);
}

float Angle(const std::vector<AngleKey>& keys, float time) {
    // Before the first key the index is -1, which max turns into the first key. The list must not
    // be empty; ApplyBones and ApplySlots check that before they call.
    const int key = std::max(KeyAt(keys, time), 0);
    const float t = Between(keys, key, time);
    // This also keeps the last key from reading one past the end of the list below.
    if (t == 0) return keys[key].angle;
    // Keyed angles blend as plain numbers, so keys of 0 and 720 make two full turns. Only the
    // blend onto the bone goes the short way.
    return keys[key].angle + (keys[key + 1].angle - keys[key].angle) * t;
}

Vector2 Pair(const std::vector<PairKey>& keys, float time) {
    const int key = std::max(KeyAt(keys, time), 0);
    const float t = Between(keys, key, time);
    const Vector2 value{keys[key].x, keys[key].y};
    if (t == 0) return value;
    return LerpUnclamped(value, Vector2{keys[key + 1].x, keys[key + 1].y}, t);
}

Color Tint(const std::vector<ColorKey>& keys, float time) {
    const int key = std::max(KeyAt(keys, time), 0);
    const float t = Between(keys, key, time);
    return t == 0 ? keys[key].color : LerpUnclamped(keys[key].color, keys[key + 1].color, t);
}

// The signed difference from one angle to another, the short way round.
float Turn(float from, float to) {
    // From 350 to 10 the remainder is -340, which becomes 20; from 10 to 350 it is 340, which
    // becomes -20.
    const float turn = std::fmod(to - from, 360.0f);
    return turn > 180 ? turn - 360 : turn < -180 ? turn + 360 : turn;
}

// How much of an entry shows, timeline by timeline. An entry that mixes out shows less and less of what the
// entry mixing in does not key, so that it returns to the pose below as the mix ends; what both key goes
// from one to the other.
class Weights {
public:
    explicit Weights(float alpha) : m_keyed(alpha), m_unkeyed(alpha) {}
    // What both entries key stays at full weight here, because the entry mixing in is then blended
    // over it by the mix. At a mix of 0.25, a bone turned to 10 by the old entry and 30 by the new
    // one ends at 15. If only the old one keys it, it gets a weight of 0.75 and ends at 7.5 above
    // a setup of 0.
    Weights(float alpha, const AnimationData& into, float mix)
        : m_keyed(alpha), m_unkeyed(alpha * (1 - mix)) {
        for (const BoneTimelines& timelines : into.bones) {
            // A bone can have timelines of one kind and not another, so each kind has its own
            // list. The -1 matches no bone.
            m_rotated.push_back(timelines.rotate.empty() ? -1 : timelines.boneIndex);
            m_moved.push_back(timelines.translate.empty() ? -1 : timelines.boneIndex);
            m_scaled.push_back(timelines.scale.empty() ? -1 : timelines.boneIndex);
        }
        for (const SlotTimelines& timelines : into.slots) {
            m_tinted.push_back(timelines.color.empty() ? -1 : timelines.slotIndex);
        }
    }

    float Rotation(int bone) const { return Of(m_rotated, bone); }
    float Translation(int bone) const { return Of(m_moved, bone); }
    float Scale(int bone) const { return Of(m_scaled, bone); }
    float Color(int slot) const { return Of(m_tinted, slot); }

private:
    float Of(const std::vector<int>& keyed, int index) const {
        // With equal weights the search could not change the answer. That is so for an entry that
        // is not mixing out, whose lists are empty.
        return m_keyed == m_unkeyed || std::ranges::find(keyed, index) != keyed.end() ? m_keyed : m_unkeyed;
    }

    float m_keyed, m_unkeyed;
    std::vector<int> m_rotated, m_moved, m_scaled, m_tinted;
};

void ApplyBones(const AnimationData& animation, float time, const Weights& weights, Skeleton& skeleton) {
    for (const BoneTimelines& timelines : animation.bones) {
        const int index = timelines.boneIndex;
        Bone& bone = skeleton.Bones()[index];
        const BoneData& setup = *bone.data;
        if (!timelines.rotate.empty()) {
            // Keys are relative to the setup pose: a setup of 30 and a key of 45 aim at 75, and a
            // bone at 30 with a weight of 0.5 gets to 52.5.
            const float to = setup.rotation + Angle(timelines.rotate, time);
            bone.rotation += Turn(bone.rotation, to) * weights.Rotation(index);
        }
        if (!timelines.translate.empty()) {
            const Vector2 to = Vector2{setup.x, setup.y} + Pair(timelines.translate, time);
            const float alpha = weights.Translation(index);
            bone.x += (to.x - bone.x) * alpha;
            bone.y += (to.y - bone.y) * alpha;
        }
        if (!timelines.scale.empty()) {
            // Scale keys multiply the setup scale, where translation keys add to the setup
            // position: a setup of 2 and a key of 1.5 aim at 3.
            const Vector2 by = Pair(timelines.scale, time);
            const float alpha = weights.Scale(index);
            bone.scaleX += (setup.scaleX * by.x - bone.scaleX) * alpha;
            bone.scaleY += (setup.scaleY * by.y - bone.scaleY) * alpha;
        }
    }
}

void ApplySlots(const AnimationData& animation, float time, const Weights& weights, bool discrete,
                Skeleton& skeleton) {
    for (const SlotTimelines& timelines : animation.slots) {
        Slot& slot = skeleton.Slots()[timelines.slotIndex];
        if (!timelines.color.empty()) {
            slot.color =
                LerpUnclamped(slot.color, Tint(timelines.color, time), weights.Color(timelines.slotIndex));
        }
        // Attachments and draw order cannot be blended, so they are switched whole, and only when
        // the caller says that this entry decides them.
        if (!discrete || timelines.attachment.empty()) continue;
        const int key = KeyAt(timelines.attachment, time);
        // Before the first key the slot shows its setup attachment. A key without a name empties
        // the slot.
        const std::optional<std::string>& name =
            key < 0 ? slot.data->attachment : timelines.attachment[key].name;
        slot.attachment = name ? skeleton.FindAttachment(timelines.slotIndex, *name) : nullptr;
    }
    if (!discrete || animation.drawOrder.empty()) return;
    const int key = KeyAt(animation.drawOrder, time);
    std::vector<int>& order = skeleton.DrawOrder();
    if (key >= 0) {
        order = animation.drawOrder[key].indexes;
    } else {
        // Before the first key the slots go back to their setup order, 0, 1, 2 and so on.
        for (int index = 0; index < std::ssize(order); ++index) order[index] = index;
    }
}

void ApplyEntry(const TrackEntry& entry, const Weights& weights, bool discrete, Skeleton& skeleton) {
    const float time = entry.AnimationTime();
    ApplyBones(entry.Animation(), time, weights, skeleton);
    ApplySlots(entry.Animation(), time, weights, discrete, skeleton);
}

}  // namespace

// The entry keeps only a pointer to the animation, so the data that owns it has to outlive the
// entry.
TrackEntry::TrackEntry(const SkeletonData& data, const AnimationData& animation, int track, bool loop)
    : loop(loop), m_animation(&animation), m_track(track), m_duration(data.Duration(animation)) {}

float TrackEntry::AnimationTime() const {
    // The track time is below 0 while an entry waits out its delay on an empty track; it shows its
    // first moment until then. At a track time of 5 with a duration of 2, a looping entry is at 1
    // and another stays at 2.
    const float time = std::max(m_trackTime, 0.0f);
    if (m_duration <= 0) return 0;
    return loop ? std::fmod(time, m_duration) : std::min(time, m_duration);
}

float TrackEntry::MixProgress() const {
    // An entry with nothing to mix from shows in full, whatever its mix duration.
    if (!m_mixingFrom || mixDuration <= 0) return 1;
    return Clamp01(m_mixTime / mixDuration);
}

AnimationState::AnimationState(const Ref<SkeletonData>& data) : m_data(data) {}

// Both checks throw before the callers touch a track, so a bad track or name leaves what is
// playing as it was.
Ref<TrackEntry> AnimationState::NewEntry(int track, std::string_view name, bool loop) const {
    if (track < 0 || track >= kTracks)
        throw Error("there is no track {}; they are 0 to {}", track, kTracks - 1);
    const AnimationData* animation = m_data->FindAnimation(name);
    if (!animation) throw Error("the skeleton \"{}\" has no animation \"{}\"", m_data->Name(), name);
    return New<TrackEntry>(*m_data, *animation, track, loop);
}

Ref<TrackEntry>& AnimationState::Track(int track) {
    // Growing the list moves its elements, so a reference from an earlier call must not be kept
    // across this one. The callers have had the index checked by NewEntry.
    if (track >= std::ssize(m_tracks)) m_tracks.resize(track + 1);
    return m_tracks[track];
}

Ref<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Ref<TrackEntry> entry = NewEntry(track, name, loop);
    const Ref<TrackEntry> current = Track(track);
    if (current) {
        entry->mixDuration = m_data->MixDuration(current->AnimationName(), name);
        // Setting an animation drops the whole queue behind the current one. Queued entries never
        // started, so no End is raised for them.
        current->m_next = nullptr;
        // What was still mixing out goes at once; the mix starts from what shows now.
        if (current->m_mixingFrom) EndEntry(std::exchange(current->m_mixingFrom, nullptr));
    }
    Begin(track, entry, current);
    return entry;
}

Ref<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Ref<TrackEntry> entry = NewEntry(track, name, loop);
    const Ref<TrackEntry> current = Track(track);
    if (!current) {
        // With nothing to wait for, the delay becomes time before 0 on the entry's own clock. The
        // entry takes the track at once, and its Start is queued now, not after the delay.
        entry->SetTrackTime(-std::max(delay, 0.0f));
        Begin(track, entry, nullptr);
        return entry;
    }
    TrackEntry* last = current.Get();
    while (last->m_next) last = last->m_next.Get();
    entry->mixDuration = m_data->MixDuration(last->AnimationName(), name);
    // The delay is counted on the track time of the entry before. Without a positive one, the new
    // entry starts so that the mix ends with that animation: a duration of 2 and a mix of 0.2 give
    // 1.8, and a delay of -0.5 makes that 1.3.
    entry->delay = delay > 0 ? delay : std::max(last->Duration() - entry->mixDuration, 0.0f) + delay;
    last->m_next = entry;
    return entry;
}

void AnimationState::Begin(int track, const Ref<TrackEntry>& entry, const Ref<TrackEntry>& from) {
    if (from) {
        // The mix duration is decided here. If it is 0 the old entry ends at once, and raising the
        // duration later brings no mix back. A queued entry can still have it changed until it
        // begins.
        if (entry->mixDuration > 0) {
            entry->m_mixingFrom = from;
        } else {
            EndEntry(from);
        }
    }
    Track(track) = entry;
    Notify(Happening::Start, entry->AnimationName());
}

Ref<TrackEntry> AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < std::ssize(m_tracks) ? m_tracks[track] : nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= std::ssize(m_tracks) || !m_tracks[track]) return;
    // Taken off the track first, while this reference keeps it alive until its End is queued.
    const Ref<TrackEntry> current = std::exchange(m_tracks[track], nullptr);
    if (current->m_mixingFrom) EndEntry(current->m_mixingFrom);
    EndEntry(current);
}

void AnimationState::ClearTracks() {
    for (int track = 0; track < std::ssize(m_tracks); ++track) ClearTrack(track);
    m_tracks.clear();
}

void AnimationState::EndEntry(const Ref<TrackEntry>& entry) {
    // Dropping both links lets go of the entries behind it, even if a script still holds this one.
    entry->m_mixingFrom = nullptr;
    entry->m_next = nullptr;
    Notify(Happening::End, entry->AnimationName());
}

void AnimationState::Update(float seconds) {
    const float delta = seconds * timeScale;
    // No handler runs inside this loop, so handlers are free to set or clear tracks without
    // disturbing it.
    for (int track = 0; track < std::ssize(m_tracks); ++track) {
        if (m_tracks[track]) Advance(m_tracks[track], delta);
    }
    RaiseNotices();
}

void AnimationState::Advance(const Ref<TrackEntry>& track, float seconds) {
    // Held here: beginning the next entry replaces the track's.
    const Ref<TrackEntry> current = track;
    TrackEntry& entry = *current;
    entry.m_lastTime = entry.m_trackTime;
    entry.m_trackTime += seconds * entry.timeScale;
    PassKeys(entry);

    if (const Ref<TrackEntry> from = entry.m_mixingFrom) {
        // The entry mixing out keeps playing, but its keys are not passed, so it raises no more
        // events or completions.
        from->m_lastTime = from->m_trackTime;
        from->m_trackTime += seconds * from->timeScale;
        // The mix runs on the state's time and ignores the entry's own time scale.
        entry.m_mixTime += seconds;
        if (entry.m_mixTime >= entry.mixDuration) EndEntry(std::exchange(entry.m_mixingFrom, nullptr));
    }

    const Ref<TrackEntry> next = entry.m_next;
    if (next && entry.m_trackTime >= next->delay) {
        // The next one has been running since the moment it was due.
        const float overdue = entry.m_trackTime - next->delay;
        // Track time is turned back into seconds and then into the next entry's time: 0.5 overdue
        // at a scale of 2 is 0.25 seconds. A stopped or reversed entry gives no such measure, so
        // the next one starts at 0.
        next->m_trackTime = entry.timeScale > 0 ? overdue / entry.timeScale * next->timeScale : 0;
        // PassKeys leaves out the start of its span, so starting before 0 lets keys at time 0
        // count in the call below.
        next->m_lastTime = -1;
        if (entry.m_mixingFrom) EndEntry(std::exchange(entry.m_mixingFrom, nullptr));
        entry.m_next = nullptr;
        Begin(entry.TrackIndex(), next, current);
        PassKeys(*next);
    }
}

void AnimationState::PassKeys(const TrackEntry& entry) {
    const float from = entry.m_lastTime, to = entry.m_trackTime, duration = entry.m_duration;
    // Time that stands still or runs backwards raises nothing.
    if (to <= from) return;
    const auto pass = [&](float start) {
        for (const EventKey& key : entry.Animation().events) {
            // The span leaves out its start and includes its end, so a key that falls exactly on
            // an update's time is raised once, not again by the next update.
            if (start + key.time > from && start + key.time <= to) Notify(key);
        }
        if (start + duration > from && start + duration <= to)
            Notify(Happening::Complete, entry.AnimationName());
    };
    if (!entry.loop || duration <= 0) return pass(0);
    // Begins with the loop that the last update ended in. With a duration of 1, going from 0.9 to
    // 2.1 passes the loops at 0, 1 and 2, and raises Complete for the times 1 and 2.
    float start = std::max(std::floor(from / duration), 0.0f) * duration;
    for (int loops = 0; start <= to && loops < kMostLoopsInAnUpdate; ++loops, start += duration) pass(start);
}

void AnimationState::RaiseNotices() {
    // Handlers may queue more; those are raised in this update too.
    for (std::size_t index = 0; index < m_notices.size(); ++index) {
        if (index == kMostNotices) {
            Log::Error(
                "the handlers of an animation state raised more than {} events in one update; the rest "
                "are dropped",
                kMostNotices);
            break;
        }
        // A copy, because a handler that queues more notices can make the list move its elements.
        const Notice notice = m_notices[index];
        // Set before the handlers run, so that an Event handler can read the key behind its call
        // from lastEvent.
        if (notice.key) m_lastEvent = *notice.key;
        const StateDelegate& raised = notice.happening == Happening::Start      ? Start
                                      : notice.happening == Happening::Complete ? Complete
                                      : notice.happening == Happening::End      ? End
                                                                                : Event;
        raised.InvokeGuarded(notice.name);
    }
    m_notices.clear();
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Entries blend from whatever the skeleton holds. Without this reset, and that of the colours
    // below, an entry with an alpha of 0.5 would creep closer to its full pose with each call.
    skeleton.SetBonesToSetupPose();
    for (std::size_t index = 0; index < skeleton.Slots().size(); ++index) {
        skeleton.Slots()[index].color = skeleton.Slots()[index].data->color;
    }
    for (const Ref<TrackEntry>& entry : m_tracks) {
        if (!entry) continue;
        const float mix = entry->MixProgress();
        // The old entry goes first, since the new one is blended over it. It also sets attachments
        // and draw order, which the new entry takes over from half of the mix on.
        if (const TrackEntry* from = entry->m_mixingFrom.Get()) {
            ApplyEntry(*from, Weights(from->alpha, entry->Animation(), mix), true, skeleton);
        }
        ApplyEntry(*entry, Weights(mix * entry->alpha), mix >= 0.5f, skeleton);
    }
}

// Of the times, only trackTime can be set by scripts; animationTime and mixTime follow from
// playing.
void TrackEntry::Describe(Class<TrackEntry>& type) {
    type.Property("animationName", &TrackEntry::AnimationName)
        .Property("trackIndex", &TrackEntry::TrackIndex)
        .Property("duration", &TrackEntry::Duration)
        .Property("trackTime", &TrackEntry::TrackTime, &TrackEntry::SetTrackTime)
        .Property("animationTime", &TrackEntry::AnimationTime)
        .Property("isComplete", &TrackEntry::IsComplete)
        .Property("mixTime", &TrackEntry::MixTime)
        .Field("loop", &TrackEntry::loop)
        .Field("timeScale", &TrackEntry::timeScale)
        .Field("alpha", &TrackEntry::alpha)
        .Field("mixDuration", &TrackEntry::mixDuration)
        .Field("delay", &TrackEntry::delay);
}

// Start and End of a change that a script makes outside Update are not raised during that call,
// but by the next Update.
void AnimationState::Describe(Class<AnimationState>& type) {
    type.Method("SetAnimation", &AnimationState::SetAnimation, Names("track", "name", "loop"))
        .Method("AddAnimation", &AnimationState::AddAnimation, Names("track", "name", "loop", "delay"),
                Defaults(0.0f))
        .Method("GetCurrent", &AnimationState::GetCurrent, Names("track"))
        .Method("ClearTrack", &AnimationState::ClearTrack, Names("track"))
        .Method("ClearTracks", &AnimationState::ClearTracks)
        .Property("trackCount", &AnimationState::TrackCount)
        .Field("timeScale", &AnimationState::timeScale)
        .Property("lastEvent", &AnimationState::LastEvent)
        .Event("Start", &AnimationState::Start)
        .Event("Complete", &AnimationState::Complete)
        .Event("End", &AnimationState::End)
        .Event("Event", &AnimationState::Event);
}

const Described<TrackEntry> kTrackEntry("Engine.Skeleton.TrackEntry");
const Described<AnimationState> kAnimationState("Engine.Skeleton.AnimationState");

}  // namespace vorn::skeleton
