// Takes each frame's input to the handlers: the pointers to what they hit, and the keys to the selected
// object. It is always there, and needs no object in the scene.
#pragma once

#include "uikit/events/event_data.h"

namespace vorn {

class EventSystem {
public:
    EventSystem() = delete;

    static Ref<SceneObject> Selected();
    // Tells the object that was selected, and then this one, which may be none.
    static void Select(const Ref<SceneObject>& object);

    // All that lies under the event's position, the topmost first.
    static std::vector<PointerHit> RaycastAll(const PointerEvent& event);
    static bool IsPointerOverObject(int pointerId);

    // How many pixels a pointer moves before its press becomes a drag.
    static float DragThreshold() { return s_dragThreshold; }

    static void Describe(Class<EventSystem>& type);

private:
    static inline float s_dragThreshold = 10;
};

}  // namespace vorn
