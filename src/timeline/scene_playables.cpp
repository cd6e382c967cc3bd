/*
 * Plays, pauses and stops scene playables by event name, or plays those near a position, and holds
 * a play that came too early until a fitting playable registers. A playable registers under its
 * eventName in Start and leaves in OnDestroy. An event without a receiver waits in
 * _unReceivedDict, where RegisterPlayable looks for it, plays the newcomer and stamps the event
 * with the frame; later calls drop stamped events. PlayableTimeline is a playable that drives a
 * director and indexes its tracks and clips in Awake. Curve helpers and a scene object lookup
 * complete the set.
 */
#include "timeline/scene_playables.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/log.h"
#include "base/maths/scalar.h"
#include "base/types/class.h"
#include "physics/physics.h"
#include "scene/scene_manager.h"
#include "timeline/playable_loader.h"

namespace vorn {
namespace {

using Util = ScenePlayableUtil;

Vector3 PositionOf(const Component& component) {
    return component.GetSceneObject().GetTransform().Position();
}

}  // namespace

void ScenePlayableObject::Start() {
    // Registering can call Play at once when an event is already waiting, so a subclass must be
    // ready to play before Start runs.
    ScenePlayableManager::Instance().RegisterPlayable(this);
    // TriggerEventNearby finds its receivers with a physics query limited by layer, so a trigger
    // has to be moved to the receiver layer.
    if (isTrigger) GetSceneObject().SetLayer(Util::RECEIVER_LAYER);
}

void ScenePlayableObject::OnDestroy() {
    ScenePlayableManager::Instance().DeRegisterPlayable(this);
}

void ScenePlayableObject::Describe(Class<ScenePlayableObject, Behaviour>& type) {
    type.Field("eventName", &ScenePlayableObject::eventName, Stored)
        .Field("isTrigger", &ScenePlayableObject::isTrigger, Stored);
}

// Everything Play needs is prepared here, because registration in Start may call it immediately.
// Play on start is switched off so that the director waits for that call. A timeline already on
// the director wins over timelinePath. Without a director the indexes stay empty, and the other
// methods do nothing or report a missing track or clip.
void PlayableTimeline::Awake() {
    director = GetSceneObject().GetComponent<vorn::Director>();
    if (!director) return;
    director->SetPlayOnStart(false);
    if (!director->GetTimeline() && !timelinePath.empty()) {
        director->SetTimeline(PlayableLoader::LoadAssetAtPath<Timeline>(timelinePath));
    }
    Index();
}

// Needs a director; Awake checks for one before calling.
void PlayableTimeline::Index() {
    const Ref<Timeline>& timeline = director->GetTimeline();
    if (!timeline || timeline->Tracks().empty()) return;
    for (const Ref<Track>& track : timeline->Tracks()) {
        // Null tracks are added too, so that a position in _trackList stays equal to the position
        // in the timeline. Each user of the list therefore has to test for null.
        _trackList.push_back(track);
        if (!track) continue;
        // Of tracks with one name the first keeps it; the later ones are still bound by position and kind.
        if (!_trackDict.emplace(track->Name(), track).second) continue;
        auto& clips = _clips[track->Name()];
        // When two clips of a track share a display name, the later one replaces the earlier, the
        // opposite of what happens with track names.
        for (const Clip& clip : track->Clips()) clips[clip.displayName] = clip.asset;
    }
}

void PlayableTimeline::Play() {
    if (director && director->GetTimeline()) director->Play();
}

void PlayableTimeline::Pause() {
    if (director && director->GetTimeline()) director->Pause();
}

void PlayableTimeline::Stop() {
    if (director && director->GetTimeline()) director->Stop();
}

void PlayableTimeline::RecycleAsset() {
    // Once the timeline is cleared, Play, Pause and Stop find none and do nothing.
    if (director) director->SetTimeline(nullptr);
}

// An index out of range is ignored without a warning, whereas an unknown name is logged by
// GetTrack. All the overloads end in the one taking a track, which does the null checks for them.
void PlayableTimeline::SetBinding(int trackIndex, const Ref<EngineObject>& o) {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(_trackList.size())) return;
    SetBinding(_trackList[static_cast<std::size_t>(trackIndex)], o);
}

void PlayableTimeline::SetBinding(std::string_view trackName, const Ref<EngineObject>& o) {
    SetBinding(GetTrack(trackName), o);
}

