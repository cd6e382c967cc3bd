/*
 * Turns pointer events and frame updates into a long press, and clicks into one-shot sounds. A
 * press moves the stage from Default to Checking, Update moves it on to Checked and raises
 * onLongPress once the time has passed, and EndPress brings it back to Default on release or exit.
 * Awake looks up the neighbouring components that the other methods test before use.
 */
#include "ui/buttons/button_helper.h"

#include "base/game_time.h"
#include "media/audio_manager.h"
#include "ui/buttons/vorn_button.h"
#include "uikit/drawing/image.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

constexpr std::string_view kSoundFolder = "event:/UI/";
// In the order of ButtonEvent.
constexpr std::array kSoundNames{"UI_btn_cancel", "UI_btn_confirm",     "UI_btn_common",
                                 "UI_tag_common", "UI_btn_common_tiny", "UI_btn_startgame"};

void Play(const std::string& path) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlayOneShot(path, 1, {});
}

}  // namespace

void ButtonHelper::PlaySound(ButtonEvent eventType) {
    const int row = static_cast<int>(eventType);
    // An enum class can hold a number that has no name, so the row is checked at both ends before
    // it indexes the array; 6 would throw.
    if (row < 0 || row >= std::ssize(kSoundNames)) {
        throw Error("the key {} is not in the table of click sounds", row);
    }
    // Ok is row 1 and gives "event:/UI/UI_btn_confirm".
    Play(fmt::format("{}{}", kSoundFolder, kSoundNames[row]));
}

void ButtonHelper::RefreshTextColor() const {
    // Nothing here watches the interactable flag: Start applies the colours once, and code that
    // changes the flag later has to call this again.
    if (!useTextColor || !button) return;
    for (const Ref<Text>& text : GetSceneObject().GetComponentsInChildren<Text>()) {
        text->SetColor(button->Interactable() ? normalTextColor : disableTextColor);
    }
}

void ButtonHelper::OnPointerDown(PointerEvent& event) {
    // Recorded ahead of the checks, so PointerDownData is current even with long presses off.
    PointerDownData = event;
    if (!checkLongPress || !IsActiveAndEnabled()) return;
    _longPressStart = Time::Now();
    _longPressStage = LongPressStage::Checking;
}

void ButtonHelper::OnPointerClick(PointerEvent&) {
    // Either kind of button will do. With neither present this is false, and the click stays
    // silent unless soundCheckInteractable is off.
    const bool interactable = (button && button->Interactable()) || (_vornBtn && _vornBtn->Interactable());
    if (!useClickSound || (soundCheckInteractable && !interactable)) return;
    // An empty custom path counts as none, and the table's sound plays instead.
    if (customSound && !customSound->empty()) {
        Play(*customSound);
    } else {
        PlaySound(buttonEvent);
    }
}

void ButtonHelper::Update() {
    if (!checkLongPress || _longPressStage != LongPressStage::Checking) return;
    // The time must be exceeded: with 0.5, a press begun at 10.0 does not fire at 10.5 but on the
    // first update after it.
    if (Time::Now() - _longPressStart <= longPressDuration) return;
    // The stage moves on before the callback, so a handler that disables this component keeps the
    // reset to Default that OnDisable makes.
    _longPressStage = LongPressStage::Checked;
    onLongPress();
}

void ButtonHelper::Awake() {
    button = GetComponent<Button>();
    _vornBtn = GetComponent<VornButton>();
    _image = GetComponent<Image>();
}

void ButtonHelper::Start() {
    RefreshTextColor();
    // A clickMinAlpha of 0 leaves the image's own threshold untouched.
    if (_image && clickMinAlpha > 0) _image->alphaHitThreshold = clickMinAlpha;
}

void ButtonHelper::EndPress() {
    // Release and exit can both follow one press. The exchange clears the stage first, so the
    // second call finds Default and raises nothing.
    const LongPressStage stage = std::exchange(_longPressStage, LongPressStage::Default);
    if (checkLongPress && stage == LongPressStage::Checked) onLongPressExit();
}

void ButtonHelper::Describe(Class<ButtonHelper, Behaviour>& type) {
    type.Method("OnPointerDown", &ButtonHelper::OnPointerDown, Names("pointerEvent"))
        .Method("OnPointerUp", &ButtonHelper::OnPointerUp, Names("pointerEvent"))
        .Method("OnPointerExit", &ButtonHelper::OnPointerExit, Names("pointerEvent"))
        .Method("OnPointerClick", &ButtonHelper::OnPointerClick, Names("pointerEvent"))
        .Method("RefreshTextColor", &ButtonHelper::RefreshTextColor)
        .Function("PlaySound", &PlaySound, Names("eventType"))
        .Field("checkLongPress", &ButtonHelper::checkLongPress, Stored)
        .Field("longPressDuration", &ButtonHelper::longPressDuration, Stored)
        .Field("useTextColor", &ButtonHelper::useTextColor, Stored)
        .Field("normalTextColor", &ButtonHelper::normalTextColor, Stored)
        .Field("disableTextColor", &ButtonHelper::disableTextColor, Stored)
        .Field("useClickSound", &ButtonHelper::useClickSound, Stored)
        .Field("soundCheckInteractable", &ButtonHelper::soundCheckInteractable, Stored)
        .Field("buttonEvent", &ButtonHelper::buttonEvent, Stored)
        .Field("clickMinAlpha", &ButtonHelper::clickMinAlpha, Stored)
        .Field("customSound", &ButtonHelper::customSound, Stored)
        .Field("onLongPress", &ButtonHelper::onLongPress)
        .Field("onLongPressExit", &ButtonHelper::onLongPressExit)
        .ReadOnly("button", &ButtonHelper::button)
        .ReadOnly("PointerDownData", &ButtonHelper::PointerDownData);
}

const Described<ButtonHelper> kButtonHelper("Engine.UI.ButtonHelper");
const DescribedEnum<ButtonHelper::ButtonEvent> kButtonEvent("Engine.UI.ButtonHelper.ButtonEvent",
                                                            {{"Cancel", ButtonHelper::ButtonEvent::Cancel},
                                                             {"Ok", ButtonHelper::ButtonEvent::Ok},
                                                             {"Default", ButtonHelper::ButtonEvent::Default},
                                                             {"Tag", ButtonHelper::ButtonEvent::Tag},
                                                             {"Tiny", ButtonHelper::ButtonEvent::Tiny},
                                                             {"StartGame",
                                                              ButtonHelper::ButtonEvent::StartGame}});

}  // namespace vorn
