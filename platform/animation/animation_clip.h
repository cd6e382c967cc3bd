// A named set of curves, each of which drives one described member of an object at or below the animated one.
#pragma once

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

class AnimationClip final : public Asset {
public:
    const std::vector<ClipCurve>& Curves() const { return m_curves; }
    void SetCurves(std::vector<ClipCurve> curves) { m_curves = std::move(curves); }
    // The time of the last key.
    float Length() const;
    bool Loops() const { return m_loops; }
    void SetLoops(bool loops) { m_loops = loops; }
    std::int64_t MemorySize() const override;

    static void Describe(Class<AnimationClip, Asset>& type);

private:
    std::vector<ClipCurve> m_curves;
    bool m_loops = false;
};

// For a component that must answer when a clip has written to its fields.
class AnimationListener {
public:
    virtual void OnAnimated() = 0;

protected:
    ~AnimationListener() = default;
};

// A clip's curves, tied to the members of one hierarchy. A curve whose object is not there is left out; so is
// one that names no member to write to, with a warning.
class BoundClip {
public:
    BoundClip(const AnimationClip& clip, const SceneObject& root);

    void Sample(float time) const;

private:
    struct Binding {
        void Write(float value) const;

        Ref<EngineObject> target;
        const Member* member;
        const Member* part;
        Ref<AnimationCurve> curve;
    };

    bool Bind(const ClipCurve& curve, const Ref<EngineObject>& target);

    std::vector<Binding> m_bindings;
    std::vector<Ref<AnimationListener>> m_listeners;
};

}  // namespace vorn
