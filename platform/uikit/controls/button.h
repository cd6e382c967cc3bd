// A control that raises an event when it is clicked or submitted.
#pragma once

#include "uikit/controls/selectable.h"

namespace vorn {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    class ClickedEvent : public Event<> {};

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData& event) override;

    static void Describe(Class<Button, Selectable>& type);

    Ref<ClickedEvent> onClick = New<ClickedEvent>();
};

}  // namespace vorn
