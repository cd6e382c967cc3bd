#include "ui/relays/event_system_input_source.h"

#include "base/types/class.h"

namespace vorn {

void EventSystemInputSource::OnPointerClick(PointerEvent& event) {
    if (!event.dragging) onPointerClickHandler(event);
}

void EventSystemInputSource::Describe(Class<EventSystemInputSource, Behaviour>& type) {
    type.Method("OnBeginDrag", &EventSystemInputSource::OnBeginDrag)
        .Method("OnDrag", &EventSystemInputSource::OnDrag)
        .Method("OnPointerClick", &EventSystemInputSource::OnPointerClick)
        .Method("RegisterOnBeginDrag", &EventSystemInputSource::RegisterOnBeginDrag)
        .Method("RegisterOnDrag", &EventSystemInputSource::RegisterOnDrag)
        .Method("RegisterOnPointerClick", &EventSystemInputSource::RegisterOnPointerClick)
        .Method("ReleaseAllCallBacks", &EventSystemInputSource::ReleaseAllCallBacks);
}

const Described<EventSystemInputSource> kEventSystemInputSource("EventSystemInputSource");

}  // namespace vorn
