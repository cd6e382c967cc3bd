/*
 * Works out a control's state afresh from its flags and the event system's selection whenever one
 * of them changes, and puts the matching tint or sprite on the target graphic. The pointer and
 * selection handlers end in RefreshState, which passes CurrentState to ShowState and on to
 * ShowLook. Moves take another path: FindNeighbour follows explicit links or searches the scene,
 * and the control it finds asks the event system for the selection. The Describe functions and the
 * constants at the end expose the types by name.
 */
#include "uikit/controls/selectable.h"

#include "base/game_time.h"
#include "graphics/sprite.h"
#include "scene/scene_manager.h"
#include "uikit/canvas/canvas_group.h"
#include "uikit/drawing/image.h"
#include "uikit/events/event_system.h"

namespace vorn {
namespace {

// Uses the middle of the rectangle, not the pivot, so that controls with different pivots are
// compared alike.
Vector3 CentreOf(const Selectable& control) {
    const RectTransform& rect = control.GetRectTransform();
    return rect.TransformPoint(ToVector3(rect.GetRect().Center()));
}

}  // namespace

// The state is the index, so the array must keep the order in which SelectionState is declared.
Color StateColors::Of(SelectionState state) const {
    return std::array{normal, highlighted, pressed, selected, disabled}[static_cast<int>(state)];
}

// Normal has an empty reference in its place, which keeps the indices in step with SelectionState
// and gives the image its own sprite back.
Ref<Sprite> StateSprites::Of(SelectionState state) const {
    return std::array{Ref<Sprite>(), highlighted, pressed, selected, disabled}[static_cast<int>(state)];
}

void Selectable::SetInteractable(bool interactable) {
    if (!Assign(m_interactable, interactable)) return;
    // The flag is already false here, so a refresh set off by losing the selection finds the
    // control Disabled.
    if (!interactable && EventSystem::Selected() == &GetSceneObject()) EventSystem::Select(nullptr);
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::EffectOn(GetSceneObject()).interactable;
}

// The order of the tests is the order of precedence. A selected control under the pointer is
// Selected, not Highlighted, and one that is held down is Pressed even while it is selected.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (EventSystem::Selected() == &GetSceneObject()) return SelectionState::Selected;
    return m_pointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem::Select(GetSceneObject());
}

// Explicit links are returned as they stand, even when empty. Otherwise the mode must be Automatic
// or match the axis of the move: Horizontal gives nothing for up or down, and None gives nothing
// at all.
Ref<Selectable> Selectable::FindNeighbour(MoveDirection direction) const {
    const MoveEvent move(direction);
    const bool vertical = move.Axis() == 1;
    if (navigation.mode == NavigationMode::Explicit) {
        if (vertical) return move.Sign() > 0 ? navigation.up : navigation.down;
        return move.Sign() > 0 ? navigation.right : navigation.left;
    }
    const NavigationMode alongAxis = vertical ? NavigationMode::Vertical : NavigationMode::Horizontal;
    if (navigation.mode != NavigationMode::Automatic && navigation.mode != alongAxis) return nullptr;
    // The axes are the control's own, so on a rotated control the search turns with it. The sign
    // makes left and down the reverse of right and up.
    return FindNearest((vertical ? GetTransform().Up() : GetTransform().Right()) * move.Sign());
}

// A control counts for more the nearer it is, and the more exactly it lies in that direction.
Ref<Selectable> Selectable::FindNearest(Vector3 direction) const {
    Ref<Selectable> best;
    float bestScore = 0;
    for (const Ref<SceneObject>& root : SceneManager::AllRoots()) {
        for (const Ref<Selectable>& other : root->GetComponentsInChildren<Selectable>()) {
            if (!other->TakesInput() || other->navigation.mode == NavigationMode::None) continue;
            const Vector3 way = CentreOf(*other) - CentreOf(*this);
            const float ahead = Dot(direction, way);
            // This test also leaves out the control itself: its way is zero, so nothing lies
            // ahead, and the division by a zero length is never reached.
            if (ahead <= 0 || ahead / SqrMagnitude(way) <= bestScore) continue;
            best = other;
            bestScore = ahead / SqrMagnitude(way);
        }
    }
    return best;
}

void Selectable::OnPointerEnter(PointerEvent&) {
    m_pointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    m_pointerInside = false;
    RefreshState();
}

// The press is recorded even if the control takes no input; CurrentState then still answers
// Disabled. With navigation mode None a press shows but does not take the selection.
void Selectable::OnPointerDown(PointerEvent& event) {
    if (!event.IsPrimary()) return;
    // Set before Select, so that a refresh during the selection already finds the control Pressed.
    m_pointerDown = true;
    if (IsInteractable() && navigation.mode != NavigationMode::None) Select();
    RefreshState();
}

// Letting go of another button must not end a press of the primary one, hence the same test as in
// OnPointerDown.
void Selectable::OnPointerUp(PointerEvent& event) {
    if (!event.IsPrimary()) return;
    m_pointerDown = false;
    RefreshState();
}

// Nothing is stored about the selection; CurrentState asks the event system again.
void Selectable::OnSelect(EventData&) {
    RefreshState();
}

void Selectable::OnDeselect(EventData&) {
    RefreshState();
}

void Selectable::OnMove(MoveEvent& event) {
    const Ref<Selectable> neighbour = FindNeighbour(event.direction);
    // An explicit link can lead to a control that is inactive or disabled, which FindNeighbour
    // does not check.
    if (neighbour && neighbour->IsActiveAndEnabled()) neighbour->Select();
}