void PlayableTimeline::SetBinding(const Ref<Track>& track, const Ref<EngineObject>& o) {
    if (track && director) director->SetBinding(*track, o);
}

void PlayableTimeline::SetBinding(const Type& trackType, const Ref<EngineObject>& o) {
    for (const Ref<Track>& track : _trackList) {
        // Compares the exact type, so a track of a derived kind is not bound through its base
        // type.
        if (track && &track->GetType() == &trackType) SetBinding(track, o);
    }
}

Ref<Track> PlayableTimeline::GetTrack(std::string_view trackName) const {
    const auto found = _trackDict.find(std::string(trackName));
    if (found == _trackDict.end()) {
        Log::Warning("Timeline doesn't contain track: {}", trackName);
        return nullptr;
    }
    return found->second;
}

// An unknown track and an unknown clip give the same warning. A clip that is indexed with a null
// asset returns null without one.
Ref<ClipAsset> PlayableTimeline::GetClip(std::string_view trackName, std::string_view clipName) const {
    if (const auto track = _clips.find(std::string(trackName)); track != _clips.end()) {
        if (const auto clip = track->second.find(std::string(clipName)); clip != track->second.end()) {
            return clip->second;
        }
    }
    Log::Warning("Track doesn't contain clip, track: {}, clip: {}", trackName, clipName);
    return nullptr;
}

void PlayableTimeline::Describe(Class<PlayableTimeline, ScenePlayableObject>& type) {
    type.Field("timelinePath", &PlayableTimeline::timelinePath, Stored)
        .Field("Director", &PlayableTimeline::director);
}

PlayableEvent::PlayableEvent(std::string name, TriggerType type)
    : eventName(std::move(name)), triggerType(type) {}

PlayableEvent::PlayableEvent(std::string name, TriggerType type, Vector3 triggerPos, float radius)
    : eventName(std::move(name)), triggerType(type), triggerPosition(triggerPos), triggerRadius(radius) {}

// A trigger accepts only nearby events, by distance, and any other playable only named events. The
// trigger branch does not compare names, because RegisterPlayable has already picked the waiting
// list by the playable's name.
bool PlayableEvent::IsAcceptable(const ScenePlayableObject& playableObject) const {
    if (playableObject.IsDestroyed()) return false;
    if (playableObject.isTrigger) {
        return triggerType == TriggerType::Nearby && IsAcceptable(PositionOf(playableObject));
    }
    return IsAcceptable(playableObject.eventName);
}

bool PlayableEvent::IsAcceptable(Vector3 receiverPosition) const {
    // The bound is exclusive and measured to the receiver's position. With the trigger at the
    // origin and a radius of 5, a receiver at (3, 4, 0) is exactly 5 away and is refused, while
    // one at (3, 0, 0) is accepted.
    return Distance(triggerPosition, receiverPosition) < triggerRadius;
}

bool PlayableEvent::IsAcceptable(std::string_view name) const {
    return triggerType == TriggerType::Event && eventName == name;
}

void PlayableEvent::Describe(Class<PlayableEvent>& type) {
    type.Field("eventName", &PlayableEvent::eventName)
        .Field("operation", &PlayableEvent::operation)
        .Field("triggerType", &PlayableEvent::triggerType)
        .Field("triggerPosition", &PlayableEvent::triggerPosition)
        .Field("triggerRadius", &PlayableEvent::triggerRadius);
}

// The manager is created on the first call. The first dereference reaches the held Ref, the second
// the manager itself.
ScenePlayableManager& ScenePlayableManager::Instance() {
    static Immortal<Ref<ScenePlayableManager>> s_instance(New<ScenePlayableManager>());
    return **s_instance;
}

// The eventName is the key here and again in DeRegisterPlayable, so it must not change while the
// playable is registered. A playable with an empty name is never listed, and one registered twice
// is refused before it can use up a waiting event.
void ScenePlayableManager::RegisterPlayable(const Ref<ScenePlayableObject>& playable) {
    if (!playable || playable->eventName.empty()) return;
    std::vector<Ref<ScenePlayableObject>>& list = m_playables[playable->eventName];
    if (std::ranges::find(list, playable) != list.end()) {
        Log::Warning("event name:{}, already exsit!", playable->eventName);
        return;
    }
    list.push_back(playable);

    // One start for a registration, however many waiting events accept it. Those events are spent once
    // this frame is over, so that playables of a name that start together all receive them.
    DropDelivered();
    std::vector<Ref<PlayableEvent>>* pending = Pending(playable->eventName);
    if (!pending) return;
    bool accepted = false;
    for (const Ref<PlayableEvent>& event : *pending) {
        if (!event->IsAcceptable(*playable)) continue;
        // The stamp keeps the event alive for the rest of this frame. If two playables of the name
        // register in frame 12, both play; one that registers in frame 13 finds the event dropped,
        // as 12 is less than 13.
        event->deliveredFrame = Time::FrameCount();
        accepted = true;
    }
    // Play comes last, when the pointer into the waiting events is no longer needed, so an
    // implementation may call back into the manager.
    if (accepted) playable->Play();
}

