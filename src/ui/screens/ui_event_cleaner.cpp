#include "ui/screens/ui_event_cleaner.h"

#include "base/types/class.h"
#include "core/binders/bindable_values.h"
#include "core/timing/timer.h"
#include "luahost/lua_helper.h"
#include "luahost/lua_manager.h"
#include "script/lua_state.h"
#include "ui/buttons/button_helper.h"
#include "uikit/controls/button.h"
#include "uikit/controls/dropdown.h"
#include "uikit/controls/input_field.h"
#include "uikit/controls/toggle.h"

namespace vorn {
namespace {

// A fresh event in place of the control's own, which goes with every closure that it holds. The control
// raises nothing until a script listens again.
template <class Event>
void Drop(Ref<Event>& event) {
    event = New<Event>();
}

void DropEvents(const Variant& value) {
    if (value.Is<Button>()) return Drop(value.As<Ref<Button>>()->onClick);
    if (value.Is<Toggle>()) return Drop(value.As<Ref<Toggle>>()->onValueChanged);
    if (value.Is<InputField>()) {
        const auto field = value.As<Ref<InputField>>();
        Drop(field->onValueChanged);
        return Drop(field->onEndEdit);
    }
    if (value.Is<Dropdown>()) Drop(value.As<Ref<Dropdown>>()->onValueChanged);
}

}  // namespace

void UIEventCleaner::CleanEvent(SceneObject& go) {
    RemoveButton(go);
    RemoveInputField(go);
    RemoveToggle(go);
}

void UIEventCleaner::RemoveButton(SceneObject& go) {
    for (const Ref<Button>& button : go.GetComponentsInChildren<Button>(Include::Inactive)) {
        button->onClick->RemoveAllListeners();
    }
    for (const Ref<ButtonHelper>& helper : go.GetComponentsInChildren<ButtonHelper>(Include::Inactive)) {
        helper->onLongPress = nullptr;
        helper->onLongPressExit = nullptr;
    }
}

void UIEventCleaner::RemoveInputField(SceneObject& go) {
    for (const Ref<InputField>& field : go.GetComponentsInChildren<InputField>(Include::Inactive)) {
        field->onValueChanged->RemoveAllListeners();
        field->onEndEdit->RemoveAllListeners();
    }
}

void UIEventCleaner::RemoveToggle(SceneObject& go) {
    for (const Ref<Toggle>& toggle : go.GetComponentsInChildren<Toggle>(Include::Inactive)) {
        toggle->onValueChanged->RemoveAllListeners();
    }
}

void UIEventCleaner::ClearBind(const Ref<BindableValues>& binds) {
    if (!cleanBinds || !binds) return;
    Timer::Add(0, Action<>([binds] { CleanBinds(*binds); }));
}

void UIEventCleaner::CleanBinds(BindableValues& binds) {
    for (const auto& [name, value] : binds.GetDataDict().Entries()) {
        RemoveHoldedObject(value);
        DropEvents(value);
    }
}

void UIEventCleaner::RemoveHoldedObject(const Variant& obj) {
    const Ref<LuaManager> manager = LuaHelper::GetLuaManager();
    const Ref<LuaState> state = manager ? manager->State() : nullptr;
    Life* life = obj.GetLife();
    // A living value may be in use by a script outside the binder's screen, and a shared asset always is.
    // A destroyed one, with its listeners, is freed with its frame, so only its handle is left to go.
    if (!state || !life || life->Alive()) return;
    state->Translator().Remove(*life);
}

void UIEventCleaner::OnDestroy() {
    CleanEvent(GetSceneObject());
}

void UIEventCleaner::Describe(Class<UIEventCleaner, Behaviour>& type) {
    type.Function("CleanEvent", &CleanEvent, Names("go"))
        .Function("RemoveButton", &RemoveButton, Names("go"))
        .Function("RemoveInputField", &RemoveInputField, Names("go"))
        .Function("RemoveToggle", &RemoveToggle, Names("go"))
        .Function("ClearBind", &ClearBind, Names("binds"))
        .Variable("cleanBinds", &cleanBinds);
}

const Described<UIEventCleaner> kUIEventCleaner("Engine.UI.UIEventCleaner");

}  // namespace vorn
