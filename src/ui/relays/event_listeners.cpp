/*
 * Adds clicks and drags to the press handling of PressListener. Both go through the state of the
 * current press: a click uses it up, and a drag cancels it.
 */
#include "ui/relays/event_listeners.h"

namespace vorn {

void InputEventListener::OnPointerClick(PointerEvent& event) {
    // Accepts comes first, so that a click from another button or finger does not use up the
    // pending one. After a long press TakeClick returns false, and the release raises no click.
    if (Accepts(event) && TakeClick()) Relay(onClick, event);
}

void InputEventListener::OnBeginDrag(PointerEvent& event) {
    // Cancelled before the relay, so the press has already ended when listeners run.
    if (Accepts(event)) CancelPress();
    Relay(onBeginDrag, event);
}

void InputEventListener::UnlistenAll() {
    // This method hides the base's version of the same name, which must be called to clear the
    // press events too.
    Unlisten({onClick, onBeginDrag, onEndDrag, onDrag});
    PressListener::UnlistenAll();
}

void LongPressEventListener::Describe(Class<LongPressEventListener, Behaviour>& type) {
    DescribeMethods(type);
    DescribeFields(type);
}

void InputEventListener::Describe(Class<InputEventListener, Behaviour>& type) {
    type.Method("OnPointerClick", &InputEventListener::OnPointerClick, Names("pointerEvent"))
        .Method("OnBeginDrag", &InputEventListener::OnBeginDrag, Names("pointerEvent"))
        .Method("OnEndDrag", &InputEventListener::OnEndDrag, Names("pointerEvent"))
        .Method("OnDrag", &InputEventListener::OnDrag, Names("pointerEvent"));
    DescribeMethods(type);
    type.Field("onClick", &InputEventListener::onClick, Stored)
        .Field("onBeginDrag", &InputEventListener::onBeginDrag, Stored)
        .Field("onEndDrag", &InputEventListener::onEndDrag, Stored)
        .Field("onDrag", &InputEventListener::onDrag, Stored);
    DescribeFields(type);
}

const Described<LongPressEventListener> kLongPressEventListener("LongPressEventListener");
const Described<LongPressEventListener::InputEvent> kLongPressEvent("LongPressEventListener.InputEvent");
const Described<InputEventListener> kInputEventListener("InputEventListener");
const Described<InputEventListener::InputEvent> kInputEvent("InputEventListener.InputEvent");

}  // namespace vorn
