/*
 * Filters clicks by the pointer's drag state and describes the component's methods by name.
 */
#include "ui/relays/event_system_input_source.h"

#include "base/types/class.h"

namespace vorn {

void EventSystemInputSource::OnPointerClick(PointerEvent& event) {
    // The drag state is read when the click arrives, so nothing about earlier events has to be
    // remembered here.
    if (!event.dragging) onPointerClickHandler(event);
}

void EventSystemInputSource::Describe(Class<EventSystemInputSource, Behaviour>& type) {
    // The handler fields are not described; being private, they are reached from outside through
    // the register and release methods listed here.
    type.Method("OnBeginDrag", &EventSystemInputSource::OnBeginDrag, Names("pointerEvent"))
        .Method("OnDrag", &EventSystemInputSource::OnDrag, Names("pointerEvent"))
        .Method("OnPointerClick", &EventSystemInputSource::OnPointerClick, Names("pointerEvent"))
        .Method("RegisterOnBeginDrag", &EventSystemInputSource::RegisterOnBeginDrag, Names("handler"))
        .Method("RegisterOnDrag", &EventSystemInputSource::RegisterOnDrag, Names("handler"))
        .Method("RegisterOnPointerClick", &EventSystemInputSource::RegisterOnPointerClick, Names("handler"))
        .Method("ReleaseAllCallBacks", &EventSystemInputSource::ReleaseAllCallBacks);
}

const Described<EventSystemInputSource> kEventSystemInputSource("EventSystemInputSource");

}  // namespace vorn
