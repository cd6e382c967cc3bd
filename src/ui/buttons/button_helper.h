// Stands beside a button and adds a long press, text colours that follow the button's interactable flag, and
// a click sound. It also holds the table of click sounds that the other widgets play.
#pragma once

#include "uikit/controls/button.h"

namespace vorn {

class Image;
class VornButton;

class ButtonHelper final : public Behaviour,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerExitHandler,
                           public PointerClickHandler {
public:
    enum class ButtonEvent { Cancel, Ok, Default, Tag, Tiny, StartGame };
    enum class LongPressStage { Default, Checking, Checked };

    // Silent without an audio manager. Throws for a value that is not in the table.
    static void PlaySound(ButtonEvent eventType);

    void RefreshTextColor() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { EndPress(); }
    void OnPointerExit(PointerEvent&) override { EndPress(); }
    void OnPointerClick(PointerEvent& event) override;
    void Update() override;

    static void Describe(Class<ButtonHelper, Behaviour>& type);

    bool checkLongPress = false;
    float longPressDuration = 0.5f;  // of game time
    bool useTextColor = false;
    Color normalTextColor = kBlack;
    Color disableTextColor = kBlack;
    bool useClickSound = false;
    bool soundCheckInteractable = true;
    ButtonEvent buttonEvent = ButtonEvent::Ok;
    float clickMinAlpha = 0;
    // A whole event path, in place of the table's.
    std::optional<std::string> customSound;
    // The click still follows a long press.
    Action<> onLongPress, onLongPressExit;

private:
    void Awake() override;
    void Start() override;
    // The release will not reach it.
    void OnDisable() override { _longPressStage = LongPressStage::Default; }

    void EndPress();

    Ref<Button> button;
    Ref<VornButton> _vornBtn;
    Ref<Image> _image;
    Ref<PointerEvent> PointerDownData;
    LongPressStage _longPressStage = LongPressStage::Default;
    float _longPressStart = std::numeric_limits<float>::max();
};

}  // namespace vorn
