// The interfaces through which a behaviour takes events, and the ways to hand one over. Only an active and
// enabled behaviour is called, and what it throws is logged.
//
//   class Card : public Behaviour, public PointerClickHandler {
//       void OnPointerClick(PointerEvent& event) override;
//   };
//
//   Deliver(object, &PointerClickHandler::OnPointerClick, event);
#pragma once

#include "base/log.h"
#include "scene/behaviour.h"
#include "uikit/events/event_data.h"

namespace vorn {

// Enter and exit reach the object under the pointer and every one above it.
struct PointerEnterHandler {
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct PointerDownHandler {
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

// For the object that took the press, wherever the pointer is; also when another object begins to drag.
struct PointerUpHandler {
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

struct PointerClickHandler {
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

// A press that may become a drag of this object.
struct PrepareDragHandler {
    virtual void OnPrepareDrag(PointerEvent& event) = 0;
};

struct BeginDragHandler {
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

// This is the one that makes an object the target of a drag.
struct DragHandler {
    virtual void OnDrag(PointerEvent& event) = 0;
};

struct EndDragHandler {
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

struct DropHandler {
    virtual void OnDrop(PointerEvent& event) = 0;
};

struct ScrollHandler {
    virtual void OnScroll(PointerEvent& event) = 0;
};

struct SelectHandler {
    virtual void OnSelect(EventData& event) = 0;
};

struct DeselectHandler {
    virtual void OnDeselect(EventData& event) = 0;
};

// Each frame, for the selected object.
struct UpdateSelectedHandler {
    virtual void OnUpdateSelected(EventData& event) = 0;
};

struct MoveHandler {
    virtual void OnMove(MoveEvent& event) = 0;
};

struct SubmitHandler {
    virtual void OnSubmit(EventData& event) = 0;
};

struct CancelHandler {
    virtual void OnCancel(EventData& event) = 0;
};

// Null unless the component is such a handler and takes events now.
template <class Handler>
Handler* AsHandler(const Ref<Component>& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.Get());
    return behaviour && behaviour->IsActiveAndEnabled() ? dynamic_cast<Handler*>(behaviour) : nullptr;
}

// The object itself, or the nearest above it, that has such a handler.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    while (object && std::ranges::none_of(object->Components(), &AsHandler<Handler>)) {
        object = object->Parent();
    }
    return object;
}

// To the handlers of this one object.
template <class Handler, class Data>
void Deliver(const Ref<SceneObject>& object, void (Handler::*entry)(Data&),
             std::type_identity_t<Data>& event) {
    if (!object) return;
    for (const Ref<Handler>& candidate : object->GetComponents<Handler>()) {
        if (Handler* handler = AsHandler<Handler>(candidate.template As<Component>())) {
            Guarded([&] { (handler->*entry)(event); });
        }
    }
}

// To the first object that has a handler, from this one upwards. Gives that object.
template <class Handler, class Data>
Ref<SceneObject> Bubble(const Ref<SceneObject>& object, void (Handler::*entry)(Data&),
                        std::type_identity_t<Data>& event) {
    const Ref<SceneObject> target = FindHandler<Handler>(object);
    Deliver(target, entry, event);
    return target;
}

}  // namespace vorn
