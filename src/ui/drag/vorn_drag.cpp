#include "ui/drag/vorn_drag.h"

#include "base/types/class.h"
#include "tween/transform_tweens.h"
#include "uikit/ui_tweens.h"

namespace vorn {

void VornDrag::SetData(std::string d, std::string t) {
    Data = std::move(d);
    Type = std::move(t);
}

void VornDrag::OnBeginDrag(PointerEvent& event) {
    bCanDarg = CheckCanDrag(event);
    if (!bCanDarg) {
        m_passedOn.insert(event.pointerId);
        PassOn(&BeginDragHandler::OnBeginDrag, event);
        return;
    }
    m_passedOn.erase(event.pointerId);
    if (dragable) BeginOwnDrag(event);
}

void VornDrag::OnDrag(PointerEvent& event) {
    if (m_passedOn.contains(event.pointerId)) {
        PassOn(&DragHandler::OnDrag, event);
    } else if (dragable && HasDragObject(event.pointerId)) {
        SetDraggedPosition(event);
    }
}

// A pointer that has a drag object always ends its drag here, whatever has changed since it began.
void VornDrag::OnEndDrag(PointerEvent& event) {
    const int pointer = event.pointerId;
    if (m_passedOn.erase(pointer) > 0) {
        PassOn(&EndDragHandler::OnEndDrag, event);
        return;
    }
    dragingData = nullptr;
    const auto icon = m_DraggingIcons.find(pointer);
    if (icon == m_DraggingIcons.end()) return;
    const Ref<SceneObject> dragged = icon->second;
    const Vector3 origin = m_DraggingOriPos[pointer];
    Forget(pointer);
    // The drag object belongs to its flight from now on, so a script that fails here leaves nothing behind.
    Guarded([&] {
        if (OnEndAction) OnEndAction(dragged);
    });
    if (dragged) dragged->AddComponent<DragBack>()->FlyBack(GetSceneObject().Parent(), origin);
}

void VornDrag::DeleteDrag(PointerEvent& event) {
    const auto icon = m_DraggingIcons.find(event.pointerId);
    if (icon == m_DraggingIcons.end()) return;
    const Ref<SceneObject> dragged = icon->second;
    Forget(event.pointerId);
    if (dragged) dragged->DestroyNow();
}

void VornDrag::OnEnterDrop(const std::string& type) {
    if (OnEnterAction) OnEnterAction(type);
}

void VornDrag::OnExitDrop(const std::string& type) {
    if (OnExitAction) OnExitAction(type);
}

// A drag that leaving the application interrupted flies back.
void VornDrag::OnApplicationFocus(bool focused) {
    if (!focused || !dragingData) return;
    const Ref<PointerEvent> event = dragingData;
    OnEndDrag(*event);
}

void VornDrag::OnDestroy() {
    OnBeginAction = OnEndAction = nullptr;
    OnEnterAction = OnExitAction = nullptr;
    for (const auto& [pointer, dragged] : std::exchange(m_DraggingIcons, {})) {
        if (dragged) dragged->Destroy();
    }
    m_DraggingOriPos.clear();
    m_DraggingPlanes.clear();
    dragingData = nullptr;
}

bool VornDrag::CheckCanDrag(const PointerEvent& event) const {
    const float across = std::abs(event.delta.x), up = std::abs(event.delta.y);
    switch (dragType) {
        case DragType::Horizontal: return across > up;
        case DragType::Vertical: return across <= up;
        case DragType::All: break;
    }
    return true;
}

void VornDrag::BeginOwnDrag(PointerEvent& event) {
    canvas = Canvas::Around(GetSceneObject());
    if (!canvas) return;
    dragingData = Ref(event);
    const int pointer = event.pointerId;
    // A drag that never ended, as one whose element was switched off, leaves its object to this one.
    DeleteDrag(event);

    const Ref<RectTransform> rect = RectTransform::Create("DragObject", canvas->GetSceneObject());
    SceneObject& dragged = rect->GetSceneObject();
    dragged.SetSiblingIndex(SceneObject::kLastSibling);
    dragged.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    m_DraggingIcons[pointer] = dragged;

    RectTransform* own = RectTransform::Of(GetSceneObject());
    RectTransform* plane = dragOnSurfaces && own ? own : RectTransform::Of(canvas->GetSceneObject());
    m_DraggingPlanes[pointer] = plane;
    m_DraggingOriPos[pointer] = plane->WorldPointFromScreen(event.position, event.pressHit.camera)
                                    .value_or(GetTransform().Position());

    SetDraggedPosition(event);
    if (OnBeginAction) OnBeginAction(dragged);
}

void VornDrag::SetDraggedPosition(const PointerEvent& event) {
    const int pointer = event.pointerId;
    if (dragOnSurfaces && event.currentHit.object) {
        if (RectTransform* surface = RectTransform::Of(*event.currentHit.object)) {
            m_DraggingPlanes[pointer] = surface;
        }
    }
    const Ref<RectTransform>& plane = m_DraggingPlanes[pointer];
    const Ref<SceneObject>& dragged = m_DraggingIcons[pointer];
    if (!plane || !dragged) return;
    if (const std::optional<Vector3> point =
            plane->WorldPointFromScreen(event.position, event.pressHit.camera)) {
        dragged->GetTransform().SetPosition(*point);
        dragged->GetTransform().SetRotation({});
    }
}

void VornDrag::Forget(int pointerId) {
    m_DraggingIcons.erase(pointerId);
    m_DraggingOriPos.erase(pointerId);
    m_DraggingPlanes.erase(pointerId);
}

void VornDrop::OnDrop(PointerEvent& event) {
    const Ref<VornDrag> drag = event.dragTarget ? event.dragTarget->GetComponent<VornDrag>() : nullptr;
    // Only a drag that made a drag object can be taken.
    if (!drag || drag->Type != Type || !drag->HasDragObject(event.pointerId)) return;
    const std::string type = drag->Type, data = drag->Data;
    drag->DeleteDrag(event);
    if (OnDropAction) OnDropAction(type, data);
}

void VornDrop::OnPointerEnter(PointerEvent& event) {
    if (const Ref<VornDrag> drag = event.dragTarget ? event.dragTarget->GetComponent<VornDrag>() : nullptr) {
        drag->OnEnterDrop(Type);
    }
}

void VornDrop::OnPointerExit(PointerEvent& event) {
    if (const Ref<VornDrag> drag = event.dragTarget ? event.dragTarget->GetComponent<VornDrag>() : nullptr) {
        drag->OnExitDrop(Type);
    }
}

void DragBack::FlyBack(const Ref<SceneObject>&, Vector3 position) {
    TweenMove(GetTransform(), position, kFlightSeconds)->OnComplete({this, [this] {
                                                                         GetSceneObject().Destroy();
                                                                     }});
    TweenFade(*GetSceneObject().GetOrAddComponent<CanvasGroup>(), 0, kFlightSeconds);
}

void UIDrag::OnBeginDrag(PointerEvent& event) {
    if (const std::optional<Vector3> point = PointerOnPlane(event))
        offset = *point - GetTransform().Position();
}

void UIDrag::OnDrag(PointerEvent& event) {
    if (const std::optional<Vector3> point = PointerOnPlane(event))
        GetTransform().SetPosition(*point - offset);
}

std::optional<Vector3> UIDrag::PointerOnPlane(const PointerEvent& event) const {
    const RectTransform* rect = RectTransform::Of(GetSceneObject());
    return rect ? rect->WorldPointFromScreen(event.position, event.pressHit.camera) : std::nullopt;
}

void VornDrag::Describe(Class<VornDrag, Behaviour>& type) {
    type.Method("SetData", &VornDrag::SetData, Names("d", "t"))
        .Method("SetDragEnable", &VornDrag::SetDragEnable, Names("a"))
        .Method("OnBeginDrag", &VornDrag::OnBeginDrag, Names("pointerEvent"))
        .Method("OnDrag", &VornDrag::OnDrag, Names("pointerEvent"))
        .Method("DeleteDrag", &VornDrag::DeleteDrag, Names("pointerEvent"))
        .Method("OnEndDrag", &VornDrag::OnEndDrag, Names("pointerEvent"))
        .Method("OnEnterDrop", &VornDrag::OnEnterDrop, Names("type"))
        .Method("OnExitDrop", &VornDrag::OnExitDrop, Names("type"))
        .Field("OnBeginAction", &VornDrag::OnBeginAction)
        .Field("OnEndAction", &VornDrag::OnEndAction)
        .Field("OnEnterAction", &VornDrag::OnEnterAction)
        .Field("OnExitAction", &VornDrag::OnExitAction)
        .Field("Data", &VornDrag::Data, Stored)
        .Field("Type", &VornDrag::Type, Stored)
        .Field("dragable", &VornDrag::dragable, Stored)
        .Field("dragOnSurfaces", &VornDrag::dragOnSurfaces, Stored)
        .Field("dragType", &VornDrag::dragType, Stored);
}

void VornDrop::Describe(Class<VornDrop, Behaviour>& type) {
    type.Method("OnDrop", &VornDrop::OnDrop, Names("pointerEvent"))
        .Method("OnPointerEnter", &VornDrop::OnPointerEnter, Names("pointerEvent"))
        .Method("OnPointerExit", &VornDrop::OnPointerExit, Names("pointerEvent"))
        .Field("OnDropAction", &VornDrop::OnDropAction)
        .Field("Type", &VornDrop::Type, Stored);
}

void DragBack::Describe(Class<DragBack, Behaviour>&) {}

void UIDrag::Describe(Class<UIDrag, Behaviour>& type) {
    type.Stored("offset", &UIDrag::offset);
}

void DragListener::Describe(Class<DragListener, Behaviour>& type) {
    type.Method("OnBeginDrag", &DragListener::OnBeginDrag, Names("pointerEvent"))
        .Method("OnEndDrag", &DragListener::OnEndDrag, Names("pointerEvent"))
        .Method("OnDrag", &DragListener::OnDrag, Names("pointerEvent"))
        .Field("enterListener", &DragListener::enterListener)
        .Field("exitListener", &DragListener::exitListener)
        .Field("dragListener", &DragListener::dragListener);
}

const Described<VornDrag> kVornDrag("VornDrag");
const DescribedEnum<VornDrag::DragType> kDragType("VornDrag.DragType",
                                                  {{"All", VornDrag::DragType::All},
                                                   {"Horizontal", VornDrag::DragType::Horizontal},
                                                   {"Vertical", VornDrag::DragType::Vertical}});
const Described<VornDrop> kVornDrop("VornDrop");
const Described<DragBack> kDragBack("DragBack");
const Described<UIDrag> kUIDrag("UIDrag");
const Described<DragListener> kDragListener("DragListener");

}  // namespace vorn
