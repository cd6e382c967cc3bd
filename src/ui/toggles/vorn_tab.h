// A tab strip, for templates. A tab looks pressed while it is on, and its group never lets them all go off.
// Unlike a toggle, a tab raises its events again when it is given the value that it has.
#pragma once

#include "uikit/controls/selectable.h"
#include "uikit/controls/switch_list.h"

namespace vorn {

class VornTab;

class VornTabGroup final : public Behaviour {
public:
    class TabGroupEvent : public Event<int> {};

    // Of the tab that came on last, among the enabled ones in the order they were enabled.
    int Index() const { return m_index; }

    void RegisterTab(VornTab& tab);
    void UnregisterTab(VornTab& tab);
    // Throws for a tab that is not a member.
    void NotifyTabOn(const Ref<VornTab>& tab);

    bool AnyTabsOn() const;
    std::vector<Ref<VornTab>> ActiveTabs() const;
    // One comes back on: the one that was, else the first.
    void SetAllTabsOff();

    static void Describe(Class<VornTabGroup, Behaviour>& type);

    Ref<TabGroupEvent> onValueChanged = New<TabGroupEvent>();

private:
    int m_index = 0;
    SwitchList<VornTab> m_Tabs;
};

class VornTab final : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    class TabEvent : public Event<bool> {};

    bool IsOn() const { return m_IsOn; }
    void Set(bool value, bool sendCallback = true);
    const Ref<VornTabGroup>& Group() const { return m_Group; }
    void SetGroup(Ref<VornTabGroup> group);

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData& event) override;
    void OnPointerEnter(PointerEvent&) override {}
    void OnPointerExit(PointerEvent&) override {}

    static void Describe(Class<VornTab, Selectable>& type);

    Ref<TabEvent> onValueChanged = New<TabEvent>();

private:
    void OnEnable() override;
    void Start() override { RefreshState(true); }
    void OnDisable() override;
    void ShowState(SelectionState state, bool instant) override;

    Ref<VornTabGroup> m_Group;
    bool m_IsOn = false;
};

}  // namespace vorn
