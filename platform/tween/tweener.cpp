/*
 * Turns the time in a round into eased progress and hands it to a setter. The first Apply makes
 * that setter from the starter, and it is kept, so later rounds and rewinds use the same start
 * value. Scripts reach the same path by a member's name, through TweenMember.
 */
#include "tween/tweener.h"

#include "base/maths/color.h"
#include "base/types/class.h"
#include "tween/transform_tweens.h"

namespace vorn {
namespace {

// A getter and setter tween for scripts, which name the member.
template <class T>
Ref<Tweener> TweenMember(Object& target, std::string_view name, T to, float duration) {
    const Member* member = target.GetType().FindMember(name);
    // The type must be exactly T; nothing is converted.
    if (!member || !member->getter || !member->setter || member->ValueType() != TypeOf<T>()) {
        throw Error("{} has no {} \"{}\" to tween", target.ToString(), TypeOf<T>().ShortName(), name);
    }
    // The member's own name is passed because the tweener keeps only a view of it, which may
    // outlast the argument.
    return TweenValue(
        target, member->name, [member](Object& object) { return member->Get(Box(object)).As<T>(); },
        [member](Object& object, T value) { member->Set(Box(object), Box(value)); }, to, duration);
}

}  // namespace

Ref<Tweener> Tweener::Create(Ref<Object> target, std::string_view property, float duration, Starter starter) {
    const Ref<Tweener> tweener = New<Tweener>(std::move(target), property, duration, std::move(starter));
    // One that is only constructed does not play, as this is what puts it in the list.
    tweener->Launch();
    return tweener;
}

// A negative duration becomes 0 and an infinite one the largest float, so a round's length stays
// finite.
Tweener::Tweener(Ref<Object> target, std::string_view property, float duration, Starter starter)
    : Tween(std::move(target)),
      m_property(property),
      m_duration(Clamp(duration, 0, std::numeric_limits<float>::max())),
      m_starter(std::move(starter)) {}

Tweener& Tweener::SetEase(Ease ease) {
    m_ease = ease;
    return *this;
}

void Tweener::Show(double timeInRound) {
    // With no duration it goes straight to the end, without dividing by 0.
    Apply(m_duration > 0 ? static_cast<float>(timeInRound / m_duration) : 1);
}

bool Tweener::Changes(const Object& target, std::string_view property) const {
    // Its own property is passed on as empty, which the base takes as a match for any; another
    // name stays as it is and fails there.
    return Tween::Changes(target, property == m_property ? "" : property);
}

void Tweener::Apply(float t) {
    if (!m_setter) m_setter = m_starter();
    // Half way through the third round of an incremental linear tween this is 2 + 0.5, so a value
    // going from 0 to 10 is set to 25.
    m_setter(static_cast<float>(RoundsBuiltOn()) + Evaluate(m_ease, t));
}

void Tweener::Describe(Class<Tweener, Tween>& type) {
    type.Function("Move", &TweenMove, Names("transform", "to", "duration", "space"), Defaults(Space::World))
        .Function("Rotate", &TweenRotate, Names("transform", "angles", "duration", "mode", "space"),
                  Defaults(RotateMode::Shortest, Space::World))
        .Function("Scale", &TweenScale, Names("transform", "to", "duration"))
        .Function("Member", &TweenMember<float>, Names("target", "name", "to", "duration"))
        .Function("Member", &TweenMember<Vector2>, Names("target", "name", "to", "duration"))
        .Function("Member", &TweenMember<Vector3>, Names("target", "name", "to", "duration"))
        .Function("Member", &TweenMember<Color>, Names("target", "name", "to", "duration"))
        .Method("SetEase", &Tweener::SetEase, Names("ease"));
}

const Described<Tweener> kTweener("Engine.Tweening.Tweener");

}  // namespace vorn
