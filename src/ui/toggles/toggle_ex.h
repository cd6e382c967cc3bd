// The toggle of a list cell: it knows its place in the list and the data it shows, recolours its label, and
// names itself in its event. ToggleExGroupHandler makes those below it a choice of one or none.
#pragma once

#include "animation/animation_clip.h"
#include "base/types/collections.h"
#include "ui/buttons/button_helper.h"
#include "uikit/controls/toggle.h"

namespace vorn {

class Text;
class ToggleEx;

template <>
inline constexpr const char* kArgumentName<Ref<ToggleEx>> = "toggle";

class ToggleEx final : public Selectable,
                       public PointerClickHandler,
                       public SubmitHandler,
                       public AnimationListener {
public:
    enum class ToggleTransition { None, Fade };
    // Gives the toggle and its new state.
    class ToggleExEvent : public Event<Ref<ToggleEx>, bool> {};

    bool IsOn() const { return m_IsOn; }
    // Unthrottled, and without a group rule.
    void Set(bool value, bool sendCallback = true);

    // Kept for templates and scripts; the toggle neither joins it nor asks it anything.
    const Ref<ToggleGroup>& Group() const { return m_Group; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData& event) override;
    void OnAnimated() override;

    static void Describe(Class<ToggleEx, Selectable>& type);

    int index = 0;  // in its handler's list; -1 once the handler lets it go
    int carrayDataIndex = 0;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    // The check mark. Without one the look stays as it is, label included.
    Ref<Graphic> graphic;
    Ref<ToggleExEvent> onValueChanged = New<ToggleExEvent>();
    Color selectedFontColor{0, 0, 0, 0};
    Color deSelectedFontColor{0, 0, 0, 0};
    Ref<Text> changeColortextLabel;
    bool useClickSound = false;
    ButtonHelper::ButtonEvent buttonEvent = ButtonHelper::ButtonEvent::Cancel;

private:
    void OnEnable() override;
    void Start() override { PlayEffect(true); }

    void Switch(bool withSound);
    void PlayEffect(bool instant) const;

    Ref<ToggleGroup> m_Group;
    bool m_IsOn = false;
};

// Makes the ToggleEx controls on its object and below it a choice of one, which may also end with none, and
// reports the data index of each that is chosen or let go.
class ToggleExGroupHandler final : public Behaviour {
public:
    // Lets go of the toggles listed before, with every listener that they had, and lists those there are now.
    void CollectToggles();
    void OnToggleValueChange(const Ref<ToggleEx>& toggle, bool newToggleValue);

    static void Describe(Class<ToggleExGroupHandler, Behaviour>& type);

    Action<int, bool> onValueChange;
    List<Ref<ToggleEx>> childToggles;
    int onIndex = -1;  // of the toggle that is on; -1 for none

private:
    void OnEnable() override { CollectToggles(); }
    void OnDestroy() override { onValueChange = nullptr; }
};

}  // namespace vorn
