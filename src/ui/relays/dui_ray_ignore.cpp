#include "ui/relays/dui_ray_ignore.h"

#include "base/scope_exit.h"
#include "base/types/class.h"
#include "uikit/events/raycaster.h"

namespace vorn {

// A handler may change what lies beneath what, so the event can come round to where it has been.
template <class Handler>
void DUIRayIgnore::HandOn(const Ref<SceneObject>& object, void (Handler::*entry)(PointerEvent&),
                          PointerEvent& event) {
    if (std::exchange(m_handingOn, true)) return;
    const ScopeExit done([this] { m_handingOn = false; });
    Deliver(object, entry, event);
}

void DUIRayIgnore::OnPointerDown(PointerEvent& event) {
    HandOn(Beneath(event.position), &PointerDownHandler::OnPointerDown, event);
}

// A pointer that has slid off must still let go of what it pressed.
void DUIRayIgnore::OnPointerUp(PointerEvent& event) {
    const Ref<SceneObject> beneath = Beneath(event.position);
    HandOn(beneath ? beneath : Beneath(event.pressPosition), &PointerUpHandler::OnPointerUp, event);
}

void DUIRayIgnore::OnPointerClick(PointerEvent& event) {
    HandOn(Beneath(event.position), &PointerClickHandler::OnPointerClick, event);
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
