/*
 * Plays one clip at a time for each Animation, through a Playback that Begin creates and Stop
 * drops. Begin also enters the player in a global list, which AdvanceAll walks in the frame loop's
 * animation slot; Advance then moves the time on, applies the pose and sends the events. Curves
 * and events can stop or replace the playback midway, so Advance works on its own shared hold.
 */
#include "animation/animation.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/types/class.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

struct Players {
    std::vector<Ref<Animation>> advancing;
    bool hooked = false;
};

}  // namespace

void Animation::AddClip(AnimationClip& clip) {
    // When no clip has that name GetClip gives null, and the erase then takes out any empty
    // entries.
    std::erase(m_clips, GetClip(clip.Name()));
    m_clips.push_back(clip);
}

Ref<AnimationClip> Animation::GetClip(std::string_view name) const {
    const auto found =
        std::ranges::find_if(m_clips, [&](const auto& clip) { return clip && clip->Name() == name; });
    return found == m_clips.end() ? nullptr : *found;
}

bool Animation::Play(std::string_view name) {
    return Begin(GetClip(name));
}

void Animation::OnEnable() {
    if (m_playAutomatically && !IsPlaying()) Play();
}

bool Animation::Begin(const Ref<AnimationClip>& clip) {
    if (!clip) return false;
    if (m_playback && m_playback->clip == clip) return true;
    m_playback = std::make_shared<Playback>(clip, Pose(GetSceneObject()));
    m_playback->curves = m_playback->pose.Bind(clip);
    m_playback->length = clip->Length();

    Players& players = Global<Players>();
    // The hook is added once for all players, by the first clip that begins.
    if (!std::exchange(players.hooked, true)) FrameLoop::At(Slot::Animations) += &AdvanceAll;
    // The flag outlasts Stop until AdvanceAll tidies the list, so stopping and playing again
    // within a frame doesn't enter the player twice.
    if (!std::exchange(m_advancing, true)) players.advancing.push_back(this);
    return true;
}

void Animation::AdvanceAll() {
    std::vector<Ref<Animation>>& players = Global<Players>().advancing;
    // The count is fixed beforehand, so a player added during the walk waits for the next frame.
    // Indexing still works when the list grows.
    for (std::size_t index = 0, count = players.size(); index < count; ++index) {
        const Ref<Animation> player = players[index];
        if (player && !Guarded([&] { player->Advance(); }) && player) player->Stop();
    }
    std::erase_if(players, [](const Ref<Animation>& player) {
        if (player) player->m_advancing = player->IsPlaying();
        return !player || !player->m_advancing;
    });
}

void Animation::Advance() {
    const std::shared_ptr<Playback> playback = m_playback;
    if (!playback || !playback->clip || !IsActiveAndEnabled()) return Stop();

    const float from = playback->time;
    // A looping clip of length 0 is treated as one that doesn't loop, and ends on its first
    // advance.
    const bool loops = playback->clip->Loops() && playback->length > 0;
    playback->time += Time::DeltaTime();
    const bool ends = !loops && playback->time >= playback->length;
    if (ends) playback->time = playback->length;

    const Pose::Played played{&playback->curves,
                              loops ? Repeat(playback->time, playback->length) : playback->time, 1};
    playback->pose.Begin();
    playback->pose.AddLayer({&played, 1}, 1);
    playback->pose.Apply();
    // Events get the time before it is wrapped: with a length of 2, a step from 1.9 to 2.1 shows
    // that the end was passed.
    SendClipEvents(*playback->clip, GetSceneObject(), from, playback->time,
                   std::exchange(playback->fresh, false), playback->due);

    // An event may have begun another clip, which must not be stopped here.
    if (ends && m_playback == playback) Stop();
    // Counted from the start of the pass it is in, so that a long loop keeps its precision.
    if (loops) playback->time = Repeat(playback->time, playback->length);
}

void Animation::Describe(Class<Animation, Behaviour>& type) {
    type.Field("clips", &Animation::m_clips, Stored)
        .Field("clip", &Animation::m_defaultClip, Stored)
        .Field("playAutomatically", &Animation::m_playAutomatically, Stored)
        .Property("isPlaying", &Animation::IsPlaying)
        .Method("AddClip", &Animation::AddClip, Names("clip"))
        .Method("GetClip", &Animation::GetClip, Names("name"))
        .Method("Play", Overload<>(&Animation::Play))
        .Method("Play", Overload<std::string_view>(&Animation::Play), Names("name"))
        .Method("Stop", &Animation::Stop);
}

const Described<Animation> kAnimation("Engine.Animation");

}  // namespace vorn
