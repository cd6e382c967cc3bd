// Tweens and pauses, one after another. The steps run on the sequence's clock, and it ends with the target of
// any of them.
#pragma once

#include "tween/tween.h"

namespace vorn {

class TweenSequence final : public Tween {
public:
    static Ref<TweenSequence> Create(const Ref<Object>& target = nullptr);

    explicit TweenSequence(Ref<Object> target) : Tween(std::move(target)) {}

    // Both throw once the sequence has begun. The tween must not have begun either.
    TweenSequence& Append(Tween& tween);
    TweenSequence& AppendInterval(float seconds);

    static void Describe(Class<TweenSequence, Tween>& type);

private:
    struct Step {
        Ref<Tween> tween;
        double start;
    };

    void CheckOpen() const;

    double RoundLength() const override { return m_length; }
    void Show(double timeInRound) override;
    void Rewind() override;
    bool Changes(const Object& target, std::string_view property) const override;
    bool HasLostTarget() const override;

    std::vector<Step> m_steps;
    double m_length = 0;
    int m_depth = 0;  // of the sequences inside it
};

}  // namespace vorn
