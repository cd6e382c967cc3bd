#include "tween/tweener.h"

#include "base/types/class.h"
#include "tween/transform_tweens.h"

namespace vorn {

Ref<Tweener> Tweener::Create(Ref<Object> target, std::string_view property, float duration, Starter starter) {
    const Ref<Tweener> tweener = New<Tweener>(std::move(target), property, duration, std::move(starter));
    tweener->Launch();
    return tweener;
}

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
    Apply(m_duration > 0 ? static_cast<float>(timeInRound / m_duration) : 1);
}

bool Tweener::Changes(const Object& target, std::string_view property) const {
    return Tween::Changes(target, property == m_property ? "" : property);
}

void Tweener::Apply(float t) {
    if (!m_setter) m_setter = m_starter();
    m_setter(static_cast<float>(RoundsBuiltOn()) + Evaluate(m_ease, t));
}

void Tweener::Describe(Class<Tweener, Tween>& type) {
    type.Function("Move", &TweenMove, Defaults(Space::World))
        .Function("Rotate", &TweenRotate, Defaults(RotateMode::Shortest, Space::World))
        .Function("Scale", &TweenScale)
        .Method("SetEase", &Tweener::SetEase);
}

const Described<Tweener> kTweener("Engine.Tweening.Tweener");

}  // namespace vorn
