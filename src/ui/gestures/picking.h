// Picks objects of the scene under a finger with a ray, and tells the one picked through ISelectable: that it
// was picked, that it is still held, and that it was let go.
#pragma once

#include "gestures/finger.h"
#include "physics/collider.h"
#include "uikit/controls/selectable.h"

namespace vorn::input {

class ISelectable {
public:
    virtual void Select() = 0;
    virtual void Continue() = 0;
    virtual void Deselect() = 0;

protected:
    ~ISelectable() = default;
};

// While it is enabled, a finger that goes down picks what it touches, and one that is held keeps it picked.
// Touching another object picks that one and does not tell the first.
class Select final : public Behaviour {
public:
    void SelectCheck(const Ref<gestures::Finger>& finger) { Check(finger->screenPosition, true); }
    void Check(const Ref<gestures::Finger>& finger) { Check(finger->screenPosition, false); }
    void Check(Vector2 position, bool isSelect);
    void Deselect();

    const Ref<Collider>& SelectedCollider() const { return m_selectedCollider; }
    // The component of the selection that takes its calls.
    const Ref<Component>& Selected() const { return m_selected; }

    static void Describe(Class<Select, Behaviour>& type);

    // Without one, the touch input's default camera.
    Ref<Camera> customCamera;

private:
    void OnEnable() override;
    void OnDisable() override;

    ISelectable* Target() const;

    Ref<Collider> m_selectedCollider;
    Ref<Component> m_selected;
};

// Hands its selection to scripts, with the seconds for which it has been held, and to a control of the UI if
// it has one.
class Selectable final : public Behaviour, public ISelectable {
public:
    void Select() override;
    void Continue() override;
    void Deselect() override;

    static void Describe(Class<Selectable, Behaviour>& type);

    Action<float> onSelect;
    Action<> onDeselect;
    Ref<vorn::Selectable> uiSelectable;
    float _selectCount = 0;  // seconds of game time
};

}  // namespace vorn::input
