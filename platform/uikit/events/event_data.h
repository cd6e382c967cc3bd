// What the event system hands to the handlers.
#pragma once

#include "base/maths/vector.h"
#include "scene/scene_object.h"

namespace vorn {

class Camera;

class EventData : public Object {
public:
    static void Describe(Class<EventData>& type);

    // A handler sets it to keep this frame's keys from navigating, submitting and cancelling.
    bool used = false;
};

enum class MoveDirection { Left, Up, Right, Down };

class MoveEvent final : public EventData {
public:
    explicit MoveEvent(MoveDirection direction) : direction(direction) {}

    // 0 for x, 1 for y.
    int Axis() const { return direction == MoveDirection::Up || direction == MoveDirection::Down; }
    float Sign() const {
        return direction == MoveDirection::Up || direction == MoveDirection::Right ? 1 : -1;
    }

    static void Describe(Class<MoveEvent, EventData>& type);

    MoveDirection direction;
};

// Something under a pointer.
struct PointerHit {
    // Whether it covers the other one.
    bool IsAbove(const PointerHit& other) const;
    // A graphic of a canvas, rather than a collider in the scene.
    bool IsOnCanvas() const { return canvasRank >= 0; }

    static void Describe(Class<PointerHit>& type);

    Ref<SceneObject> object;
    Ref<Camera> camera;  // none on an overlay canvas, which lies above all that cameras show
    float cameraDepth = 0;
    int canvasRank = 0;  // how many canvases are drawn before its own; -1 for a collider, below them all
    int depth = 0;       // its place in that canvas
    float distance = 0;  // from the camera, for what a ray hits in the scene; nearer is above
};

enum class PointerButton { Left, Right, Middle };

// Each pointer has one event for the life of the process, so a handler that keeps it sees it change.
class PointerEvent final : public EventData {
public:
    explicit PointerEvent(int pointerId = -1);

    bool IsPrimary() const { return button == PointerButton::Left; }
    bool IsPointerMoving() const { return delta != Vector2(); }

    static void Describe(Class<PointerEvent, EventData>& type);

    int pointerId;  // -1, -2 and -3 are the mouse's buttons; fingers count from 0
    PointerButton button;
    Vector2 position, pressPosition;
    Vector2 delta, scrollDelta;  // of this frame
    PointerHit currentHit, pressHit;

    // The objects that have taken the press, and that will get its click and its drag.
    Ref<SceneObject> pressTarget, clickTarget, dragTarget;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
};

}  // namespace vorn
