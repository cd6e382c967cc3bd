// Drag and drop between elements of the interface. A drag of a VornDrag that starts in an allowed direction
// makes an empty "DragObject" on top of its canvas, for the scripts to fill, and moves it with the pointer; a
// VornDrop of the same type that it is dropped on takes it, and otherwise it flies back. A drag that starts
// in another direction goes to the nearest drag handler above, so that a scroll view behind keeps scrolling.
// Each pointer has a drag object of its own.
#pragma once

#include <map>
#include <set>

#include "uikit/canvas/canvas.h"
#include "uikit/events/handlers.h"
#include "uikit/rect_transform.h"

namespace vorn {

class VornDrag final : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class DragType { All, Horizontal, Vertical };

    void SetData(std::string d, std::string t);
    void SetDragEnable(bool a) { dragable = a; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    // Destroys the pointer's drag object at once.
    void DeleteDrag(PointerEvent& event);
    void OnEnterDrop(const std::string& type);
    void OnExitDrop(const std::string& type);

    // Whether the pointer has a drag object, which only a drag that this one took has.
    bool HasDragObject(int pointerId) const { return m_DraggingIcons.contains(pointerId); }

    static void Describe(Class<VornDrag, Behaviour>& type);

    Action<Ref<SceneObject>> OnBeginAction;
    // When the drag ends without a drop that takes it.
    Action<Ref<SceneObject>> OnEndAction;
    Action<std::string> OnEnterAction;
    Action<std::string> OnExitAction;
    Ref<Canvas> canvas;             // at or above the element, found at each drag start
    Ref<PointerEvent> dragingData;  // of the drag that started last, until it ends
    std::string Data;               // what a drop target is told
    std::string Type;               // what a drop target must match
    bool dragable = false;
    // The drag object lies on the rectangle under the pointer, rather than in the canvas's plane.
    bool dragOnSurfaces = true;
    DragType dragType = DragType::All;
    bool bCanDarg = true;  // what the direction test of the last drag start found

private:
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    bool CheckCanDrag(const PointerEvent& event) const;
    void BeginOwnDrag(PointerEvent& event);
    void SetDraggedPosition(const PointerEvent& event);
    void Forget(int pointerId);
    // To the first handler on the parent or above it.
    template <class Handler>
    void PassOn(void (Handler::*entry)(PointerEvent&), PointerEvent& event) const {
        if (const Ref<SceneObject> parent = GetSceneObject().Parent()) Bubble(parent, entry, event);
    }

    std::map<int, Ref<SceneObject>> m_DraggingIcons;
    std::map<int, Vector3> m_DraggingOriPos;
    std::map<int, Ref<RectTransform>> m_DraggingPlanes;
    // The pointers whose drag was refused: the rest of each goes to the handler above, whatever later drags
    // decide.
    std::set<int> m_passedOn;
};

// A drop target: a drag of its type that ends on it is taken, and reported with the drag's data.
class VornDrop final : public Behaviour,
                       public DropHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler {
public:
    void OnDrop(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

    static void Describe(Class<VornDrop, Behaviour>& type);

    // With the drag's type and data.
    Action<std::string, std::string> OnDropAction;
    std::string Type;

private:
    void OnDestroy() override { OnDropAction = nullptr; }
};

// Flies a drag object that nothing took back to where its drag started, fading it out, and then destroys it.
class DragBack final : public Behaviour {
public:
    static constexpr float kFlightSeconds = 0.4f;

    // `drag` is the object above the dragged element, which the flight does not need.
    void FlyBack(const Ref<SceneObject>& drag, Vector3 position);

    static void Describe(Class<DragBack, Behaviour>& type);
};

// Moves its own element with the pointer, held where it was grabbed.
class UIDrag final : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override {}

    static void Describe(Class<UIDrag, Behaviour>& type);

    Vector3 offset;  // from the element's position to the grab point

private:
    std::optional<Vector3> PointerOnPlane(const PointerEvent& event) const;
};

// Hands the three drag events to the scripts.
class DragListener final : public Behaviour,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
public:
    using Callback = Delegate<void(Ref<PointerEvent>), "DragListener.Callback">;

    void OnBeginDrag(PointerEvent& event) override { Call(enterListener, event); }
    void OnDrag(PointerEvent& event) override { Call(dragListener, event); }
    void OnEndDrag(PointerEvent& event) override { Call(exitListener, event); }

    static void Describe(Class<DragListener, Behaviour>& type);

    Callback enterListener;
    Callback exitListener;
    Callback dragListener;

private:
    static void Call(const Callback& listener, PointerEvent& event) {
        if (listener) listener(Ref(event));
    }
};

}  // namespace vorn
