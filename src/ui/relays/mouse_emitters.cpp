/*
 * Polls the primary button in each Update and, on the frame it goes down, emits a named event with
 * an empty argument through the game manager.
 */
#include "ui/relays/mouse_emitters.h"

#include "base/types/class.h"
#include "core/game_manager.h"
#include "host/input.h"

namespace vorn {
namespace {

constexpr std::string_view kTipPanelEvent = "TipPanel.OnMouseButtonDown";

void EmitOnPress(std::string_view name) {
    if (Input::GetMouseButtonDown(0)) GameManager::Instance()->emitEvent(name, "");
}

}  // namespace

void TipPanelBlackBg::Update() {
    EmitOnPress(kTipPanelEvent);
}

void OnMouseEmiter::Update() {
    EmitOnPress(name);
}

void OnMouseEmiter::Start() {
    // A name that is already set is kept; otherwise this component emits the same event as
    // TipPanelBlackBg.
    if (name.empty()) name = kTipPanelEvent;
}

void OnMouseEmiter::Describe(Class<OnMouseEmiter, Behaviour>& type) {
    type.Stored("name", &OnMouseEmiter::name);
}

const Described<TipPanelBlackBg> kTipPanelBlackBg("TipPanelBlackBg");
const Described<OnMouseEmiter> kOnMouseEmiter("OnMouseEmiter");

}  // namespace vorn