void ScenePlayableManager::DeRegisterPlayable(const Ref<ScenePlayableObject>& playable) {
    if (!playable || playable->eventName.empty()) return;
    std::vector<Ref<ScenePlayableObject>>* list = m_playables.Find(playable->eventName);
    if (!list) {
        Log::Warning("event name:{}, not registered!", playable->eventName);
        return;
    }
    std::erase(*list, playable);
    // An empty list must not stay behind: OnReceiveEventPlayable takes the presence of the key to
    // mean that there is a receiver, and would no longer store an early play.
    if (list->empty()) m_playables.Remove(playable->eventName);
}

// With several playables under one name, this gives the one registered first.
Ref<ScenePlayableObject> ScenePlayableManager::GetPlayableObject(std::string_view eventName) {
    const auto* list = m_playables.Find(std::string(eventName));
    return list && !list->empty() ? list->front() : nullptr;
}

ScenePlayableManager::Playables ScenePlayableManager::GetPlayableObjectList(std::string_view eventName) {
    const auto* list = m_playables.Find(std::string(eventName));
    return list ? Playables(*list) : Playables(nullptr);
}

// Builds a new map on each call, so adding or removing names in the result does not change the
// manager.
Map<std::string, ScenePlayableManager::Playables> ScenePlayableManager::PlayableDict() {
    Map<std::string, Playables> dict;
    for (const auto& [name, list] : m_playables) dict.Set(name, Playables(list));
    return dict;
}

// An operation other than play, pause or stop has no effect, whether or not a playable is
// registered. A pause for a name with no playable is dropped.
void ScenePlayableManager::OnReceiveEventPlayable(std::string_view eventName, std::string_view operation) {
    const auto* registered = m_playables.Find(std::string(eventName));
    if (!registered) {
        // Only a play waits for its playable. A stop sent too early also takes back a play waiting by name.
        if (operation == Util::EVENT_OP_PLAY) {
            StoreUnReceived(New<PlayableEvent>(std::string(eventName), PlayableEvent::TriggerType::Event));
        } else if (operation == Util::EVENT_OP_STOP) {
            if (auto* pending = Pending(eventName)) {
                // Only plays sent by name are taken back; nearby events waiting under the same
                // name stay.
                std::erase_if(*pending, [](const Ref<PlayableEvent>& event) {
                    return event->triggerType == PlayableEvent::TriggerType::Event;
                });
                if (pending->empty()) _unReceivedDict.Remove(std::string(eventName));
            }
        }
        return;
    }
    // Iterates over a copy, because a playable may register or deregister others while it plays or
    // stops, which would change the list under the loop.
    const std::vector<Ref<ScenePlayableObject>> playables = *registered;
    for (const Ref<ScenePlayableObject>& playable : playables) {
        if (!playable) continue;
        if (operation == Util::EVENT_OP_PLAY) {
            playable->Play();
        } else if (operation == Util::EVENT_OP_PAUSE) {
            playable->Pause();
        } else if (operation == Util::EVENT_OP_STOP) {
            playable->Stop();
        }
    }
}

void ScenePlayableManager::TriggerEventNearby(const Ref<SceneObject>& sender, std::string_view eventName,
                                              float radius, bool triggerAllFlag) {
    if (!sender) return;
    TriggerEventNearby(sender->GetTransform().Position(), eventName, radius, triggerAllFlag);
}

