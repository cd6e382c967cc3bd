// One finger or mouse button: turns what it does into enter, exit, down, up, click, drag and drop.
#pragma once

#include "uikit/events/event_data.h"

namespace vorn {

class Pointer {
public:
    explicit Pointer(int id) : m_id(id), m_event(New<PointerEvent>(id)) {}

    // A finger from press to release; the mouse's primary button from when it is first seen; its others while
    // they are held.
    bool IsPresent() const { return m_present; }
    bool IsOverObject() const { return m_present && m_event->currentHit.object; }

    void BeginFrame();
    void MoveTo(Vector2 position);
    void Press(Vector2 position);
    void Release(Vector2 position);
    // Ends the press with neither a click nor a drop.
    void Cancel();
    void Scroll(Vector2 notches);
    // Finds what lies under it now, which changes also when it keeps still.
    void Aim();

private:
    void Hover(const Ref<SceneObject>& object);
    void Drag();
    void EndPress(bool completed);

    int m_id;
    Ref<PointerEvent> m_event;
    std::vector<PointerHit> m_hits;
    std::vector<Ref<SceneObject>> m_entered;  // from the innermost outwards
    bool m_present = false;
    bool m_held = false;
};

}  // namespace vorn
