// The studio's button: it drops clicks that come too soon after one another, and plays a click sound.
#pragma once

#include "ui/buttons/button_helper.h"

namespace vorn {

class VornButton final : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    class ButtonClickedEvent : public Event<> {};

    void SetOnClick(const Listener<>& callback);
    void AddOnClick(const Listener<>& callback) { onClick->AddListener(callback); }

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData& event) override;

    static void Describe(Class<VornButton, Selectable>& type);

    Ref<ButtonClickedEvent> onClick = New<ButtonClickedEvent>();
    float minClickInterval = 0.2f;  // of real time
    // Without it, a click counts only within `warnDistance` pixels of its press.
    bool ignorePointerMove = true;
    float warnDistance = 10;
    bool useClickSound = false;
    ButtonHelper::ButtonEvent soundType = ButtonHelper::ButtonEvent::Default;
    // Kept for the scripts.
    int audioPath = 0;
    bool NeedPlaySound = true;

private:
    void Press();

    std::optional<double> lastClickTime;
};

}  // namespace vorn
