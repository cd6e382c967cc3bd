#include "ui/relays/dui_ray_ignore.h"

#include "base/types/class.h"
#include "uikit/events/raycaster.h"

namespace vorn {

void DUIRayIgnore::OnPointerDown(PointerEvent& event) {
    Deliver(Beneath(event.position), &PointerDownHandler::OnPointerDown, event);
}

// A pointer that has slid off must still let go of what it pressed.
void DUIRayIgnore::OnPointerUp(PointerEvent& event) {
    const Ref<SceneObject> beneath = Beneath(event.position);
    Deliver(beneath ? beneath : Beneath(event.pressPosition), &PointerUpHandler::OnPointerUp, event);
}

void DUIRayIgnore::OnPointerClick(PointerEvent& event) {
    Deliver(Beneath(event.position), &PointerClickHandler::OnPointerClick, event);
}

Ref<SceneObject> DUIRayIgnore::Beneath(Vector2 screenPoint) const {
    std::vector<PointerHit> hits;
    Raycaster::CastAll(screenPoint, hits);
    const auto lowestOwn = std::find_if(hits.rbegin(), hits.rend(), [&](const PointerHit& hit) {
        return hit.object->IsWithin(GetSceneObject());
    });
    return lowestOwn == hits.rend() || lowestOwn == hits.rbegin() ? nullptr : lowestOwn.base()->object;
}

const Described<DUIRayIgnore> kDUIRayIgnore("DUIRayIgnore");

}  // namespace vorn
