// A source of things that a pointer can hit. The event system asks every one that is enabled.
#pragma once

#include "scene/behaviour.h"
#include "uikit/events/event_data.h"

namespace vorn {

class Raycaster : public Behaviour {
public:
    // Replaces `hits` by all that lies under the point, the topmost first.
    static void CastAll(Vector2 screenPoint, std::vector<PointerHit>& hits);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Appends what it finds, in any order. It enables and disables nothing.
    virtual void Cast(Vector2 screenPoint, std::vector<PointerHit>& hits) = 0;
};

// Lets pointers hit the graphics of the canvas beside it. A nested canvas needs one of its own.
class GraphicRaycaster final : public Raycaster {
public:
    static void Describe(Class<GraphicRaycaster, Raycaster>& type);

private:
    void Cast(Vector2 screenPoint, std::vector<PointerHit>& hits) override;
};

// Lets pointers hit the colliders that the camera beside it sees, on the layers of `eventMask`, the nearest
// above. They lie below the canvases that the same camera draws.
class ColliderRaycaster final : public Raycaster {
public:
    static void Describe(Class<ColliderRaycaster, Raycaster>& type);

    int eventMask = -1;

private:
    void Cast(Vector2 screenPoint, std::vector<PointerHit>& hits) override;
};

}  // namespace vorn
