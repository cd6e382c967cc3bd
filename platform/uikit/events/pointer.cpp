/*
 * One PointerEvent per pointer carries a press from start to end. Press aims and fixes the targets
 * for click, press and drag; MoveTo aims again and may drag; EndPress tells the targets and clears
 * them. Aim runs before the handlers of a press or move, so they see the current hit, and it also
 * keeps the chain of entered objects up to date.
 */
#include "uikit/events/pointer.h"

#include "host/input.h"
#include "uikit/events/event_system.h"
#include "uikit/events/handlers.h"
#include "uikit/events/raycaster.h"

namespace vorn {

void Pointer::BeginFrame() {
    m_event->delta = m_event->scrollDelta = {};
    m_event->used = false;
}

void Pointer::MoveTo(Vector2 position) {
    if (m_id == PointerInput::kMouse) m_present = true;
    // A finger that is not pressed has no place on the screen, so its moves are dropped.
    if (!m_present) return;
    const Vector2 delta = position - std::exchange(m_event->position, position);
    Aim();
    // The aim above is still needed when nothing moved, as Release relies on it for a fresh hit.
    if (delta == Vector2()) return;
    m_event->delta = delta;
    if (m_held) Drag();
}

void Pointer::Press(Vector2 position) {
    // A press still held ends first, without a click. This must come before the flags are set,
    // since for any pointer but the primary mouse one it clears m_present.
    Cancel();
    m_present = m_held = true;
    PointerEvent& event = *m_event;
    event.position = event.pressPosition = position;
    event.delta = {};
    // Set before the handlers run, so that OnPrepareDrag can clear useDragThreshold and let the
    // first movement drag.
    event.eligibleForClick = event.useDragThreshold = true;
    Aim();
    event.pressHit = event.currentHit;

    const Ref<SceneObject> hit = event.pressHit.object;
    // A press outside the selected object clears the selection, but selects nothing new by itself.
    if (FindHandler<SelectHandler>(hit) != EventSystem::Selected()) EventSystem::Select(nullptr);
    event.clickTarget = FindHandler<PointerClickHandler>(hit);
    event.pressTarget = Bubble(hit, &PointerDownHandler::OnPointerDown, event);
    if (!event.pressTarget) event.pressTarget = event.clickTarget;
    event.dragTarget = FindHandler<DragHandler>(hit);
    Deliver(event.dragTarget, &PrepareDragHandler::OnPrepareDrag, event);
}

void Pointer::Release(Vector2 position) {
    MoveTo(position);
    EndPress(true);
}

void Pointer::Cancel() {
    EndPress(false);
}

void Pointer::Scroll(Vector2 notches) {
    m_event->scrollDelta = notches;
    Bubble(m_event->currentHit.object, &ScrollHandler::OnScroll, *m_event);
}

void Pointer::Aim() {
    if (!m_present) return;
    Raycaster::CastAll(m_event->position, m_hits);
    m_event->currentHit = m_hits.empty() ? PointerHit() : m_hits.front();
    // The right and middle buttons have ids below kMouse and do not hover, or one mouse would
    // enter an object several times.
    if (m_id >= PointerInput::kMouse) Hover(m_event->currentHit.object);
}

void Pointer::Hover(const Ref<SceneObject>& object) {
    if (m_entered.empty() ? !object : m_entered.front() == object) return;

    const std::vector<Ref<SceneObject>> before = std::exchange(m_entered, {});
    for (Ref<SceneObject> link = object; link; link = link->Parent()) m_entered.push_back(link);
    // Only the difference is told. Going from an icon in a button to a label in the same panel
    // exits the icon and the button and enters the label; the panel hears nothing.
    for (const Ref<SceneObject>& link : before) {
        if (std::ranges::count(m_entered, link) == 0) {
            Deliver(link, &PointerExitHandler::OnPointerExit, *m_event);
        }
    }
    for (const Ref<SceneObject>& link : m_entered) {
        if (std::ranges::count(before, link) == 0) {
            Deliver(link, &PointerEnterHandler::OnPointerEnter, *m_event);
        }
    }
}

void Pointer::Drag() {
    PointerEvent& event = *m_event;
    if (!event.dragTarget) return;
    if (!event.dragging) {
        // Measured in a straight line from the press: with a threshold of 10, (6, 6) away is about
        // 8.5 and waits, (8, 8) is about 11.3 and drags. Once begun, a drag goes on even back at
        // the start.
        if (event.useDragThreshold &&
            Distance(event.pressPosition, event.position) < EventSystem::DragThreshold()) {
            return;
        }
        event.dragging = true;
        Deliver(event.dragTarget, &BeginDragHandler::OnBeginDrag, event);
    }
    if (event.pressTarget != event.dragTarget) {
        event.eligibleForClick = false;
        // The exchange leaves no press target, so EndPress does not send a second up.
        Deliver(std::exchange(event.pressTarget, nullptr), &PointerUpHandler::OnPointerUp, event);
    }
    Deliver(event.dragTarget, &DragHandler::OnDrag, event);
}

void Pointer::EndPress(bool completed) {
    // Clearing the flag first makes each press end once; a release or cancel without a press does
    // nothing.
    if (!std::exchange(m_held, false)) return;
    PointerEvent& event = *m_event;
    const Ref<SceneObject> hit = event.currentHit.object;

    Deliver(event.pressTarget, &PointerUpHandler::OnPointerUp, event);
    if (completed && event.eligibleForClick && event.clickTarget &&
        FindHandler<PointerClickHandler>(hit) == event.clickTarget) {
        Deliver(event.clickTarget, &PointerClickHandler::OnPointerClick, event);
    } else if (completed && event.dragging) {
        Bubble(hit, &DropHandler::OnDrop, event);
    }
    if (event.dragging) Deliver(event.dragTarget, &EndDragHandler::OnEndDrag, event);

    event.pressTarget = event.clickTarget = event.dragTarget = nullptr;
    event.eligibleForClick = event.dragging = false;
    // The mouse stays present and keeps its hover after a release, while a lifted finger exits all
    // that it had entered.
    if (m_id == PointerInput::kMouse) return;
    Hover(nullptr);
    m_present = false;
}

}  // namespace vorn
