// Shrinks the toolkit button beside it while that is held.
#pragma once

#include "uikit/events/handlers.h"

namespace vorn {

class OnButtonPressAction final : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    static void Describe(Class<OnButtonPressAction, Behaviour>& type);

    // A factor on the original scale: 0.95 takes an object of scale 2 to 1.9.
    float scale = 0.95f;

private:
    // Taken on waking, so a scale that other code sets later is lost at the next restore.
    void Awake() override { oriScale = GetTransform().LocalScale(); }
    void OnDisable() override;

    bool HasEnabledButton() const;
    void Restore();

    Vector3 oriScale{1, 1, 1};
    bool m_shrunk = false;
};

}  // namespace vorn
