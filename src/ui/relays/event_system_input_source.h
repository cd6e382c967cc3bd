// Hands drags and clicks to plain callbacks. The release that ends a drag is no click.
#pragma once

#include "base/delegate.h"
#include "uikit/events/handlers.h"

namespace vorn {

class EventSystemInputSource final : public Behaviour,
                                     public BeginDragHandler,
                                     public DragHandler,
                                     public PointerClickHandler {
public:
    using Handler = Action<Ref<PointerEvent>>;

    void OnBeginDrag(PointerEvent& event) override { m_onBeginDragHandler(event); }
    void OnDrag(PointerEvent& event) override { m_onDragHandler(event); }
    void OnPointerClick(PointerEvent& event) override;

    void RegisterOnBeginDrag(const Handler& handler) { m_onBeginDragHandler += handler; }
    void RegisterOnDrag(const Handler& handler) { m_onDragHandler += handler; }
    void RegisterOnPointerClick(const Handler& handler) { m_onPointerClickHandler += handler; }
    void ReleaseAllCallBacks() { m_onBeginDragHandler = m_onDragHandler = m_onPointerClickHandler = nullptr; }

    static void Describe(Class<EventSystemInputSource, Behaviour>& type);

private:
    Handler m_onBeginDragHandler, m_onDragHandler, m_onPointerClickHandler;
};

}  // namespace vorn
