// The base of the controls. It follows the pointer and the selection through five states, shows them on its
// target graphic, and hands the selection on to its neighbours.
#pragma once

#include "scene/event.h"
#include "uikit/drawing/graphic.h"
#include "uikit/events/handlers.h"

namespace vorn {

class Selectable;
class Sprite;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint, SpriteSwap };
enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

struct StateColors {
    Color Of(SelectionState state) const;

    static void Describe(Class<StateColors>& type);

    Color normal = kWhite;
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
};

// A state without a sprite shows the image's own.
struct StateSprites {
    Ref<Sprite> Of(SelectionState state) const;

    static void Describe(Class<StateSprites>& type);

    Ref<Sprite> highlighted, pressed, selected, disabled;
};

struct Navigation {
    static void Describe(Class<Navigation>& type);

    NavigationMode mode = NavigationMode::Automatic;
    // For the explicit mode.
    Ref<Selectable> left, up, right, down;
};

// A control's event may have been taken away, to let go of its listeners.
template <class AnEvent, class... Args>
void Raise(Ref<AnEvent> event, const Args&... arguments) {
    if (event) event->Invoke(arguments...);
}

class Selectable : public Widget,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
public:
    // Its own flag.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Its flag, and the canvas groups around it.
    bool IsInteractable() const;
    bool TakesInput() const { return IsActiveAndEnabled() && IsInteractable(); }

    // The graphic beside it, unless another is set before it wakes.
    const Ref<Graphic>& TargetGraphic() const { return m_targetGraphic; }
    void SetTargetGraphic(const Ref<Graphic>& graphic) { ChangeLook(m_targetGraphic, graphic); }
    Transition GetTransition() const { return m_transition; }
    void SetTransition(Transition transition) { ChangeLook(m_transition, transition); }
    const StateColors& Colors() const { return m_colors; }
    void SetColors(const StateColors& colors) { ChangeLook(m_colors, colors); }
    const StateSprites& Sprites() const { return m_sprites; }
    void SetSprites(const StateSprites& sprites) { ChangeLook(m_sprites, sprites); }

    virtual SelectionState CurrentState() const;
    void Select();
    Ref<Selectable> FindNeighbour(MoveDirection direction) const;

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnSelect(EventData& event) override;
    void OnDeselect(EventData& event) override;
    void OnMove(MoveEvent& event) override;
    void OnCanvasGroupChanged() override { RefreshState(); }

    static void Describe(Class<Selectable, Widget>& type);

    Navigation navigation;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { RefreshState(); }

    virtual void ShowState(SelectionState state, bool instant);
    // Shows the current state, if it is active and enabled.
    void RefreshState(bool instant = false);
    // For a submit: shows the pressed state for as long as a fade takes.
    void FlashPressed();
    // While a template is being filled, in whatever order, setters only store.
    bool IsOnTemplate() const { return GetSceneObject().IsTemplate(); }

private:
    template <class T>
    void ChangeLook(T& field, const T& value) {
        if (IsActiveAndEnabled()) ClearLook();
        field = value;
        RefreshState(true);
    }
    void ShowLook(Color tint, const Ref<Sprite>& sprite, float seconds) const;
    void ClearLook() const { ShowLook(kWhite, nullptr, 0); }
    Ref<Selectable> FindNearest(Vector3 direction) const;
    Routine EndFlash();

    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    Transition m_transition = Transition::ColorTint;
    StateColors m_colors;
    StateSprites m_sprites;

    bool m_pointerInside = false;
    bool m_pointerDown = false;
};

}  // namespace vorn
