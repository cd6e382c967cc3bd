/*
 * Runs a toggle that names itself in its event, and a handler that tracks one choice among several
 * such toggles. Clicks, submits, script writes to isOn and changes made by clips go through
 * ToggleEx::Set, which stores the state, updates the look and then raises onValueChanged. The
 * handler listens to that event, tells the toggles apart by index, and reports through
 * onValueChange. Indices date from the last CollectToggles, so it must run again when toggles are
 * added or removed.
 */
#include "ui/toggles/toggle_ex.h"

#include "base/profiler_markers.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

constexpr float kFadeSeconds = 0.1f;

// There from the start, for recorders to find.
const ProfilerMarker kValueMarker("Toggle.value");

}  // namespace

void ToggleEx::Set(bool value, bool sendCallback) {
    // An unchanged value raises nothing. Otherwise state and look are settled before the event, so
    // a listener that reads IsOn gets the new value.
    if (value == m_IsOn) return;
    m_IsOn = value;
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (!sendCallback) return;
    const auto measuring = kValueMarker.Measure();
    Raise(onValueChanged, Ref(*this), m_IsOn);
}

void ToggleEx::SetGroup(const Ref<ToggleGroup>& group) {
    m_Group = group;
    PlayEffect(true);
}

void ToggleEx::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary()) Switch(true);
}

void ToggleEx::OnSubmit(EventData&) {
    Switch(false);
}

// A clip has written the state behind its back, so the change is made again, the proper way.
void ToggleEx::OnAnimated() {
    const bool shown = graphic ? !Approximately(graphic->GetCanvasRenderer().Alpha(), 0) : m_IsOn;
    // The mark's alpha tells the state shown before the clip. If the clip wrote true while alpha
    // is 0, m_IsOn goes back to false, and Set(true) then finds a change to make; without that
    // step it would return early. With no graphic, shown equals m_IsOn and Set is not called.
    if (Assign(m_IsOn, shown)) Set(!shown);
    RefreshState();
}

void ToggleEx::OnEnable() {
    Selectable::OnEnable();
    // m_IsOn can be loaded without passing through Set, so the look is brought in line here, with
    // no fade.
    PlayEffect(true);
}

// A click may always turn it off, and sounds whether or not it changed anything.
void ToggleEx::Switch(bool withSound) {
    if (TakesInput()) Set(!m_IsOn);
    if (withSound && useClickSound) ButtonHelper::PlaySound(buttonEvent);
}

void ToggleEx::PlayEffect(bool instant) const {
    if (!graphic) return;
    graphic->CrossFadeAlpha(m_IsOn ? 1 : 0, instant ? 0 : kFadeSeconds, true);
    // The label changes colour at once, even while the mark fades.
    if (changeColortextLabel)
        changeColortextLabel->SetColor(m_IsOn ? selectedFontColor : deSelectedFontColor);
}

void ToggleExGroupHandler::CollectToggles() {
    onIndex = -1;
    // Dropping the old listeners first keeps a toggle that is still below from holding the
    // handler's listener twice.
    for (const Ref<ToggleEx>& toggle : childToggles) {
        if (!toggle) continue;
        toggle->onValueChanged->RemoveAllListeners();
        toggle->index = -1;
    }
    childToggles.Clear();
    for (const Ref<ToggleEx>& toggle :
         GetSceneObject().GetComponentsInChildren<ToggleEx>(Include::Inactive)) {
        toggle->index = childToggles.Count();
        if (!toggle->onValueChanged) toggle->onValueChanged = New<ToggleEx::ToggleExEvent>();
        toggle->onValueChanged->AddListener({this, &ToggleExGroupHandler::OnToggleValueChange});
        // The last toggle found on wins: with the first and third of three on, onIndex is 2 and
        // the first stays on. Nothing is reported.
        if (toggle->IsOn()) onIndex = toggle->index;
        childToggles.Add(toggle);
    }
}

