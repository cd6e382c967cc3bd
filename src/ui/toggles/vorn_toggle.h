// The scripts' toggle. On its own it drops changes that come too soon after one another, a script's included;
// in a group it is switched by its id.
#pragma once

#include "animation/animation.h"
#include "ui/buttons/button_helper.h"

namespace vorn {

class VornToggleGroup;

class VornToggle final : public Selectable,
                         public PointerClickHandler,
                         public SubmitHandler,
                         public AnimationListener {
public:
    static constexpr std::string_view ANIM_STATENAME_OPEN_REGEX = R"(anim_[\s\w_]+?_up)";
    static constexpr std::string_view ANIM_STATENAME_CLOSE_REGEX = R"(anim_[\s\w_]+?_down)";

    enum class ToggleTransition { None, Fade };
    class ToggleEvent : public Event<bool> {};

    bool IsOn() const { return m_IsOn; }
    void Set(bool value, bool sendCallback = true);
    // Past the throttle, and without its own event.
    void ZorvForceSet(bool value);

    const Ref<VornToggleGroup>& Group() const { return m_Group; }
    void SetGroup(Ref<VornToggleGroup> group);

    // Shows or hides every active graphic on and below `root`.
    void SetCanvasRenderAlpha(const Transform& root, bool instant, bool isOn, bool isEditor) const;

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData& event) override;
    void OnAnimated() override;

    static void Describe(Class<VornToggle, Selectable>& type);

    // Also fades the target graphic, the other way round.
    bool HideTargetGraphic = false;
    float minClickInterval = 0.2f;  // of game time
    float fadeTime = 0.1f;
    int id = 0;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    // The check mark. Without one there is no effect at all.
    Ref<Graphic> graphic;
    Ref<Animation> anim_toggle;
    bool useClickSound = false;
    ButtonHelper::ButtonEvent buttonEvent = ButtonHelper::ButtonEvent::Cancel;
    Ref<ToggleEvent> onValueChanged = New<ToggleEvent>();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { PlayEffect(true); }
    void OnDisable() override;

    void FindClips();
    bool IsThrottled() const;
    void realSet(bool value, bool sendCallback);
    void PlayEffect(bool instant) const;

    std::string ANIM_STATENAME_OPEN, ANIM_STATENAME_CLOSE;
    float lastClickTime = 0;
    Ref<VornToggleGroup> m_Group;
    bool m_IsOn = false;
};

}  // namespace vorn
