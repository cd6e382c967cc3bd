/*
 * Ties a set of toggles to one ToggleGroup and reports the position of the one that comes on; a
 * second component recolours and sounds a single toggle. Awake finds the group and then runs Init,
 * which enters the toggles through AddToggle and switches on the default. From then on, changes
 * arrive at OnToggleValueChanged, which looks up the position in _toggles and remembers it in
 * _lastActiveIndex.
 */
#include "ui/toggles/toggle_group_helper.h"

#include "uikit/text/text.h"

namespace vorn {

void ToggleGroupHelper::Init() {
    if (!content) return;
    _toggles.Clear();
    // Only direct children that carry a Toggle themselves are taken, in child order, which sets
    // their positions. A negative defaultActiveIndex switches none on.
    for (int child = 0, count = content->ChildCount(); child < count; ++child) {
        if (const Ref<Toggle> toggle = content->GetChild(child).GetComponent<Toggle>()) AddToggle(toggle);
    }
    if (!_toggles.Empty() && defaultActiveIndex >= 0) SetToggleOn(defaultActiveIndex);
}

void ToggleGroupHelper::SetToggleOn(int index) {
    if (_toggles.Empty()) throw Error("there is no toggle to switch on, at {} or any other place", index);
    // Coming on in its group switches the others off first, each with its event.
    _toggles[Clamp(index, 0, _toggles.Count() - 1)]->SetIsOn(true);
}

void ToggleGroupHelper::AddToggle(const Ref<Toggle>& toggle) {
    if (!toggle || _toggles.Contains(toggle)) return;
    toggle->SetGroup(_group);
    _toggles.Add(toggle);
    const Listener<bool> listener{this, &ToggleGroupHelper::OnToggleValueChanged};
    // Init clears the list without removing listeners, so a toggle met again may still have this
    // one. Removing it first keeps it single.
    toggle->onValueChanged->RemoveListener(listener);
    toggle->onValueChanged->AddListener(listener);
}

void ToggleGroupHelper::RemoveToggle(const Ref<Toggle>& toggle, bool removeFromList) {
    if (!toggle) return;
    toggle->SetGroup(nullptr);
    toggle->onValueChanged->RemoveListener({this, &ToggleGroupHelper::OnToggleValueChanged});
    if (removeFromList) _toggles.Remove(toggle);
}

// A group would keep its last toggle on, so each leaves it before it goes off.
void ToggleGroupHelper::Reset() {
    // Works on a copy, since going off runs callbacks that may change the list. The listener is
    // removed after SetIsOn, so a toggle that was on still reports through onNonSelectedAction.
    for (const Ref<Toggle>& toggle : _toggles.ToVector()) {
        if (!toggle) continue;
        toggle->SetGroup(nullptr);
        toggle->SetIsOn(false);
        RemoveToggle(toggle, false);
    }
    _toggles.Clear();
    _lastActiveIndex = -1;
}

void ToggleGroupHelper::Awake() {
    // Must come before Init, as AddToggle hands _group to each toggle.
    _group = GetSceneObject().GetComponent<ToggleGroup>();
    Init();
}

void ToggleGroupHelper::OnDestroy() {
    for (const Ref<Toggle>& toggle : _toggles) {
        // The toggles may outlive this helper, and the listener points to it.
        if (toggle) toggle->onValueChanged->RemoveListener({this, &ToggleGroupHelper::OnToggleValueChanged});
    }
    onToggleGroupSelectedAction = nullptr;
}

void ToggleGroupHelper::OnToggleValueChanged(bool value) {
    // A move from toggle 0 to toggle 2 arrives as two events. The first, false, runs
    // onNonSelectedAction and resets the index to -1; the second, true, reports 2. So
    // onNonSelectedAction also runs on a change of choice, not just when none is left.
    if (!value) {
        onNonSelectedAction();
        _lastActiveIndex = -1;
        return;
    }
    for (int position = 0; position < _toggles.Count(); ++position) {
        const Ref<Toggle> toggle = _toggles[position];
        if (!toggle || !toggle->IsOn() || position == _lastActiveIndex) continue;
        // The event does not say which toggle changed, hence the search. The index is stored
        // before the callbacks, so one that looks or switches again meets the new state.
        _lastActiveIndex = position;
        Raise(onToggleGroupSelected, position);
        onToggleGroupSelectedAction(position, toggle);
    }
}

void ToggleHelper::OnPointerClick(PointerEvent&) {
    if (useClickSound) ButtonHelper::PlaySound(buttonEvent);
}

void ToggleHelper::Awake() {
    _toggle = GetSceneObject().GetComponent<Toggle>();
    if (!_toggle) throw Error("{} needs a Toggle on its object", GetSceneObject().Name());
    _toggle->onValueChanged->AddListener({this, &ToggleHelper::OnToggleValueChanged});
    // With changeTextColor off, the background too keeps its look until the first change.
    if (changeTextColor) OnToggleValueChanged(_toggle->IsOn());
}

void ToggleHelper::OnToggleValueChanged(bool isOn) const {
    if (changeTextColor) {
        for (const Ref<Text>& text : GetSceneObject().GetComponentsInChildren<Text>()) {
            text->SetColor(isOn ? textColorOn : textColorOff);
        }
    }
    if (hideBackground && _toggle->TargetGraphic()) {
        // Hidden by zero alpha, with the graphic left enabled. Showing it sets plain white, which
        // replaces any other tint.
        _toggle->TargetGraphic()->SetColor(isOn ? Color{1, 1, 1, 0} : kWhite);
    }
}

void ToggleGroupHelper::Describe(Class<ToggleGroupHelper, Behaviour>& type) {
    // The two actions are not marked Stored. One attached after Awake misses the report of the
    // default toggle.
    type.Method("Init", &ToggleGroupHelper::Init)
        .Method("SetToggleOn", &ToggleGroupHelper::SetToggleOn, Names("index"))
        .Method("AddToggle", &ToggleGroupHelper::AddToggle, Names("toggle"))
        .Method("RemoveToggle", &ToggleGroupHelper::RemoveToggle, Names("toggle", "removeFromList"))
        .Method("Reset", &ToggleGroupHelper::Reset)
        .Field("content", &ToggleGroupHelper::content, Stored)
        .Field("defaultActiveIndex", &ToggleGroupHelper::defaultActiveIndex, Stored)
        .Field("onToggleGroupSelected", &ToggleGroupHelper::onToggleGroupSelected, Stored)
        .Field("onToggleGroupSelectedAction", &ToggleGroupHelper::onToggleGroupSelectedAction)
        .Field("onNonSelectedAction", &ToggleGroupHelper::onNonSelectedAction);
}

void ToggleHelper::Describe(Class<ToggleHelper, Behaviour>& type) {
    type.Stored("changeTextColor", &ToggleHelper::changeTextColor)
        .Stored("textColorOff", &ToggleHelper::textColorOff)
        .Stored("textColorOn", &ToggleHelper::textColorOn)
        .Stored("hideBackground", &ToggleHelper::hideBackground)
        .Stored("useClickSound", &ToggleHelper::useClickSound)
        .Stored("buttonEvent", &ToggleHelper::buttonEvent);
}

const Described<ToggleGroupHelper> kToggleGroupHelper("Engine.UI.ToggleGroupHelper");
const Described<ToggleGroupHelper::ToggleGroupSelectedEvent> kToggleGroupSelectedEvent(
    "Engine.UI.ToggleGroupHelper.ToggleGroupSelectedEvent");
const Described<ToggleHelper> kToggleHelper("ToggleHelper");

}  // namespace vorn
