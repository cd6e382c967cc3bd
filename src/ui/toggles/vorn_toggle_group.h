// Switches its toggles by id. They are members while they are enabled, and may all be off.
#pragma once

#include "base/types/collections.h"
#include "ui/toggles/vorn_toggle.h"
#include "uikit/controls/switch_list.h"

namespace vorn {

class VornToggleGroup final : public Behaviour {
public:
    // The members that are on, as a sequence that is filtered each time it is read.
    class ActiveView final : public Object {
    public:
        explicit ActiveView(VornToggleGroup& group) : m_group(group) {}

        List<Ref<VornToggle>> Now() const { return m_group->m_Toggles.ThoseOn(); }

        static void Describe(Class<ActiveView>& type);

    private:
        Ref<VornToggleGroup> m_group;
    };

    void RegisterToggle(VornToggle& toggle) { m_Toggles.Add(toggle); }
    void UnregisterToggle(const Ref<VornToggle>& toggle) { m_Toggles.Remove(toggle); }

    // Turns the member of that id on, and the others off.
    void NotifyToggleOn(int id);
    // Turns the other members off. Throws for a toggle that is not one.
    void NotifyToggleOn(const Ref<VornToggle>& toggle);

    bool AnyTogglesOn() const { return m_Toggles.AnyOn(); }
    Ref<ActiveView> ActiveToggles() { return New<ActiveView>(*this); }
    void SetAllTogglesOff();

    static void Describe(Class<VornToggleGroup, Behaviour>& type);

    int selectId = -1;
    // No rule reads it.
    bool allowSwitchOff = false;

private:
    SwitchList<VornToggle> m_Toggles;
};

}  // namespace vorn
