#include "ui/buttons/button_ex.h"

namespace vorn {
namespace {

void ExtendButton() {
    Class<Button, Selectable>(TypeOf<Button>())
        .Method("SetOnClick", &ButtonEx::SetOnClick)
        .Method("ResetOnClick", &ButtonEx::ResetOnClick)
        .Method("AddOnClick", &ButtonEx::AddOnClick)
        .Method("RemoveOnClick", &ButtonEx::RemoveOnClick);
}

const bool kExtended = (ExtendButton(), true);

}  // namespace

void ButtonEx::SetOnClick(Button& button, const Listener<>& callback) {
    ResetOnClick(button);
    AddOnClick(button, callback);
}

}  // namespace vorn
