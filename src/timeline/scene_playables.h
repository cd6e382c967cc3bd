// Scene playables: objects of a scene that play something, here a timeline, when the game fires their event
// by name, or near them. An event that finds no playable waits, and reaches a matching playable when it
// registers, so that scripts need not wait for a scene to finish loading.
#pragma once

#include "base/maths/animation_curve.h"
#include "base/maths/color.h"
#include "base/maths/vector.h"
#include "base/types/collections.h"
#include "playables/director.h"

namespace vorn {

// Plays, pauses or stops when its event reaches it. A trigger playable answers events fired near it, and
// stands on the receiver layer.
class ScenePlayableObject : public Behaviour {
public:
    virtual void Pause() {}
    virtual void Play() {}
    virtual void Stop() {}

    static void Describe(Class<ScenePlayableObject, Behaviour>& type);

    std::string eventName;
    bool isTrigger = false;

protected:
    void Start() override;
    void OnDestroy() override;
};

// A playable whose director plays only when told.
class PlayableTimeline final : public ScenePlayableObject {
public:
    void Play() override;
    void Pause() override;
    void Stop() override;
    void RecycleAsset();

    // Out of range, or no track there: nothing.
    void SetBinding(int trackIndex, const Ref<EngineObject>& o);
    void SetBinding(std::string_view trackName, const Ref<EngineObject>& o);
    void SetBinding(const Ref<Track>& track, const Ref<EngineObject>& o);
    // Every track of exactly that kind.
    void SetBinding(const Type& trackType, const Ref<EngineObject>& o);
    template <std::derived_from<Track> T>
    void SetBinding(const Ref<EngineObject>& o) {
        SetBinding(TypeOf<T>(), o);
    }

    // Warns when the name is not there.
    Ref<Track> GetTrack(std::string_view trackName) const;
    template <class T>
    Ref<T> GetTrack(std::string_view trackName) const {
        return GetTrack(trackName).As<T>();
    }
    Ref<ClipAsset> GetClip(std::string_view trackName, std::string_view clipName) const;
    template <class T>
    Ref<T> GetClip(std::string_view trackName, std::string_view clipName) const {
        return GetClip(trackName, clipName).As<T>();
    }

    static void Describe(Class<PlayableTimeline, ScenePlayableObject>& type);

    std::string timelinePath;
    Ref<vorn::Director> director;

private:
    void Awake() override;
    void Index();

    std::unordered_map<std::string, Ref<Track>> _trackDict;
    std::vector<Ref<Track>> _trackList;
    std::unordered_map<std::string, std::unordered_map<std::string, Ref<ClipAsset>>> _clips;
};

// An event that has found no playable yet.
class PlayableEvent final : public Object {
public:
    enum class TriggerType { Event = 0, Nearby = 1 };

    PlayableEvent(std::string name, TriggerType type);
    PlayableEvent(std::string name, TriggerType type, Vector3 triggerPos, float radius);

    bool IsAcceptable(const ScenePlayableObject& playableObject) const;
    bool IsAcceptable(Vector3 receiverPosition) const;
    bool IsAcceptable(std::string_view name) const;

    static void Describe(Class<PlayableEvent>& type);

    std::string eventName;
    std::string operation = "play";
    TriggerType triggerType;
    Vector3 triggerPosition;
    float triggerRadius = 0;
    // The frame in which it reached a playable; it is dropped once that frame is over.
    int deliveredFrame = 0;
};

class ScenePlayableManager final : public Object {
public:
    using Playables = List<Ref<ScenePlayableObject>>;

    static ScenePlayableManager& Instance();

    void RegisterPlayable(const Ref<ScenePlayableObject>& playable);
    void DeRegisterPlayable(const Ref<ScenePlayableObject>& playable);
    Ref<ScenePlayableObject> GetPlayableObject(std::string_view eventName);
    // Nothing when none is registered under the name.
    Playables GetPlayableObjectList(std::string_view eventName);
    Map<std::string, Playables> PlayableDict();

    void OnReceiveEventPlayable(std::string_view eventName, std::string_view operation = "play");
    void TriggerEventNearby(const Ref<SceneObject>& sender, std::string_view eventName, float radius,
                            bool triggerAllFlag = false);
    void TriggerEventNearby(Vector3 senderPos, std::string_view eventName, float radius, bool triggerAllFlag);
    // Takes a pending event out.
    void DeregisterUnReceived(const Ref<PlayableEvent>& event);

    static void Describe(Class<ScenePlayableManager>& type);

private:
    void StoreUnReceived(const Ref<PlayableEvent>& event);
    std::vector<Ref<PlayableEvent>>* Pending(std::string_view name);
    void DropDelivered();

    OrderedMap<std::string, std::vector<Ref<ScenePlayableObject>>> m_playables;
    OrderedMap<std::string, std::vector<Ref<PlayableEvent>>> _unReceivedDict;
    Vector3 _senderPosition;
};

struct ScenePlayableUtil {
    ScenePlayableUtil() = delete;

    static constexpr std::string_view EVENT_OP_PLAY = "play";
    static constexpr std::string_view EVENT_OP_PAUSE = "pause";
    static constexpr std::string_view EVENT_OP_STOP = "stop";
    static constexpr int RECEIVER_LAYER = 18;
    static constexpr float DEFALUT_OVERLAP_RADIUS = 5.0f;
    static constexpr float DEFAULT_TRIGGER_RADIUS = 0.5f;
    static constexpr int ReceiverLayer = 1 << RECEIVER_LAYER;
    static constexpr int ReceiverLayerMask = ~ReceiverLayer;

    static int GetCurvedInt(float factor, const Ref<AnimationCurve>& curve, float proc);
    static float GetCurvedFloat(float factor, const Ref<AnimationCurve>& curve, float proc);
    // Clear with fewer than four curves.
    static Color GetCurvedColor(const std::vector<Ref<AnimationCurve>>& curves, float proc);

    static void Describe(Class<ScenePlayableUtil>& type);
};

enum class FindType { None = 0, Tag = 1, Path = 2 };

class SceneObjectFinder final : public Object {
public:
    Ref<SceneObject> Target() const;

    static void Describe(Class<SceneObjectFinder>& type);

    FindType findType = FindType::None;
    std::string valueString0;
};

}  // namespace vorn
