#include "ui/screens/ui_event_cleaner.h"

#include "animation/animation_clip.h"
#include "base/types/class.h"
#include "core/binders/bindable_values.h"
#include "core/timing/timer.h"
#include "graphics/material.h"
#include "graphics/sprite.h"
#include "graphics/texture.h"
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

// An event that a destroyed value drops, so that no closure of a script stays reachable through it.
template <class Event>
void Drop(Ref<Event>& event) {
    event = New<Event>();
}

bool IsSharedAsset(const Object& object) {
    if (object.GetType().IsA(TypeOf<Sprite>()) || object.GetType().IsA(TypeOf<Texture>()) ||
        object.GetType().IsA(TypeOf<AnimationClip>()) || object.GetType().IsA(TypeOf<Material>())) {
        return true;
    }
    const auto* go = dynamic_cast<const SceneObject*>(&object);
    return go && go->GetScene().RootCount() == 0;
}

void DropEvents(const Variant& value) {
    if (const auto button = value.Is<Button>() ? value.As<Ref<Button>>() : nullptr) return Drop(button->onClick);
    if (const auto toggle = value.Is<Toggle>() ? value.As<Ref<Toggle>>() : nullptr) {
        return Drop(toggle->onValueChanged);
    }
    if (const auto field = value.Is<InputField>() ? value.As<Ref<InputField>>() : nullptr) {
        Drop(field->onValueChanged);
        return Drop(field->onEndEdit);
    }
    if (const auto dropdown = value.Is<Dropdown>() ? value.As<Ref<Dropdown>>() : nullptr) {
        Drop(dropdown->onValueChanged);
    }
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
        // A value that still lives belongs to more than the binder that is gone.
        const Life* life = value.GetLife();
        if (!life || life->Alive()) continue;
        RemoveHoldedObject(value);
        DropEvents(value);
    }
}

void UIEventCleaner::RemoveHoldedObject(const Variant& obj) {
    const Ref<LuaManager> manager = LuaHelper::GetLuaManager();
    const Ref<LuaState> state = manager ? manager->State() : nullptr;
    Life* life = obj.GetLife();
    if (!state || !life) return;
    if (life->Alive() && IsSharedAsset(*life->Alive())) return;
    if (life->Alive()) return;
    state->Translator().Remove(*life);
}

void UIEventCleaner::OnDestroy() {
    CleanEvent(GetSceneObject());
}

void UIEventCleaner::Describe(Class<UIEventCleaner, Behaviour>& type) {
    type.Function("CleanEvent", &CleanEvent)
        .Function("RemoveButton", &RemoveButton)
        .Function("RemoveInputField", &RemoveInputField)
        .Function("RemoveToggle", &RemoveToggle)
        .Function("ClearBind", &ClearBind)
        .Variable("cleanBinds", &cleanBinds);
}

const Described<UIEventCleaner> kUIEventCleaner("Engine.UI.UIEventCleaner");

}  // namespace vorn