// Only the chosen toggle may go off; another going off, which only happens while several were on when they
// were collected, changes nothing.
void ToggleExGroupHandler::OnToggleValueChange(const Ref<ToggleEx>& toggle, bool newToggleValue) {
    const int position = toggle->index;
    if (position == onIndex) {
        if (newToggleValue) return;
        onIndex = -1;
        onValueChange(toggle->carrayDataIndex, false);
    } else if (newToggleValue) {
        // Going from toggle 0 to toggle 2, toggle 0 goes off without its event; with it, this
        // method would run again for position 0 and report that one as let go. Only the new choice
        // is reported, once onIndex names it.
        if (onIndex >= 0 && onIndex < childToggles.Count() && childToggles[onIndex]) {
            childToggles[onIndex]->Set(false, false);
        }
        onIndex = position;
        onValueChange(toggle->carrayDataIndex, true);
    }
}

void ToggleEx::Describe(Class<ToggleEx, Selectable>& type) {
    // A toggle has nothing to do at any step of a canvas rebuild.
    const auto nothing = [](ToggleEx&) {};
    // The isOn setter is a lambda because a pointer to Set would not carry the default of
    // sendCallback. A script that changes isOn thus raises the event.
    type.Method("Rebuild", &ToggleEx::Rebuild, Names("executing"))
        .Method("LayoutComplete", nothing)
        .Method("GraphicUpdateComplete", nothing)
        .Method("Set", &ToggleEx::Set, Names("value", "sendCallback"))
        .Method("OnPointerClick", &ToggleEx::OnPointerClick, Names("pointerEvent"))
        .Method("OnSubmit", &ToggleEx::OnSubmit, Names("eventData"))
        .Field("index", &ToggleEx::index, Stored)
        .Field("carrayDataIndex", &ToggleEx::carrayDataIndex, Stored)
        .Field("toggleTransition", &ToggleEx::toggleTransition, Stored)
        .Field("graphic", &ToggleEx::graphic, Stored)
        .Field("onValueChanged", &ToggleEx::onValueChanged, Stored)
        .Field("selectedFontColor", &ToggleEx::selectedFontColor, Stored)
        .Field("deSelectedFontColor", &ToggleEx::deSelectedFontColor, Stored)
        .Field("changeColortextLabel", &ToggleEx::changeColortextLabel, Stored)
        .Field("useClickSound", &ToggleEx::useClickSound, Stored)
        .Field("buttonEvent", &ToggleEx::buttonEvent, Stored)
        .Property("group", &ToggleEx::Group, &ToggleEx::SetGroup)
        .Property("isOn", &ToggleEx::IsOn, [](ToggleEx& self, bool value) { self.Set(value); })
        .Stored("m_Group", &ToggleEx::m_Group)
        .Stored("m_IsOn", &ToggleEx::m_IsOn);
}

void ToggleExGroupHandler::Describe(Class<ToggleExGroupHandler, Behaviour>& type) {
    // The fields are not marked Stored: CollectToggles rebuilds the list and onIndex on every
    // enable.
    type.Method("CollectToggles", &ToggleExGroupHandler::CollectToggles)
        .Method("OnToggleValueChange", &ToggleExGroupHandler::OnToggleValueChange,
                Names("toggle", "newToggleValue"))
        .Field("onValueChange", &ToggleExGroupHandler::onValueChange)
        .Field("childToggles", &ToggleExGroupHandler::childToggles)
        .Field("onIndex", &ToggleExGroupHandler::onIndex);
}

const Described<ToggleEx> kToggleEx("Engine.UI.ToggleEx");
const Described<ToggleEx::ToggleExEvent> kToggleExEvent("Engine.UI.ToggleEx.ToggleExEvent");
const DescribedEnum<ToggleEx::ToggleTransition> kToggleExTransition(
    "Engine.UI.ToggleEx.ToggleTransition",
    {{"None", ToggleEx::ToggleTransition::None}, {"Fade", ToggleEx::ToggleTransition::Fade}});
// Named now, so that the registry finds the listener of its event among the callback types.
const Type& kToggleExListener = TypeOf<Listener<Ref<ToggleEx>, bool>>();
const Described<ToggleExGroupHandler> kToggleExGroupHandler("ToggleExGroupHandler");

}  // namespace vorn
