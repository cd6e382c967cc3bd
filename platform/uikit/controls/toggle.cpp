/*
 * Switches toggles on and off and keeps a group to one that is on. Clicks and submits go through
 * SetIsOn, which decides whether the change is allowed; Change then carries it out. A toggle is in
 * its group's list only from Join to Leave, which enabling, disabling and SetGroup call.
 */
#include "uikit/controls/toggle.h"

namespace vorn {

// Goes straight to Change, past the allowSwitchOff check in SetIsOn.
void ToggleGroup::SetAllTogglesOff() {
    SwitchOffAllBut(nullptr);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* chosen) const {
    m_toggles.ForEach([&](Toggle& toggle, int) {
        // A listener may have chosen another by now, which must then stay on.
        if (&toggle != chosen && toggle.IsOn() && (!chosen || chosen->IsOn())) toggle.Change(false);
    });
}

void Toggle::SetIsOn(bool on) {
    if (on == m_isOn) return;
    // On a template the value is only stored: no mark, group or event.
    if (IsOnTemplate()) {
        m_isOn = on;
    } else if (on || !IsGrouped() || m_group->allowSwitchOff) {
        Change(on);
    }
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    // Must come before the assignment, as it removes the toggle from the group that m_group still
    // names.
    Leave();
    m_group = group;
    if (IsActiveAndEnabled()) Join();
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary()) OnSubmit(event);
}

void Toggle::OnSubmit(EventData&) {
    if (TakesInput()) SetIsOn(!m_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark(0);
    Join();
}

void Toggle::OnDisable() {
    Leave();
    Selectable::OnDisable();
}

void Toggle::Change(bool on) {
    // Stored first, because SwitchOffAllBut stops as soon as the chosen toggle is not on.
    m_isOn = on;
    ShowMark(fadeDuration);
    if (on && IsGrouped()) m_group->SwitchOffAllBut(this);
    // Comes after the others' events, whose listeners may have changed this toggle, so the current
    // state is passed.
    Raise(onValueChanged, m_isOn);
}

void Toggle::Join() {
    if (!m_group) return;
    m_group->m_toggles.Add(*this);
    // A toggle that arrives switched on wins over the one that was on.
    if (m_isOn && IsGrouped()) m_group->SwitchOffAllBut(this);
}

void Toggle::Leave() {
    if (m_group) m_group->m_toggles.Remove(this);
}

void Toggle::ShowMark(float seconds) const {
    if (graphic) graphic->CrossFadeAlpha(m_isOn ? 1 : 0, seconds, true);
}

void ToggleGroup::Describe(Class<ToggleGroup, Behaviour>& type) {
    type.Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Method("ActiveToggles", &ToggleGroup::ActiveToggles)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff)
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff, Stored);
}

void Toggle::Describe(Class<Toggle, Selectable>& type) {
    type.Method("OnPointerClick", &Toggle::OnPointerClick, Names("pointerEvent"))
        .Method("OnSubmit", &Toggle::OnSubmit, Names("eventData"))
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn, Stored)
        .Property("group", &Toggle::Group, &Toggle::SetGroup, Stored)
        .Field("graphic", &Toggle::graphic, Stored)
        .Field("fadeDuration", &Toggle::fadeDuration, Stored)
        .Field("onValueChanged", &Toggle::onValueChanged, Stored);
}

const Described<ToggleGroup> kToggleGroup("Engine.UI.ToggleGroup");
const Described<Toggle> kToggle("Engine.UI.Toggle");
const Described<Toggle::ToggleEvent> kToggleEvent("Engine.UI.Toggle.ToggleEvent");

}  // namespace vorn