void ScenePlayableManager::TriggerEventNearby(Vector3 senderPos, std::string_view eventName, float radius,
                                              bool triggerAllFlag) {
    std::vector<Ref<Collider>> colliders = Physics::OverlapSphere(senderPos, radius, Util::ReceiverLayer);
    _senderPosition = senderPos;
    // Nearest first, so that without triggerAllFlag the loop stops at the closest playable of that
    // name. Distance is taken to the object's position, and receivers at equal distance keep the
    // order of the query.
    std::ranges::stable_sort(colliders, {}, [&](const Ref<Collider>& collider) {
        return Distance(PositionOf(*collider), senderPos);
    });
    bool matched = false;
    for (const Ref<Collider>& collider : colliders) {
        if (!collider) continue;
        const Ref<ScenePlayableObject> playable =
            collider->GetSceneObject().GetComponent<ScenePlayableObject>();
        if (!playable || playable->eventName != eventName) continue;
        matched = true;
        playable->Play();
        if (!triggerAllFlag) break;
    }
    // Only a matching playable counts as a receiver. If the sphere holds nothing but playables of
    // other names, the event still waits, with its position and radius, for a trigger that
    // registers within range.
    if (!matched) {
        StoreUnReceived(New<PlayableEvent>(std::string(eventName), PlayableEvent::TriggerType::Nearby,
                                           senderPos, radius));
    }
}

void ScenePlayableManager::DeregisterUnReceived(const Ref<PlayableEvent>& event) {
    if (!event) return;
    auto* pending = Pending(event->eventName);
    if (!pending) return;
    std::erase(*pending, event);
    if (pending->empty()) _unReceivedDict.Remove(event->eventName);
}

// An event is added whenever its list has just been created, so no empty list is left in the map.
// Two nearby events of one name from the same position leave a single one waiting, so a repeated
// trigger does not pile up. There is no time limit on waiting.
void ScenePlayableManager::StoreUnReceived(const Ref<PlayableEvent>& event) {
    DropDelivered();
    std::vector<Ref<PlayableEvent>>& pending = _unReceivedDict[event->eventName];
    // One that has reached a playable is spent, so it does not stand for a new one.
    const bool same = std::ranges::any_of(pending, [&](const Ref<PlayableEvent>& other) {
        return other->deliveredFrame == 0 && other->triggerType == event->triggerType &&
               other->triggerPosition == event->triggerPosition;
    });
    if (!same) pending.push_back(event);
}

std::vector<Ref<PlayableEvent>>* ScenePlayableManager::Pending(std::string_view name) {
    return _unReceivedDict.Find(std::string(name));
}

// A deliveredFrame of 0 marks an event that still waits, and an event delivered in the current
// frame is kept for other playables starting now. The emptied names are gathered first because
// removing keys inside the loop would alter the map being walked.
void ScenePlayableManager::DropDelivered() {
    const int frame = Time::FrameCount();
    std::vector<std::string> emptied;
    for (auto& [name, events] : _unReceivedDict) {
        std::erase_if(events, [&](const Ref<PlayableEvent>& event) {
            return event->deliveredFrame != 0 && event->deliveredFrame < frame;
        });
        if (events.empty()) emptied.push_back(name);
    }
    for (const std::string& name : emptied) _unReceivedDict.Remove(name);
}

void ScenePlayableManager::Describe(Class<ScenePlayableManager>& type) {
    using M = ScenePlayableManager;
    // The three forms of TriggerEventNearby differ in their parameters: the first leaves out the
    // radius and uses DEFALUT_OVERLAP_RADIUS, the second takes a sender and a radius, and the
    // third takes a position and has no default for "all". An operation left out of
    // OnReceiveEventPlayable means play.
    type.Constructor<>()
        .Variable("Instance", [] { return Ref(Instance()); })
        .Property("PlayableDict", &M::PlayableDict)
        .Method("RegisterPlayable", &M::RegisterPlayable, Names("playable"))
        .Method("DeRegisterPlayable", &M::DeRegisterPlayable, Names("playable"))
        .Method("GetPlayableObject", &M::GetPlayableObject, Names("name"))
        .Method("GetPlayableObjectList", &M::GetPlayableObjectList, Names("name"))
        .Method("OnReceiveEventPlayable", &M::OnReceiveEventPlayable,
                Names("name", "operation: play, pause or stop"),
                Defaults(std::string_view(Util::EVENT_OP_PLAY)))
        .Method(
            "TriggerEventNearby",
            [](M& self, const Ref<SceneObject>& sender, std::string_view name, bool all) {
                self.TriggerEventNearby(sender, name, Util::DEFALUT_OVERLAP_RADIUS, all);
            },
            Names("sender", "name", "all"), Defaults(false))
        .Method("TriggerEventNearby",
                Overload<const Ref<SceneObject>&, std::string_view, float, bool>(&M::TriggerEventNearby),
                Names("sender", "name", "radius", "all"), Defaults(false))
        .Method("TriggerEventNearby",
                Overload<Vector3, std::string_view, float, bool>(&M::TriggerEventNearby),
                Names("position", "name", "radius", "all"));
}

