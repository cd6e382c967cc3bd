/*
 * Decides which pointer clicks and submits count, then raises onClick and plays the click sound.
 * Both inputs end in Press, which checks the button's state and the time since the last accepted
 * press; the distance moved matters for pointer clicks alone.
 */
#include "ui/buttons/vorn_button.h"

#include "base/game_time.h"

namespace vorn {

void VornButton::SetOnClick(const Listener<>& callback) {
    onClick->RemoveAllListeners();
    AddOnClick(callback);
}

void VornButton::OnPointerClick(PointerEvent& event) {
    // Both sides are squared, which saves a root: with a warnDistance of 10, a move of 6 by 8
    // gives 100, which is not above 100, and still counts.
    const bool strayed = SqrMagnitude(event.position - event.pressPosition) > warnDistance * warnDistance;
    if (event.IsPrimary() && (ignorePointerMove || !strayed)) Press();
}

void VornButton::OnSubmit(EventData&) {
    Press();
    FlashPressed();
}

void VornButton::Press() {
    const double now = Time::RealTime();
    // A dropped press leaves lastClickTime alone, so fast clicking does not prolong the wait: with
    // 0.2, presses at 1.0, 1.15 and 1.25 seconds let the first and third through.
    if (!TakesInput() || (lastClickTime && now - *lastClickTime <= minClickInterval)) return;
    lastClickTime = now;
    Raise(onClick);
    if (useClickSound) ButtonHelper::PlaySound(soundType);
}

void VornButton::Describe(Class<VornButton, Selectable>& type) {
    type.Method("SetOnClick", &VornButton::SetOnClick, Names("callback"))
        .Method("AddOnClick", &VornButton::AddOnClick, Names("callback"))
        .Method("OnPointerClick", &VornButton::OnPointerClick, Names("pointerEvent"))
        .Method("OnSubmit", &VornButton::OnSubmit, Names("eventData"))
        .Field("audioPath", &VornButton::audioPath, Stored)
        .Field("minClickInterval", &VornButton::minClickInterval, Stored)
        .Field("ignorePointerMove", &VornButton::ignorePointerMove, Stored)
        .Field("warnDistance", &VornButton::warnDistance, Stored)
        .Field("NeedPlaySound", &VornButton::NeedPlaySound, Stored)
        .Field("useClickSound", &VornButton::useClickSound, Stored)
        .Field("soundType", &VornButton::soundType, Stored)
        .Field("onClick", &VornButton::onClick)
        .Stored("m_OnClick", &VornButton::onClick);
}

const Described<VornButton> kVornButton("VornButton");
const Described<VornButton::ButtonClickedEvent> kButtonClickedEvent("VornButton.ButtonClickedEvent");

}  // namespace vorn
