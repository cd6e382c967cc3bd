// Listener functions for the toolkit's button, which scripts call as members of that button.
#pragma once

#include "uikit/controls/button.h"

namespace vorn {

class ButtonEx {
public:
    ButtonEx() = delete;

    static void SetOnClick(Button& button, const Listener<>& callback);
    static void ResetOnClick(Button& button) { button.onClick->RemoveAllListeners(); }
    static void AddOnClick(Button& button, const Listener<>& callback) {
        button.onClick->AddListener(callback);
    }
    static void RemoveOnClick(Button& button, const Listener<>& callback) {
        button.onClick->RemoveListener(callback);
    }
};

}  // namespace vorn
