/*
 * Turns finger events into a selection and passes it on to the component picked. While enabled,
 * Select takes both the press and the hold of a finger into one Check, which casts a ray and
 * compares the collider hit with the remembered one to choose between selecting, continuing and
 * deselecting. Selectable is a receiver of those calls: it keeps the time held and forwards it to
 * its listeners.
 */
#include "ui/gestures/picking.h"

#include "base/game_time.h"
#include "gestures/touch_input.h"
#include "graphics/camera.h"
#include "physics/physics.h"

namespace vorn::input {

// `isSelect` is true for a finger going down and false for one held. Only the former may change to
// another collider; a ray that hits nothing deselects in both cases.
void Select::Check(Vector2 position, bool isSelect) {
    const Ray ray = gestures::TouchInput::GetCamera(customCamera)->RayFromScreenPoint(position);
    RaycastHit hit;
    if (!Physics::Raycast(ray, &hit)) {
        Deselect();
    } else if (hit.collider != m_selectedCollider) {
        // A held finger that slides onto another collider leaves the selection as it is, but its
        // target gets no Continue meanwhile.
        if (!isSelect) return;
        m_selectedCollider = hit.collider;
        // Cleared first, so that an object without an ISelectable component does not leave the
        // former target in place. Of several such components, the first one found takes the calls.
        m_selected = nullptr;
        for (const Ref<Component>& part : hit.collider->GetSceneObject().Components()) {
            if (dynamic_cast<ISelectable*>(part.Get())) {
                m_selected = part;
                break;
            }
        }
        if (ISelectable* target = Target()) target->Select();
    } else if (ISelectable* target = Target()) {
        // Also reached when a finger goes down again on the collider already selected: that
        // continues the selection and does not restart it.
        target->Continue();
    }
}

void Select::Deselect() {
    if (!m_selected) return;
    // The target is fetched before the fields are cleared, since Target reads `m_selected`. It is
    // told last, so a Deselect called from within its handler finds nothing selected and returns.
    ISelectable* target = Target();
    m_selected = nullptr;
    m_selectedCollider = nullptr;
    if (target) target->Deselect();
}

void Select::OnEnable() {
    gestures::TouchInput::onFingerDown +=
        {this, Overload<const Ref<gestures::Finger>&>(&Select::SelectCheck)};
    // Check has two overloads, so the one that takes a finger is named explicitly. OnDisable has
    // to remove the same pair.
    gestures::TouchInput::onFingerHeld += {this, Overload<const Ref<gestures::Finger>&>(&Select::Check)};
}

void Select::OnDisable() {
    gestures::TouchInput::onFingerDown -=
        {this, Overload<const Ref<gestures::Finger>&>(&Select::SelectCheck)};
    gestures::TouchInput::onFingerHeld -= {this, Overload<const Ref<gestures::Finger>&>(&Select::Check)};
}

// None once its component is destroyed.
ISelectable* Select::Target() const {
    return m_selected ? dynamic_cast<ISelectable*>(m_selected.Get()) : nullptr;
}

void Selectable::Select() {
    _selectCount = 0;
    onSelect(_selectCount);
    if (uiSelectable) uiSelectable->OnSelect(*New<EventData>());
}

// Adds a whole frame's time at each call, so two calls in one frame count it twice. With frames of
// 0.02 s, listeners get 0 from Select, then 0.02, then 0.04.
void Selectable::Continue() {
    _selectCount += Time::DeltaTime();
    onSelect(_selectCount);
}

void Selectable::Deselect() {
    _selectCount = 0;
    onDeselect();
    if (uiSelectable) uiSelectable->OnDeselect(*New<EventData>());
}

void Select::Describe(Class<Select, Behaviour>& type) {
    type.Method("SelectCheck", &Select::SelectCheck, Names("finger"))
        .Method("Check", Overload<const Ref<gestures::Finger>&>(&Select::Check), Names("finger"))
        .Method("Deselect", &Select::Deselect)
        .Field("customCamera", &Select::customCamera, Stored)
        .Property("SelectedCollider", &Select::SelectedCollider)
        .Property("Selected", &Select::Selected);
}

void Selectable::Describe(Class<Selectable, Behaviour>& type) {
    type.Method("Select", &Selectable::Select)
        .Method("Continue", &Selectable::Continue)
        .Method("Deselect", &Selectable::Deselect)
        .Field("onSelect", &Selectable::onSelect)
        .Field("onDeselect", &Selectable::onDeselect)
        .Field("uiSelectable", &Selectable::uiSelectable, Stored)
        .Stored("_selectCount", &Selectable::_selectCount);
}

// These name strings are separate from the C++ names: the namespace here is vorn::input.
const Described<Select> kSelect("GameApp.Input.Select");
const Described<Selectable> kSelectable("GameApp.Input.Selectable");

}  // namespace vorn::input
