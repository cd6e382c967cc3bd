/*
 * Starts a tween to the smaller scale on press, and puts the original scale back at once on
 * release or disable. m_shrunk records that a press started the tween, so the scale returns even
 * if the button was disabled while held.
 */
#include "ui/buttons/on_button_press_action.h"

#include "tween/transform_tweens.h"
#include "uikit/controls/button.h"

namespace vorn {
namespace {

constexpr float kShrinkSeconds = 0.15f;

}  // namespace

void OnButtonPressAction::OnPointerDown(PointerEvent&) {
    if (!HasEnabledButton()) return;
    m_shrunk = true;
    TweenScale(GetTransform(), oriScale * scale, kShrinkSeconds);
}

void OnButtonPressAction::OnPointerUp(PointerEvent&) {
    if (m_shrunk || HasEnabledButton()) Restore();
}

// The release will not reach it.
void OnButtonPressAction::OnDisable() {
    if (m_shrunk) Restore();
}

bool OnButtonPressAction::HasEnabledButton() const {
    const Ref<Button> button = GetComponent<Button>();
    return button && button->Enabled();
}

void OnButtonPressAction::Restore() {
    m_shrunk = false;
    // The tween is killed first, as a running one would overwrite the restored scale.
    Tween::KillAll(GetTransform(), false, kScaleProperty);
    GetTransform().SetLocalScale(oriScale);
}

void OnButtonPressAction::Describe(Class<OnButtonPressAction, Behaviour>& type) {
    type.Stored("scale", &OnButtonPressAction::scale);
}

const Described<OnButtonPressAction> kOnButtonPressAction("OnButtonPressAction");

}  // namespace vorn