void Selectable::Awake() {
    if (!m_targetGraphic) m_targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshState(true);
}

// Forgets the pointer, so that the control does not come back highlighted or pressed from before.
// The look is cleared directly, since RefreshState shows nothing on a control that is not active
// and enabled.
void Selectable::OnDisable() {
    m_pointerInside = m_pointerDown = false;
    ClearLook();
}

void Selectable::ShowState(SelectionState state, bool instant) {
    ShowLook(m_colors.Of(state), m_sprites.Of(state), instant ? 0 : m_colors.fadeDuration);
}

// With a tint the sprite is ignored, and with a sprite the tint and the time are. Transition None,
// or a sprite swap on a graphic that is not an Image, changes nothing.
void Selectable::ShowLook(Color tint, const Ref<Sprite>& sprite, float seconds) const {
    if (m_transition == Transition::ColorTint && m_targetGraphic) {
        m_targetGraphic->CrossFadeColor(tint, seconds, true, true);
    } else if (const Ref<Image> image = m_targetGraphic.As<Image>();
               image && m_transition == Transition::SpriteSwap) {
        image->SetOverrideSprite(sprite);
    }
}

void Selectable::RefreshState(bool instant) {
    if (IsActiveAndEnabled()) ShowState(CurrentState(), instant);
}

// m_pointerDown stays untouched, so CurrentState does not know of the flash, and any refresh in
// the meantime ends it early.
void Selectable::FlashPressed() {
    if (!TakesInput()) return;
    ShowState(SelectionState::Pressed, true);
    StartRoutine(EndFlash());
}

// Waits in unscaled time, so a paused game does not hold the flash. With a fade of 0.1 and frames
// of 0.03 seconds it waits four frames, then shows whatever state holds by then. A fade of zero
// waits for none.
Routine Selectable::EndFlash() {
    const float duration = m_colors.fadeDuration;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDeltaTime()) co_await NextFrame();
    RefreshState();
}

void StateColors::Describe(Class<StateColors>& type) {
    type.Constructor<>()
        .Field("normal", &StateColors::normal, Stored)
        .Field("highlighted", &StateColors::highlighted, Stored)
        .Field("pressed", &StateColors::pressed, Stored)
        .Field("selected", &StateColors::selected, Stored)
        .Field("disabled", &StateColors::disabled, Stored)
        .Field("fadeDuration", &StateColors::fadeDuration, Stored);
}

void StateSprites::Describe(Class<StateSprites>& type) {
    type.Constructor<>()
        .Field("highlighted", &StateSprites::highlighted, Stored)
        .Field("pressed", &StateSprites::pressed, Stored)
        .Field("selected", &StateSprites::selected, Stored)
        .Field("disabled", &StateSprites::disabled, Stored);
}

void Navigation::Describe(Class<Navigation>& type) {
    type.Constructor<>()
        .Field("mode", &Navigation::mode, Stored)
        .Field("left", &Navigation::left, Stored)
        .Field("up", &Navigation::up, Stored)
        .Field("right", &Navigation::right, Stored)
        .Field("down", &Navigation::down, Stored);
}

// The property "interactable" is the control's own flag, while the method IsInteractable counts
// the canvas groups too. Properties of the look go through setters that clear the old look first;
// navigation does not affect the look and is a plain field.
void Selectable::Describe(Class<Selectable, Widget>& type) {
    type.Method("IsInteractable", &Selectable::IsInteractable)
        .Method("Select", &Selectable::Select)
        .Method("FindNeighbour", &Selectable::FindNeighbour, Names("direction"))
        .Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable, Stored)
        .Property("targetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic, Stored)
        .Property("transition", &Selectable::GetTransition, &Selectable::SetTransition, Stored)
        .Property("colors", &Selectable::Colors, &Selectable::SetColors, Stored)
        .Property("sprites", &Selectable::Sprites, &Selectable::SetSprites, Stored)
        .Field("navigation", &Selectable::navigation, Stored)
        .Property("state", &Selectable::CurrentState);
}

const Described<StateColors> kStateColors("Engine.UI.StateColors");
const Described<StateSprites> kStateSprites("Engine.UI.StateSprites");
const Described<Navigation> kNavigation("Engine.UI.Navigation");
const Described<Selectable> kSelectable("Engine.UI.Selectable");
// A new state needs an entry here and a place in both arrays indexed by state.
const DescribedEnum<SelectionState> kSelectionState("Engine.UI.SelectionState",
                                                    {{"Normal", SelectionState::Normal},
                                                     {"Highlighted", SelectionState::Highlighted},
                                                     {"Pressed", SelectionState::Pressed},
                                                     {"Selected", SelectionState::Selected},
                                                     {"Disabled", SelectionState::Disabled}});
const DescribedEnum<Transition> kTransition("Engine.UI.Transition", {{"None", Transition::None},
                                                                     {"ColorTint", Transition::ColorTint},
                                                                     {"SpriteSwap", Transition::SpriteSwap}});
const DescribedEnum<NavigationMode> kNavigationMode("Engine.UI.NavigationMode",
                                                    {{"None", NavigationMode::None},
                                                     {"Horizontal", NavigationMode::Horizontal},
                                                     {"Vertical", NavigationMode::Vertical},
                                                     {"Automatic", NavigationMode::Automatic},
                                                     {"Explicit", NavigationMode::Explicit}});

}  // namespace vorn
