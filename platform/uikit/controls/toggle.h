// An on/off control with a check mark, and the group in which at most one is on.
#pragma once

#include "uikit/controls/selectable.h"
#include "uikit/controls/switch_list.h"

namespace vorn {

class Toggle;

class ToggleGroup final : public Behaviour {
public:
    bool AnyTogglesOn() const { return m_toggles.AnyOn(); }
    std::vector<Ref<Toggle>> ActiveToggles() const { return m_toggles.ThoseOn(); }
    void SetAllTogglesOff();

    static void Describe(Class<ToggleGroup, Behaviour>& type);

    // Whether the toggle that is on may go off without another coming on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* chosen) const;

    SwitchList<Toggle> m_toggles;
};

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    class ToggleEvent : public Event<bool> {};

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);
    const Ref<ToggleGroup>& Group() const { return m_group; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData& event) override;

    static void Describe(Class<Toggle, Selectable>& type);

    Ref<Graphic> graphic;
    float fadeDuration = 0.1f;
    Ref<ToggleEvent> onValueChanged = New<ToggleEvent>();

protected:
    void OnEnable() override;
    void Start() override { ShowMark(0); }
    void OnDisable() override;

private:
    friend class ToggleGroup;

    bool IsGrouped() const { return m_group && m_group->Enabled() && IsActiveAndEnabled(); }
    void Change(bool on);
    void Join();
    void Leave();
    void ShowMark(float seconds) const;

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
};

}  // namespace vorn
