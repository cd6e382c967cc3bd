#include "animation/animation_clip.h"

#include <map>

#include "base/log.h"
#include "base/maths/scalar.h"
#include "base/maths/vector.h"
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

using Rotation = std::array<int, 4>;  // the curves of its parts, x, y, z and w

// The rotations whose four parts have a curve each, by the curves' places in the list.
std::vector<Rotation> RotationsOf(const std::vector<ClipCurve>& curves) {
    constexpr std::string_view kRotation = "localRotation.", kParts = "xyzw";
    std::map<std::pair<std::string_view, std::string_view>, Rotation> found;
    for (std::size_t index = 0; index < curves.size(); ++index) {
        const ClipCurve& curve = curves[index];
        const std::string_view property = curve.property;
        if (property.size() != kRotation.size() + 1 || !property.starts_with(kRotation)) continue;
        const std::size_t part = kParts.find(property.back());
        if (part == std::string_view::npos) continue;
        auto [entry, added] = found.try_emplace({curve.path, curve.component}, Rotation{-1, -1, -1, -1});
        // A part given twice leaves the rotation as it is written.
        entry->second[part] = entry->second[part] == -1 ? static_cast<int>(index) : -2;
    }
    std::vector<Rotation> rotations;
    for (const auto& [owner, rotation] : found) {
        if (std::ranges::none_of(rotation, [](int index) { return index < 0; }))
            rotations.push_back(rotation);
    }
    return rotations;
}

// The keys of the four curves at the same times, without changing what any of them gives: a curve without a
// key at a time gets one on its way, and one with fewer keys at a time repeats its last.
std::array<std::vector<Keyframe>, 4> KeysAtSameTimes(const std::array<const AnimationCurve*, 4>& parts) {
    std::vector<float> times;
    for (const AnimationCurve* part : parts) {
        for (const Keyframe& key : part->Keys()) times.push_back(key.time);
    }
    std::ranges::sort(times);
    times.erase(std::ranges::unique(times).begin(), times.end());

    std::array<std::vector<Keyframe>, 4> keys;
    for (const float time : times) {
        std::array<std::span<const Keyframe>, 4> at;
        std::size_t most = 0;
        for (int part = 0; part < 4; ++part) {
            const auto [first, last] =
                std::ranges::equal_range(parts[part]->Keys(), time, {}, &Keyframe::time);
            at[part] = {first, last};
            most = std::max(most, at[part].size());
        }
        for (int part = 0; part < 4; ++part) {
            const AnimationCurve& curve = *parts[part];
            const float slope = curve.Slope(time);
            const Keyframe passed{time, curve.Evaluate(time), slope, slope};
            keys[part].insert(keys[part].end(), at[part].begin(), at[part].end());
            keys[part].resize(keys[part].size() + most - at[part].size(),
                              at[part].empty() ? passed : at[part].back());
        }
    }
    return keys;
}

bool IsStraight(const Keyframe& from, const Keyframe& to) {
    const float span = to.time - from.time;
    const float chord = (to.value - from.value) / span;
    const float tolerance = 1e-4f * std::max(1.0f, std::abs(chord));
    return std::abs(from.outTangent - chord) <= tolerance && std::abs(to.inTangent - chord) <= tolerance;
}

// A rotation and its opposite are the same turn, and the keys of a rotation may change sides from one to the
// next, so that their parts in between would turn the long way round. Each key is taken on the side of the
// one before it, with its tangents; and a stretch that was straight from one side to the other stays
// straight.
void AlignRotation(std::array<std::vector<Keyframe>, 4>& keys) {
    const auto at = [&](std::size_t key) {
        return Vector4{keys[0][key].value, keys[1][key].value, keys[2][key].value, keys[3][key].value};
    };
    const auto times = [](float side, Keyframe& key) {
        key = {key.time, side * key.value, side * key.inTangent, side * key.outTangent};
    };
    float side = 1;
    for (std::size_t key = 1; key < keys[0].size(); ++key) {
        for (std::vector<Keyframe>& part : keys) times(side, part[key]);
        if (Dot(at(key), at(key - 1)) >= 0) continue;
        side = -side;
        const bool straight = keys[0][key].time > keys[0][key - 1].time &&
                              std::ranges::all_of(keys, [&](const std::vector<Keyframe>& part) {
                                  return IsStraight(part[key - 1], part[key]);
                              });
        for (std::vector<Keyframe>& part : keys) {
            Keyframe &from = part[key - 1], &next = part[key];
            times(-1, next);
            if (straight)
                from.outTangent = next.inTangent = (next.value - from.value) / (next.time - from.time);
        }
    }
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
    for (const Rotation& rotation : RotationsOf(m_curves)) {
        std::array<std::vector<Keyframe>, 4> keys =
            KeysAtSameTimes({sampled[rotation[0]].Get(), sampled[rotation[1]].Get(),
                             sampled[rotation[2]].Get(), sampled[rotation[3]].Get()});
        AlignRotation(keys);
        for (int part = 0; part < 4; ++part)
            sampled[rotation[part]] = New<AnimationCurve>(std::move(keys[part]));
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
    type.Constructor<std::string, std::string, std::string, std::vector<Keyframe>>(
            Names("path", "component", "property", "keys"))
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
        .Method("AddEvent", &AnimationClip::AddEvent, Names("event"))
        .Property("loop", &AnimationClip::Loops, &AnimationClip::SetLoops, Stored)
        .Property("length", &AnimationClip::Length);
}

const Importer kClips({".anim"}, &ImportStored<AnimationClip>);
const Described<ClipCurve> kClipCurve("Engine.ClipCurve");
const Described<AnimationEvent> kAnimationEvent("Engine.AnimationEvent");
const Described<AnimationClip> kAnimationClip("Engine.AnimationClip");

}  // namespace vorn
