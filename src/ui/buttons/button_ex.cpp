/*
 * Adds the functions of ButtonEx to the toolkit's Button type as script methods during static
 * initialisation, through the initialiser of a constant.
 */
#include "ui/buttons/button_ex.h"

namespace vorn {
namespace {

void ExtendButton() {
    Class<Button, Selectable>(TypeOf<Button>())
        .Method("SetOnClick", &ButtonEx::SetOnClick, Names("callback"))
        .Method("ResetOnClick", &ButtonEx::ResetOnClick)
        .Method("AddOnClick", &ButtonEx::AddOnClick, Names("callback"))
        .Method("RemoveOnClick", &ButtonEx::RemoveOnClick, Names("callback"));
}

const bool kExtended = (ExtendButton(), true);

}  // namespace

void ButtonEx::SetOnClick(Button& button, const Listener<>& callback) {
    // The old listeners go first; in the other order the new callback would be removed too.
    ResetOnClick(button);
    AddOnClick(button, callback);
}

}  // namespace vorn
