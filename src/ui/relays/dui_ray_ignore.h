// Takes presses, releases and clicks, and hands each on to the one object that lies beneath.
#pragma once

#include "uikit/events/handlers.h"

namespace vorn {

class DUIRayIgnore final : public Behaviour,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    // The first hit below itself and its children; none where it is not hit itself.
    Ref<SceneObject> Beneath(Vector2 screenPoint) const;
    template <class Handler>
    void HandOn(const Ref<SceneObject>& object, void (Handler::*entry)(PointerEvent&), PointerEvent& event);

    bool m_handingOn = false;
};

}  // namespace vorn
