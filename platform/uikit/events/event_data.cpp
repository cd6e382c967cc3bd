/*
 * Orders the things found under a pointer, sets up pointer events and describes the event types by
 * name. A hit is ranked by comparing a tuple, and a pointer event derives its button from its id
 * once, when it is made. The descriptions decide which fields are plain and which are read-only to
 * their users.
 */
#include "uikit/events/event_data.h"

#include "base/types/class.h"
#include "graphics/camera.h"
#include "host/input.h"

namespace vorn {

bool PointerHit::IsAbove(const PointerHit& other) const {
    // Tuples compare from the left, so a later entry matters just when all before it are equal. A
    // hit without a camera comes first, since true is greater than false. Distance is negated to
    // let the nearer win: 3 and 5 become -3 and -5. Equal hits are not above each other.
    const auto rank = [](const PointerHit& hit) {
        return std::tuple(!hit.camera, hit.cameraDepth, hit.canvasRank, hit.depth, -hit.distance);
    };
    return rank(*this) > rank(other);
}

PointerEvent::PointerEvent(int pointerId)
    : pointerId(pointerId),
      button(pointerId == PointerInput::kRightButton    ? PointerButton::Right
             : pointerId == PointerInput::kMiddleButton ? PointerButton::Middle
                                                        : PointerButton::Left) {}

void EventData::Describe(Class<EventData>& type) {
    type.Constructor<>().Field("used", &EventData::used);
}

void MoveEvent::Describe(Class<MoveEvent, EventData>& type) {
    type.Constructor<MoveDirection>(Names("direction")).Field("direction", &MoveEvent::direction);
}

void PointerHit::Describe(Class<PointerHit>& type) {
    // These entries are read-only because a hit reports what was found.
    type.ReadOnly("sceneObject", &PointerHit::object)
        .ReadOnly("camera", &PointerHit::camera)
        .ReadOnly("depth", &PointerHit::depth)
        .ReadOnly("distance", &PointerHit::distance);
}

void PointerEvent::Describe(Class<PointerEvent, EventData>& type) {
    // Without an argument the event stands for the mouse. dragTarget can be written while
    // pressTarget cannot, so a handler can hand the drag to another object.
    type.Constructor<int>(Names("pointerId: 0 and above a finger, -1 the mouse's left button, -2 its right "
                                "one, -3 its middle one"),
                          Defaults(PointerInput::kMouse))
        .Method("IsPointerMoving", &PointerEvent::IsPointerMoving)
        .Field("pointerId", &PointerEvent::pointerId)
        .Field("button", &PointerEvent::button)
        .Field("position", &PointerEvent::position)
        .Field("pressPosition", &PointerEvent::pressPosition)
        .Field("delta", &PointerEvent::delta)
        .Field("scrollDelta", &PointerEvent::scrollDelta)
        .ReadOnly("currentHit", &PointerEvent::currentHit)
        .ReadOnly("pressHit", &PointerEvent::pressHit)
        .ReadOnly("pressTarget", &PointerEvent::pressTarget)
        .Field("dragTarget", &PointerEvent::dragTarget)
        .Field("eligibleForClick", &PointerEvent::eligibleForClick)
        .Field("dragging", &PointerEvent::dragging)
        .Field("useDragThreshold", &PointerEvent::useDragThreshold);
}

// Constants in one file are set up from top to bottom, so EventData precedes the events derived
// from it.
const Described<EventData> kEventData("Engine.UIEvents.EventData");
const Described<MoveEvent> kMoveEvent("Engine.UIEvents.MoveEvent");
const Described<PointerHit> kPointerHit("Engine.UIEvents.PointerHit");
const Described<PointerEvent> kPointerEvent("Engine.UIEvents.PointerEvent");
// The names are listed by hand, so a new direction needs an entry here too.
const DescribedEnum<MoveDirection> kMoveDirection("Engine.UIEvents.MoveDirection",
                                                  {{"Left", MoveDirection::Left},
                                                   {"Up", MoveDirection::Up},
                                                   {"Right", MoveDirection::Right},
                                                   {"Down", MoveDirection::Down}});
const DescribedEnum<PointerButton> kPointerButton("Engine.UIEvents.PointerButton",
                                                  {{"Left", PointerButton::Left},
                                                   {"Right", PointerButton::Right},
                                                   {"Middle", PointerButton::Middle}});

}  // namespace vorn
