/*
 * Turns a primary pointer click or a submit into onClick, provided that the control takes input at
 * that moment.
 */
#include "uikit/controls/button.h"

namespace vorn {

void Button::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary() && TakesInput()) Raise(onClick);
}

void Button::OnSubmit(EventData&) {
    if (TakesInput()) Raise(onClick);
    // A submit comes without a pointer press, so the pressed look is flashed from here.
    FlashPressed();
}

void Button::Describe(Class<Button, Selectable>& type) {
    type.Method("OnPointerClick", &Button::OnPointerClick, Names("pointerEvent"))
        .Method("OnSubmit", &Button::OnSubmit, Names("eventData"))
        .Field("onClick", &Button::onClick, Stored);
}

const Described<Button> kButton("Engine.UI.Button");
const Described<Button::ClickedEvent> kClickedEvent("Engine.UI.Button.ClickedEvent");

}  // namespace vorn
