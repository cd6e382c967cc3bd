// Helpers beside the toolkit's toggles. ToggleGroupHelper puts the toggles under a content node into the
// group on its object, switches one on by its place and reports each choice; ToggleHelper recolours the
// texts of one toggle, hides its background while it is on and plays its click sound.
#pragma once

#include "base/types/collections.h"
#include "ui/buttons/button_helper.h"
#include "uikit/controls/toggle.h"

namespace vorn {

// Puts the toggles of the content's children into the toggle group on its object, and reports the place of
// each that is chosen.
class ToggleGroupHelper final : public Behaviour {
public:
    // Gives the place of the toggle that came on.
    class ToggleGroupSelectedEvent : public Event<int> {};

    // Lists the toggles of the content's children again, and switches the default one on.
    void Init();
    // The place is clamped to the list. Throws when the list is empty.
    void SetToggleOn(int index);
    void AddToggle(const Ref<Toggle>& toggle);
    void RemoveToggle(const Ref<Toggle>& toggle, bool removeFromList);
    // Switches every toggle off and lets them all go.
    void Reset();

    static void Describe(Class<ToggleGroupHelper, Behaviour>& type);

    Ref<Transform> content;
    int defaultActiveIndex = 0;  // below 0 for none
    Ref<ToggleGroupSelectedEvent> onToggleGroupSelected = New<ToggleGroupSelectedEvent>();
    Action<int, Ref<Toggle>> onToggleGroupSelectedAction;
    Action<> onNonSelectedAction;

private:
    void Awake() override;
    void OnDestroy() override;

    void OnToggleValueChanged(bool value);

    Ref<ToggleGroup> _group;
    List<Ref<Toggle>> _toggles;
    int _lastActiveIndex = -1;
};

// Recolours the texts of the toggle on its object, hides its background while it is on, and plays its sound.
class ToggleHelper final : public Behaviour, public PointerClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override;

    static void Describe(Class<ToggleHelper, Behaviour>& type);

    bool changeTextColor = false;
    Color textColorOff = kWhite;
    Color textColorOn = kWhite;
    bool hideBackground = false;
    bool useClickSound = false;
    ButtonHelper::ButtonEvent buttonEvent = ButtonHelper::ButtonEvent::Cancel;

private:
    void Awake() override;

    void OnToggleValueChanged(bool isOn) const;

    Ref<Toggle> _toggle;
};

}  // namespace vorn
