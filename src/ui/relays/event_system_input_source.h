// Hands drags and clicks to plain callbacks. The release that ends a drag is no click.
#pragma once

#include "base/delegate.h"
#include "uikit/events/handlers.h"

namespace vorn {

// Holds one callback chain for each of three pointer events and calls it when the event arrives.
// Handlers are added one at a time, and there is no way to take a single one off:
// ReleaseAllCallBacks drops them all.
class EventSystemInputSource final : public Behaviour,
                                     public BeginDragHandler,
                                     public DragHandler,
                                     public PointerClickHandler {
public:
    using Handler = Action<Ref<PointerEvent>>;

    // Drags are passed on unfiltered, unlike clicks.
    void OnBeginDrag(PointerEvent& event) override { onBeginDragHandler(event); }
    void OnDrag(PointerEvent& event) override { onDragHandler(event); }
    void OnPointerClick(PointerEvent& event) override;

    // Adds to the handlers already there instead of replacing them.
    void RegisterOnBeginDrag(const Handler& handler) { onBeginDragHandler += handler; }
    void RegisterOnDrag(const Handler& handler) { onDragHandler += handler; }
    void RegisterOnPointerClick(const Handler& handler) { onPointerClickHandler += handler; }
    void ReleaseAllCallBacks() { onBeginDragHandler = onDragHandler = onPointerClickHandler = nullptr; }

    static void Describe(Class<EventSystemInputSource, Behaviour>& type);

private:
    Handler onBeginDragHandler, onDragHandler, onPointerClickHandler;
};

}  // namespace vorn
