#include "animation/animation_clip.h"

#include "base/log.h"
#include "base/maths/scalar.h"
#include "base/types/class.h"
#include "content/importer.h"

namespace vorn {
namespace {

const Member* FindWritable(const Type& type, std::string_view name) {
    const Member* member = type.FindMember(name);
    return member && member->getter && member->setter ? member : nullptr;
}

// Nil for a member that no curve can drive.
Variant ValueFor(const Member& member, float value) {
    switch (member.ValueType().GetKind()) {
        case Kind::Number: return value;
        case Kind::Integer: return RoundToInt(value);
        case Kind::Bool: return value > 0.5f;
        default: return {};
    }
}

}  // namespace

float AnimationClip::Length() const {
    float length = 0;
    for (const ClipCurve& curve : m_curves) {
        for (const Keyframe& key : curve.keys) length = std::max(length, key.time);
    }
    return length;
}

std::int64_t AnimationClip::MemorySize() const {
    std::size_t size = sizeof(*this);
    for (const ClipCurve& curve : m_curves) size += sizeof(curve) + curve.keys.size() * sizeof(Keyframe);
    return static_cast<std::int64_t>(size);
}

BoundClip::BoundClip(const AnimationClip& clip, const SceneObject& root) {
    for (const ClipCurve& curve : clip.Curves()) {
        const Ref<SceneObject> object = root.FindChild(curve.path);
        Ref<EngineObject> target = object;
        if (object && !curve.component.empty()) target = object->GetComponent(curve.component);
        if (target && !Bind(curve, target)) {
            Log::Warning("the clip \"{}\" cannot animate \"{}\" of {}", clip.Name(), curve.property,
                         target->ToString());
        }
    }
}

bool BoundClip::Bind(const ClipCurve& curve, const Ref<EngineObject>& target) {
    const std::string_view property = curve.property;
    const std::size_t dot = property.find('.');
    const Member* member = FindWritable(target->GetType(), property.substr(0, dot));
    const Member* leaf = member;
    if (member && dot != std::string_view::npos) {
        leaf = FindWritable(member->ValueType(), property.substr(dot + 1));
    }
    if (!leaf || ValueFor(*leaf, 0).IsNil()) return false;

    m_bindings.push_back({target, member, leaf == member ? nullptr : leaf, New<AnimationCurve>(curve.keys)});
    const auto listener = target.As<AnimationListener>();
    if (listener && std::ranges::count(m_listeners, listener) == 0) m_listeners.push_back(listener);
    return true;
}

void BoundClip::Sample(float time) const {
    for (const Binding& binding : m_bindings) {
        if (binding.target) binding.Write(binding.curve->Evaluate(time));
    }
    for (const Ref<AnimationListener>& listener : m_listeners) {
        if (listener) listener->OnAnimated();
    }
}

void BoundClip::Binding::Write(float value) const {
    if (!part) return member->Set(target, ValueFor(*member, value));
    const Variant whole = member->Get(target);
    part->Set(whole, ValueFor(*part, value));
    member->Set(target, whole);
}

void ClipCurve::Describe(Class<ClipCurve>& type) {
    type.Constructor<std::string, std::string, std::string, std::vector<Keyframe>>()
        .Field("path", &ClipCurve::path, Stored)
        .Field("component", &ClipCurve::component, Stored)
        .Field("property", &ClipCurve::property, Stored)
        .Field("keys", &ClipCurve::keys, Stored);
}

void AnimationClip::Describe(Class<AnimationClip, Asset>& type) {
    type.Constructor<>()
        .Property("curves", &AnimationClip::Curves, &AnimationClip::SetCurves, Stored)
        .Property("loop", &AnimationClip::Loops, &AnimationClip::SetLoops, Stored)
        .Property("length", &AnimationClip::Length);
}

const Importer kClips({".anim"}, &ImportStored<AnimationClip>);
const Described<ClipCurve> kClipCurve("Engine.ClipCurve");
const Described<AnimationClip> kAnimationClip("Engine.AnimationClip");

}  // namespace vorn
