/*
 * Spreads a choice over the toggles of a group. A member that comes on calls NotifyToggleOn with
 * its id, and the group calls Set on its members, which may call back in. Those nested calls end
 * because Set ignores a value that the toggle already has.
 */
#include "ui/toggles/vorn_toggle_group.h"

#include "base/scope_exit.h"

namespace vorn {

void VornToggleGroup::NotifyToggleOn(int id) {
    selectId = id;
    // Compares with the field, not the argument, so if a listener selects another id during the
    // loop, the remaining members follow the later choice. An id that no member has turns them all
    // off.
    m_Toggles.ForEach([&](VornToggle& member, int) { member.Set(member.id == selectId); });
}

void VornToggleGroup::NotifyToggleOn(const Ref<VornToggle>& toggle) {
    if (!m_Toggles.Contains(toggle)) {
        throw Error("Toggle {0} is not part of ToggleGroup {1}", toggle ? toggle->ToString() : "",
                    ToString());
    }
    // Neither selectId nor the state of `toggle` itself is changed here.
    m_Toggles.ForEach([&](VornToggle& member, int) {
        if (toggle != &member) member.Set(false);
    });
}

void VornToggleGroup::SetAllTogglesOff() {
    // The flag becomes true while the lambda is built and gets its old value back on leaving, even
    // by an exception.
    const ScopeExit restore(
        [this, before = std::exchange(allowSwitchOff, true)] { allowSwitchOff = before; });
    m_Toggles.ForEach([](VornToggle& member, int) { member.Set(false); });
}

void VornToggleGroup::ActiveView::Describe(Class<ActiveView>& type) {
    // Each index and each length filters afresh, so a length may be outdated once a toggle
    // changes.
    type.Indexer([](ActiveView& self, int index) { return self.Now()[index]; }, "index")
        .Method("__len", [](ActiveView& self) { return self.Now().Count(); });
}

void VornToggleGroup::Describe(Class<VornToggleGroup, Behaviour>& type) {
    type.Method("NotifyToggleOn", Overload<int>(&VornToggleGroup::NotifyToggleOn), Names("id"))
        .Method("NotifyToggleOn", Overload<const Ref<VornToggle>&>(&VornToggleGroup::NotifyToggleOn),
                Names("toggle"))
        .Method("UnregisterToggle", &VornToggleGroup::UnregisterToggle, Names("toggle"))
        .Method("RegisterToggle", &VornToggleGroup::RegisterToggle, Names("toggle"))
        .Method("AnyTogglesOn", &VornToggleGroup::AnyTogglesOn)
        .Method("ActiveToggles", &VornToggleGroup::ActiveToggles)
        .Method("SetAllTogglesOff", &VornToggleGroup::SetAllTogglesOff)
        .Field("selectId", &VornToggleGroup::selectId, Stored)
        .Field("allowSwitchOff", &VornToggleGroup::allowSwitchOff)
        .Stored("m_AllowSwitchOff", &VornToggleGroup::allowSwitchOff);
}

const Described<VornToggleGroup> kVornToggleGroup("VornToggleGroup");
const Described<VornToggleGroup::ActiveView> kActiveView("VornToggleGroup.ActiveView");

}  // namespace vorn
