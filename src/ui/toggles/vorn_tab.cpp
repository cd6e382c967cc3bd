/*
 * Switches tabs so that turning one on turns the rest of its group off. A change starts in
 * VornTab::Set, which records the state and calls the group; NotifyTabOn then calls Set(false) on
 * the other members and raises the group's event. Membership follows enabling, so SetGroup
 * registers a tab before it may notify the group.
 */
#include "ui/toggles/vorn_tab.h"

namespace vorn {

void VornTabGroup::RegisterTab(VornTab& tab) {
    m_Tabs.Add(tab);
}

void VornTabGroup::UnregisterTab(VornTab& tab) {
    m_Tabs.Remove(tab);
}

void VornTabGroup::NotifyTabOn(const Ref<VornTab>& tab) {
    if (!m_Tabs.Contains(tab)) {
        throw Error("Tab {0} is not part of TabGroup {1}", tab ? tab->ToString() : "", ToString());
    }
    // Callers have marked `tab` as on already, so AnyTabsOn holds while the others get Set(false),
    // and none of them turns itself on again. The group's event goes out inside the loop: with tab
    // 1 of 0 to 2 chosen, tab 2 is handled after it.
    m_Tabs.ForEach([&](VornTab& member, int position) {
        if (tab != &member) return member.Set(false);
        m_index = position;
        Raise(onValueChanged, position);
    });
}

bool VornTabGroup::AnyTabsOn() const {
    return m_Tabs.AnyOn();
}

std::vector<Ref<VornTab>> VornTabGroup::ActiveTabs() const {
    return m_Tabs.ThoseOn();
}

void VornTabGroup::SetAllTabsOff() {
    m_Tabs.ForEach([](VornTab& member, int) { member.Set(false); });
}

void VornTab::Set(bool value, bool sendCallback) {
    m_IsOn = value;
    // Relies on m_IsOn being written first: when the only tab that is on gets false, AnyTabsOn
    // finds none, so the tab goes on again.
    if (m_Group && IsActiveAndEnabled() && (m_IsOn || !m_Group->AnyTabsOn())) {
        m_IsOn = true;
        m_Group->NotifyTabOn(this);
    }
    RefreshState(true);
    if (sendCallback) Raise(onValueChanged, m_IsOn);
}

void VornTab::SetGroup(Ref<VornTabGroup> group) {
    const Ref<VornTabGroup> previous = std::exchange(m_Group, std::move(group));
    if (previous) previous->UnregisterTab(*this);
    // OnEnable passes the tab's own group, so the tab joins again without being announced.
    if (m_Group && IsActiveAndEnabled()) {
        m_Group->RegisterTab(*this);
        if (m_Group != previous && m_IsOn) m_Group->NotifyTabOn(this);
    }
    RefreshState(true);
}

void VornTab::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary()) OnSubmit(event);
}

void VornTab::OnSubmit(EventData&) {
    if (TakesInput()) Set(true);
}

void VornTab::OnEnable() {
    Selectable::OnEnable();
    SetGroup(m_Group);
}

void VornTab::OnDisable() {
    if (m_Group) m_Group->UnregisterTab(*this);
    Selectable::OnDisable();
}

void VornTab::ShowState(SelectionState, bool instant) {
    // The requested state is ignored, so only m_IsOn decides the look.
    Selectable::ShowState(m_IsOn ? SelectionState::Pressed : SelectionState::Normal, instant);
}

void VornTabGroup::Describe(Class<VornTabGroup, Behaviour>& type) {
    type.Message("SetAllTabsOff", &VornTabGroup::SetAllTabsOff)
        .Stored("m_index", &VornTabGroup::m_index)
        .Stored("onValueChanged", &VornTabGroup::onValueChanged);
}

void VornTab::Describe(Class<VornTab, Selectable>& type) {
    type.Message("Set", [](VornTab& self, bool value) { self.Set(value); })
        .Stored("m_Group", &VornTab::m_Group)
        .Stored("onValueChanged", &VornTab::onValueChanged)
        .Stored("m_IsOn", &VornTab::m_IsOn);
}

const Described<VornTabGroup> kVornTabGroup("VornTabGroup");
const Described<VornTabGroup::TabGroupEvent> kTabGroupEvent("VornTabGroup.TabGroupEvent");
const Described<VornTab> kVornTab("VornTab");
const Described<VornTab::TabEvent> kTabEvent("VornTab.TabEvent");

}  // namespace vorn
