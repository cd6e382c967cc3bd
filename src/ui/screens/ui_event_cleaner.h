// Lets go of what a screen's controls and a data binder's values hand to Lua, once they are done with it. On
// a screen's root it strips the listeners of every control below when the screen is destroyed.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class BindableValues;
class SceneObject;

class UIEventCleaner final : public Behaviour {
public:
    static void CleanEvent(SceneObject& go);
    // Each of these reaches the controls below, inactive ones too.
    static void RemoveButton(SceneObject& go);
    static void RemoveInputField(SceneObject& go);
    static void RemoveToggle(SceneObject& go);
    // At the timer's next pass, when `cleanBinds` is set: a destroyed value's handle goes, and a button,
    // toggle, input field or dropdown among the values gets fresh events, dropping the closures of the
    // binder's screen. The values live until then.
    static void ClearBind(const Ref<BindableValues>& binds);
    // Cuts a destroyed object loose from Lua. A living one stays as the scripts have it.
    static void RemoveHoldedObject(const Variant& obj);

    static inline bool cleanBinds = true;

    static void Describe(Class<UIEventCleaner, Behaviour>& type);

private:
    void OnDestroy() override;

    static void CleanBinds(BindableValues& binds);
};

}  // namespace vorn
