// Loops the alpha of the graphic beside it through a curve, 15 samples a second, while it is enabled.
#pragma once

#include "base/maths/animation_curve.h"
#include "scene/delayed_calls.h"

namespace vorn {

class CanvasRenderer;

class UIBlink final : public Behaviour {
public:
    static constexpr float SAMPLE_RATE = 1.0f / 15;

    // One sample, and the next one called for.
    void DoBlink();

    static void Describe(Class<UIBlink, Behaviour>& type);

    // Alpha over time; it loops after its last key.
    Ref<AnimationCurve> curve;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { m_calls.CancelAll(); }

    // Warned of once.
    bool CanBlink();

    Ref<CanvasRenderer> m_renderer;
    float m_length = 0;
    float m_currentTime = 0;
    DelayedCalls m_calls;
    bool m_warned = false;
};

}  // namespace vorn
