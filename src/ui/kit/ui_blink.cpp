/*
 * Each sample sets the alpha, steps the time on and books the next sample, so the loop runs until
 * CanBlink finds something missing or disabling cancels the pending call. Enabling starts it again
 * from time 0.
 */
#include "ui/kit/ui_blink.h"

#include "base/log.h"
#include "base/types/class.h"
#include "uikit/drawing/graphic.h"

namespace vorn {

void UIBlink::Awake() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) m_renderer = graphic->GetCanvasRenderer();
    if (curve && !curve->Keys().empty()) m_length = curve->Keys().back().time;
}

void UIBlink::OnEnable() {
    m_currentTime = 0;
    DoBlink();
}

void UIBlink::DoBlink() {
    if (!CanBlink()) return;
    m_renderer->SetAlpha(curve->Evaluate(m_currentTime));
    m_currentTime += SAMPLE_RATE;
    // Subtracting the length, not resetting to 0, keeps the overshoot and so the rhythm: with a
    // length of 1, a time of 1.067 goes on from 0.067.
    if (m_currentTime > m_length) m_currentTime -= m_length;
    m_calls.Add(*this, "DoBlink", SAMPLE_RATE);
}

bool UIBlink::CanBlink() {
    const char* missing = !m_renderer                       ? "a graphic beside it"
                          : !curve || curve->Keys().empty() ? "a curve with keys"
                                                            : nullptr;
    if (!missing) return true;
    if (!std::exchange(m_warned, true)) {
        Log::Warning("UIBlink on {} does not blink without {}", GetSceneObject().Name(), missing);
    }
    return false;
}

void UIBlink::Describe(Class<UIBlink, Behaviour>& type) {
    type.Method("DoBlink", &UIBlink::DoBlink)
        .Field("curve", &UIBlink::curve, Stored)
        .Constant("SAMPLE_RATE", SAMPLE_RATE);
}

const Described<UIBlink> kUIBlink("UIBlink");

}  // namespace vorn
