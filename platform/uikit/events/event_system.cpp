/*
 * Two callbacks in the frame loop share one global Dispatch, which holds the pointers by id, the
 * selected object and a reusable key event. The pointer callback clears per-frame state, then
 * feeds the input events in order to the Pointer with the matching id, which does its own hit
 * testing and delivery. The key callback reads the same events but sends them straight to the
 * selected object. Selection can change in the middle of either, so it is read again from Dispatch
 * for each delivery.
 */
#include "uikit/events/event_system.h"

#include "base/immortal.h"
#include "base/types/class.h"
#include "host/input.h"
#include "scene/frame_loop.h"
#include "uikit/events/handlers.h"
#include "uikit/events/pointer.h"
#include "uikit/events/raycaster.h"

namespace vorn {
namespace {

struct Dispatch {
    // The first id is the key and the second goes to the constructor; a pointer that already
    // exists is returned with its state untouched.
    Pointer& PointerOf(int id) { return pointers.try_emplace(id, id).first->second; }

    std::map<int, Pointer> pointers;
    Ref<SceneObject> selected;
    Ref<EventData> keyEvent = New<EventData>();
};

void Apply(const PointerInput& input) {
    Dispatch& dispatch = Global<Dispatch>();
    Pointer& pointer = dispatch.PointerOf(input.id);
    switch (input.phase) {
        case PointerPhase::Down: return pointer.Press(input.position);
        case PointerPhase::Up: return pointer.Release(input.position);
        case PointerPhase::Cancel: return pointer.Cancel();
        case PointerPhase::Move: pointer.MoveTo(input.position);
    }
    // The other phases have returned by now, so only a move of the primary mouse pointer goes on
    // to the other two buttons. These ignore it unless held, because MoveTo gives up on an absent
    // pointer.
    if (input.id != PointerInput::kMouse) return;
    for (const int id : {PointerInput::kRightButton, PointerInput::kMiddleButton}) {
        dispatch.PointerOf(id).MoveTo(input.position);
    }
}

// A mouse reports many moves in a frame, and the last of a run stands for them all.
bool IsOvertaken(const PointerInput& input, std::span<const InputEvent> later) {
    // Only the very next event counts. Of move, move, wheel, move, the first is dropped, the
    // second is applied so that the wheel scrolls at the right place, and the last is applied too.
    const auto* next = later.empty() ? nullptr : std::get_if<PointerInput>(&later.front());
    return next && next->id == input.id && next->phase == PointerPhase::Move &&
           input.phase == PointerPhase::Move;
}

void DispatchPointers() {
    Dispatch& dispatch = Global<Dispatch>();
    for (auto& [id, pointer] : dispatch.pointers) pointer.BeginFrame();

    const std::span<const InputEvent> events = Input::Events();
    for (std::size_t index = 0; index < events.size(); ++index) {
        if (const auto* input = std::get_if<PointerInput>(&events[index])) {
            if (!IsOvertaken(*input, events.subspan(index + 1))) Apply(*input);
        } else if (const auto* wheel = std::get_if<WheelInput>(&events[index])) {
            dispatch.PointerOf(PointerInput::kMouse).Scroll(wheel->notches);
        }
    }
    // Without events nothing else would aim, though objects may have moved under a pointer that
    // keeps still.
    if (!events.empty()) return;
    for (auto& [id, pointer] : dispatch.pointers) pointer.Aim();
}

std::optional<MoveDirection> DirectionOf(const InputEvent& event) {
    const auto* input = std::get_if<KeyInput>(&event);
    // Key releases and events of other kinds become None and so give no direction.
    switch (input && input->down ? input->key : KeyCode::None) {
        case KeyCode::LeftArrow: return MoveDirection::Left;
        case KeyCode::UpArrow: return MoveDirection::Up;
        case KeyCode::RightArrow: return MoveDirection::Right;
        case KeyCode::DownArrow: return MoveDirection::Down;
        default: return std::nullopt;
    }
}

void DispatchKeys() {
    Dispatch& dispatch = Global<Dispatch>();
    EventData& event = *dispatch.keyEvent;
    event.used = false;
    Deliver(dispatch.selected, &UpdateSelectedHandler::OnUpdateSelected, event);
    // A handler that marks the event as used in OnUpdateSelected keeps this frame's moves, submit
    // and cancel from being sent.
    if (event.used) return;

    for (const InputEvent& input : Input::Events()) {
        if (const std::optional<MoveDirection> direction = DirectionOf(input)) {
            Deliver(dispatch.selected, &MoveHandler::OnMove, *New<MoveEvent>(*direction));
        }
    }
    if (Input::GetKeyDown(KeyCode::Return)) Deliver(dispatch.selected, &SubmitHandler::OnSubmit, event);
    if (Input::GetKeyDown(KeyCode::Escape)) Deliver(dispatch.selected, &CancelHandler::OnCancel, event);
}

// The comma expression adds both callbacks while statics are initialised; its value is only there
// to initialise the constant.
const bool kHooked =
    (FrameLoop::At(Slot::Pointers) += &DispatchPointers, FrameLoop::At(Slot::Keys) += &DispatchKeys, true);

}  // namespace

Ref<SceneObject> EventSystem::Selected() {
    return Global<Dispatch>().selected;
}

void EventSystem::Select(const Ref<SceneObject>& object) {
    // The copy stays the same even if a handler changes the variable that the caller passed by
    // reference.
    const Ref<SceneObject> next = object;
    const Ref<SceneObject> previous = std::exchange(Global<Dispatch>().selected, next);
    if (previous == next) return;
    const Ref<EventData> event = New<EventData>();
    Deliver(previous, &DeselectHandler::OnDeselect, *event);
    // OnDeselect may itself select. If B replaces A and A's handler selects C, the inner call
    // tells C, and this check keeps B from being told that it is selected.
    if (Selected() == next) Deliver(next, &SelectHandler::OnSelect, *event);
}

std::vector<PointerHit> EventSystem::RaycastAll(const PointerEvent& event) {
    std::vector<PointerHit> hits;
    Raycaster::CastAll(event.position, hits);
    return hits;
}

// Looks the pointer up with find, so asking about an id that was never seen gives false and adds
// no entry.
bool EventSystem::IsPointerOverObject(int pointerId) {
    const std::map<int, Pointer>& pointers = Global<Dispatch>().pointers;
    const auto found = pointers.find(pointerId);
    return found != pointers.end() && found->second.IsOverObject();
}

void EventSystem::Describe(Class<EventSystem>& type) {
    type.Function("RaycastAll", &RaycastAll, Names("event"))
        .Function("IsPointerOverObject", &IsPointerOverObject,
                  Names("pointerId: 0 and above a finger, -1 the mouse's left button, -2 its right one, -3 "
                        "its middle one"),
                  Defaults(PointerInput::kMouse))
        .Variable("selected", &Selected, &Select)
        .Variable("dragThreshold", &s_dragThreshold);
}

const Described<EventSystem> kEventSystem("Engine.UIEvents.EventSystem");

}  // namespace vorn
