// A tween of one value, from what it is when the tween begins to an end value.
#pragma once

#include <functional>

#include "base/maths/vector.h"
#include "tween/tween.h"

namespace vorn {

// Whether the value is rounded to whole units on its way.
enum class Snapping { Off, On };

class Tweener final : public Tween {
public:
    // Sets the value for a progress, which is 0 at the start and 1 at the end and may lie beyond both.
    using Setter = std::function<void(float progress)>;
    // Reads the start value, when the tween begins.
    using Starter = std::function<Setter()>;

    // `property` is a constant that names what changes, for Tween::KillAll. The functions are called only
    // while the target lives, so they may hold plain pointers to it.
    static Ref<Tweener> Create(Ref<Object> target, std::string_view property, float duration,
                               Starter starter);

    Tweener(Ref<Object> target, std::string_view property, float duration, Starter starter);

    Tweener& SetEase(Ease ease);

    static void Describe(Class<Tweener, Tween>& type);

private:
    double RoundLength() const override { return m_duration; }
    void Show(double timeInRound) override;
    void Rewind() override { Apply(0); }
    bool Changes(const Object& target, std::string_view property) const override;
    void Apply(float t);

    std::string_view m_property;
    float m_duration;
    Starter m_starter;
    Setter m_setter;
    Ease m_ease = Ease::Default;
};

inline float Snapped(float value) {
    return std::round(value);
}

template <Components T>
T Snapped(T value) {
    return Combine(value, value, [](float component, float) { return Snapped(component); });
}

// Tweens a number, a vector or a colour through a getter and a setter, which take the target first:
//   TweenValue(group, "alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, 0.5f)
template <class Target, class T>
Ref<Tweener> TweenValue(Target& target, std::string_view property, auto get, auto set, T to, float duration,
                        Snapping snapping = Snapping::Off) {
    return Tweener::Create(target, property, duration, [=, &target]() -> Tweener::Setter {
        return [=, &target, from = T(std::invoke(get, target))](float progress) {
            const T value = progress == 1 ? to : LerpUnclamped(from, to, progress);
            std::invoke(set, target, snapping == Snapping::On ? Snapped(value) : value);
        };
    });
}

}  // namespace vorn
