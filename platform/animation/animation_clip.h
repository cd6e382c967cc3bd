// A named set of curves, each of which drives one described member of an object at or below the animated one,
// and the events that its players send to the animated object on the way.
#pragma once

#include <memory>

#include "base/maths/animation_curve.h"
#include "base/types/member.h"
#include "content/asset.h"
#include "scene/scene_object.h"

namespace vorn {

struct ClipCurve {
    static void Describe(Class<ClipCurve>& type);

    std::string path;       // from the animated object, which is the empty path
    std::string component;  // the name of its class; empty for the scene object itself
    std::string property;   // a number or a flag, "fillAmount", or a part of a record, "localScale.x"
    std::vector<Keyframe> keys;
};

// A call of the method of that name on the components of the animated object, when the clip's time reaches
// `time`. The method takes the integer, the text or nothing.
struct AnimationEvent {
    static void Describe(Class<AnimationEvent>& type);

    float time = 0;
    std::string functionName;
    int intParameter = 0;
    std::string stringParameter;
};

class AnimationClip final : public Asset {
public:
    const std::vector<ClipCurve>& Curves() const { return m_curves; }
    void SetCurves(std::vector<ClipCurve> curves);
    // One for each of Curves, shared by every player of the clip. New curves come in a new list, so that a
    // player keeps the one that it was bound to.
    const std::shared_ptr<const std::vector<Ref<AnimationCurve>>>& SampledCurves() const { return m_sampled; }
    // The time of the last key.
    float Length() const { return m_length; }
    bool Loops() const { return m_loops; }
    void SetLoops(bool loops) { m_loops = loops; }

    // In order of time. The list may change while its events are being sent; the change counts from the
    // next frame.
    const std::vector<AnimationEvent>& Events() const { return m_events; }
    void SetEvents(std::vector<AnimationEvent> events);
    void AddEvent(const AnimationEvent& event);

    std::int64_t MemorySize() const override;

    static void Describe(Class<AnimationClip, Asset>& type);

private:
    std::vector<ClipCurve> m_curves;
    std::shared_ptr<const std::vector<Ref<AnimationCurve>>> m_sampled =
        std::make_shared<const std::vector<Ref<AnimationCurve>>>();
    std::vector<AnimationEvent> m_events;
    float m_length = 0;
    bool m_loops = false;
};

// Sends the event to each component of the object whose method of its name takes the event's integer, its
// text or nothing. What a method throws is logged.
void SendClipEvent(SceneObject& target, const AnimationEvent& event);

// Sends the events that a player passes on its way from one time to another, both counted in seconds from
// the start of its first pass: those after `from`, or at it too when `from` is where it began, up to `to`.
// A looping clip sends each event once in every pass, one at 0 and one at its length both. `due` is room to
// work in, kept by the caller so that it need not be allocated again.
void SendClipEvents(const AnimationClip& clip, SceneObject& target, float from, float to, bool began,
                    std::vector<AnimationEvent>& due);

// For a component that must answer when a clip has written to its fields.
class AnimationListener {
public:
    virtual void OnAnimated() = 0;

protected:
    ~AnimationListener() = default;
};

}  // namespace vorn