int ScenePlayableUtil::GetCurvedInt(float factor, const Ref<AnimationCurve>& curve, float proc) {
    return ToInt(GetCurvedFloat(factor, curve, proc));
}

// The curve must not be null. A curve value of 0.5 with a factor of 10 gives 5; the result is not
// clamped, so a curve above 1 exceeds the factor.
float ScenePlayableUtil::GetCurvedFloat(float factor, const Ref<AnimationCurve>& curve, float proc) {
    return curve->Evaluate(proc) * factor;
}

// The first four curves fill the colour's components in order, and further ones are ignored. With
// fewer than four, all components are zero. The curves themselves must not be null.
Color ScenePlayableUtil::GetCurvedColor(const std::vector<Ref<AnimationCurve>>& curves, float proc) {
    if (curves.size() < 4) return {0, 0, 0, 0};
    return {curves[0]->Evaluate(proc), curves[1]->Evaluate(proc), curves[2]->Evaluate(proc),
            curves[3]->Evaluate(proc)};
}

void ScenePlayableUtil::Describe(Class<ScenePlayableUtil>& type) {
    type.Constant("EVENT_OP_PLAY", std::string(EVENT_OP_PLAY))
        .Constant("EVENT_OP_PAUSE", std::string(EVENT_OP_PAUSE))
        .Constant("EVENT_OP_STOP", std::string(EVENT_OP_STOP))
        .Constant("RECEIVER_LAYER", RECEIVER_LAYER)
        .Constant("DEFALUT_OVERLAP_RADIUS", DEFALUT_OVERLAP_RADIUS)
        .Constant("DEFAULT_TRIGGER_RADIUS", DEFAULT_TRIGGER_RADIUS)
        .Constant("ReceiverLayer", ReceiverLayer)
        .Constant("ReceiverLayerMask", ReceiverLayerMask)
        .Function("GetCurvedInt", &GetCurvedInt, Names("factor", "curve", "proc"))
        .Function("GetCurvedFloat", &GetCurvedFloat, Names("factor", "curve", "proc"))
        .Function("GetCurvedColor", &GetCurvedColor, Names("curves", "proc"));
}

// Searches the scene on every read and keeps nothing, so the result follows changes in the scene,
// and a caller that needs it often should hold on to it. The one string serves as path or tag
// according to findType; None gives null.
Ref<SceneObject> SceneObjectFinder::Target() const {
    switch (findType) {
        case FindType::Path: return SceneManager::Find(valueString0);
        case FindType::Tag: return SceneManager::FindWithTag(valueString0);
        default: return nullptr;
    }
}

void SceneObjectFinder::Describe(Class<SceneObjectFinder>& type) {
    type.Constructor<>()
        .Field("findType", &SceneObjectFinder::findType, Stored)
        .Field("valueString0", &SceneObjectFinder::valueString0, Stored)
        .Property("Target", &SceneObjectFinder::Target);
}

// The manager is described under "Framework.Manager", while the other types here are under
// "GameApp.ScenePlayable".
const Described<ScenePlayableObject> kScenePlayableObject("GameApp.ScenePlayable.ScenePlayableObject");
const Described<PlayableTimeline> kPlayableTimeline("GameApp.ScenePlayable.PlayableTimeline");
const DescribedEnum<PlayableEvent::TriggerType> kTriggerType(
    "GameApp.ScenePlayable.PlayableEvent.TriggerType",
    {{"Event", PlayableEvent::TriggerType::Event}, {"Nearby", PlayableEvent::TriggerType::Nearby}});
const Described<PlayableEvent> kPlayableEvent("GameApp.ScenePlayable.PlayableEvent");
const Described<ScenePlayableManager> kScenePlayableManager("Framework.Manager.ScenePlayableManager");
const Described<ScenePlayableUtil> kScenePlayableUtil("GameApp.ScenePlayable.ScenePlayableUtil");
const DescribedEnum<FindType> kFindType("GameApp.ScenePlayable.FindType", {{"None", FindType::None},
                                                                           {"Tag", FindType::Tag},
                                                                           {"Path", FindType::Path}});
const Described<SceneObjectFinder> kSceneObjectFinder("GameApp.ScenePlayable.SceneObjectFinder");

}  // namespace vorn
