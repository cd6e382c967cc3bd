#include "animation/animation_clip.h"

#include "base/log.h"
#include "base/maths/scalar.h"
#include "base/types/class.h"
#include "content/importer.h"

namespace vorn {
namespace {

// The parameter that the method takes first, from the event; nothing when it takes another.
std::optional<Arguments> ArgumentsFor(const Member& member, const Variant (&given)[2]) {
    for (const Invokable& overload : member.overloads) {
        if (overload.parameters.size() == 1) return Arguments();
        const Kind kind = overload.parameters[1].type->GetKind();
        if (kind == Kind::Integer || kind == Kind::Number) return Arguments(&given[0], 1);
        if (kind == Kind::Text) return Arguments(&given[1], 1);
    }
    return std::nullopt;
}

}  // namespace

void AnimationClip::SetCurves(std::vector<ClipCurve> curves) {
    m_curves = std::move(curves);
    std::vector<Ref<AnimationCurve>> sampled;
    m_length = 0;
    for (const ClipCurve& curve : m_curves) {
        sampled.push_back(New<AnimationCurve>(curve.keys));
        for (const Keyframe& key : curve.keys) m_length = std::max(m_length, key.time);
    }
    m_sampled = std::make_shared<const std::vector<Ref<AnimationCurve>>>(std::move(sampled));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    m_events = std::move(events);
    std::ranges::stable_sort(m_events, {}, &AnimationEvent::time);
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
    m_events.insert(std::ranges::upper_bound(m_events, event.time, {}, &AnimationEvent::time), event);
}

std::int64_t AnimationClip::MemorySize() const {
    std::size_t size = sizeof(*this);
    for (const ClipCurve& curve : m_curves) size += sizeof(curve) + 2 * curve.keys.size() * sizeof(Keyframe);
    size += m_events.size() * sizeof(AnimationEvent);
    return static_cast<std::int64_t>(size);
}

void SendClipEvent(SceneObject& target, const AnimationEvent& event) {
    const Variant given[2] = {event.intParameter, event.stringParameter};
    for (const Ref<Component>& component :
         std::vector(target.Components().begin(), target.Components().end())) {
        const Member* member = component && target.ActiveInHierarchy()
                                   ? component->GetType().FindMember(event.functionName)
                                   : nullptr;
        if (!member || member->isStatic || member->sort != Member::Sort::Function) continue;
        if (const std::optional<Arguments> arguments = ArgumentsFor(*member, given)) {
            Guarded([&] { member->Call(component, *arguments); });
        }
    }
}

void SendClipEvents(const AnimationClip& clip, SceneObject& target, float from, float to, bool began,
                    std::vector<AnimationEvent>& due) {
    // A loop shorter than this sends its events in one pass a frame at most.
    constexpr float kShortestPass = 1e-3f;
    const float length = clip.Length();
    if (clip.Events().empty() || to < from) return;
    due.clear();
    const bool loops = clip.Loops() && length >= kShortestPass;
    // The passes are counted in doubles, since a great speed takes the time far past what an int counts.
    const double firstPass = loops ? std::floor(static_cast<double>(from) / length) : 0;
    const double lastPass = loops ? std::max(firstPass, std::floor(static_cast<double>(to) / length)) : 0;
    const bool twoPasses = lastPass - 1 >= firstPass && lastPass - 1 != lastPass;
    for (const double pass : {lastPass - 1, lastPass}) {
        if (pass != lastPass && !twoPasses) continue;
        const float start = static_cast<float>(pass) * length;
        for (const AnimationEvent& event : clip.Events()) {
            const float at = start + std::clamp(event.time, 0.0f, length);
            if ((at > from || (began && at == from)) && at <= to) due.push_back(event);
        }
    }
    for (const AnimationEvent& event : due) SendClipEvent(target, event);
}

void ClipCurve::Describe(Class<ClipCurve>& type) {
    type.Constructor<std::string, std::string, std::string, std::vector<Keyframe>>()
        .Field("path", &ClipCurve::path, Stored)
        .Field("component", &ClipCurve::component, Stored)
        .Field("property", &ClipCurve::property, Stored)
        .Field("keys", &ClipCurve::keys, Stored);
}

void AnimationEvent::Describe(Class<AnimationEvent>& type) {
    type.Constructor<>()
        .Field("time", &AnimationEvent::time, Stored)
        .Field("functionName", &AnimationEvent::functionName, Stored)
        .Field("intParameter", &AnimationEvent::intParameter, Stored)
        .Field("stringParameter", &AnimationEvent::stringParameter, Stored);
}

void AnimationClip::Describe(Class<AnimationClip, Asset>& type) {
    type.Constructor<>()
        .Property("curves", &AnimationClip::Curves, &AnimationClip::SetCurves, Stored)
        .Property("events", &AnimationClip::Events, &AnimationClip::SetEvents, Stored)
        .Method("AddEvent", &AnimationClip::AddEvent)
        .Property("loop", &AnimationClip::Loops, &AnimationClip::SetLoops, Stored)
        .Property("length", &AnimationClip::Length);
}

const Importer kClips({".anim"}, &ImportStored<AnimationClip>);
const Described<ClipCurve> kClipCurve("Engine.ClipCurve");
const Described<AnimationEvent> kAnimationEvent("Engine.AnimationEvent");
const Described<AnimationClip> kAnimationClip("Engine.AnimationClip");

}  // namespace vorn
