/*
 * Runs a toggle's state, its throttle and its visible effect. Clicks, submits and scripts go
 * through Set, which drops equal values and, without a group, changes that come too soon. What
 * passes reaches realSet, which stores the state, tells the group, plays the effect and raises the
 * event, in that order. ZorvForceSet skips the throttle, and OnAnimated feeds a state written by a
 * clip back into Set.
 */
#include "ui/toggles/vorn_toggle.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/pattern.h"
#include "base/random.h"
#include "ui/toggles/vorn_toggle_group.h"

namespace vorn {
namespace {

struct ClipNames {
    Pattern open{VornToggle::ANIM_STATENAME_OPEN_REGEX};
    Pattern close{VornToggle::ANIM_STATENAME_CLOSE_REGEX};
};

}  // namespace

void VornToggle::Set(bool value, bool sendCallback) {
    // Also ends the recursion with the group: NotifyToggleOn calls Set on each member, and the one
    // that started it already has its value.
    if (value == m_IsOn) return;
    // A grouped toggle changes even when throttled, because the group must be able to switch
    // members off at any moment. Only the time stamp depends on the throttle here.
    if (m_Group) {
        realSet(value, sendCallback);
        if (!IsThrottled()) lastClickTime = Time::Now();
    } else if (!IsThrottled()) {
        // Stamped before realSet, so a listener that calls Set again from the event meets the
        // throttle.
        lastClickTime = Time::Now();
        realSet(value, sendCallback);
    }
}

void VornToggle::ZorvForceSet(bool value) {
    if (value == m_IsOn) return;
    // Only this toggle's event is held back. In a group, the others are switched off through Set
    // and raise theirs.
    realSet(value, false);
    lastClickTime = Time::Now();
}

void VornToggle::SetGroup(Ref<VornToggleGroup> group) {
    const Ref<VornToggleGroup> previous = std::exchange(m_Group, std::move(group));
    if (previous) previous->UnregisterToggle(this);
    if (m_Group && IsActiveAndEnabled()) {
        m_Group->RegisterToggle(*this);
        // Only a change of group announces a toggle that is on. OnEnable passes the same group, so
        // enabling switches no other member off.
        if (m_Group != previous && m_IsOn) m_Group->NotifyToggleOn(id);
    }
    PlayEffect(true);
}

void VornToggle::SetCanvasRenderAlpha(const Transform& root, bool instant, bool isOn, bool isEditor) const {
    const float alpha = isOn ? 1 : 0;
    for (const Ref<Graphic>& each : root.GetSceneObject().GetComponentsInChildren<Graphic>()) {
        if (isEditor) {
            each->GetCanvasRenderer().SetAlpha(alpha);
        } else {
            each->CrossFadeAlpha(alpha, instant ? 0 : fadeTime, true);
        }
    }
}

void VornToggle::OnPointerClick(PointerEvent& event) {
    if (!event.IsPrimary()) return;
    // Comes before OnSubmit, so the sound does not depend on whether the state then changes.
    if (useClickSound) ButtonHelper::PlaySound(buttonEvent);
    OnSubmit(event);
}

void VornToggle::OnSubmit(EventData&) {
    // In a group, a click cannot turn off the toggle that is on; a script's Set(false) still can.
    if (TakesInput() && !(m_IsOn && m_Group)) Set(!m_IsOn);
}

// A clip has written the state behind its back, so the change is made again, the proper way.
void VornToggle::OnAnimated() {
    // The check mark's alpha still tells the state shown before the clip wrote m_IsOn. If a clip
    // turns a hidden toggle on, `shown` is false, so m_IsOn goes back to false and Set(true) makes
    // a real change. Without the reset, Set would return at once. With no graphic there is nothing
    // to compare, and the state stays.
    const bool shown = graphic ? !Approximately(graphic->GetCanvasRenderer().Alpha(), 0) : m_IsOn;
    if (Assign(m_IsOn, shown)) Set(!shown);
    RefreshState();
}

void VornToggle::Awake() {
    Selectable::Awake();
    // Replaces a stored id. The group selects by id, so members that shared one would come on
    // together.
    id = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (anim_toggle) FindClips();
}

void VornToggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(m_Group);
}

void VornToggle::OnDisable() {
    if (m_Group) m_Group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void VornToggle::FindClips() {
    const ClipNames& names = Global<ClipNames>();
    for (const Ref<AnimationClip>& clip : anim_toggle->Clips()) {
        if (!clip) continue;
        // "anim_tab_up" is an open clip and "anim_tab_down" a close one. If several clips match,
        // the last one wins; if none does, the stored name stays.
        if (names.open.FirstMatch(clip->Name())) {
            ANIM_STATENAME_OPEN = clip->Name();
        } else if (names.close.FirstMatch(clip->Name())) {
            ANIM_STATENAME_CLOSE = clip->Name();
        }
    }
}

bool VornToggle::IsThrottled() const {
    // The bound is inclusive, and lastClickTime starts at 0, so an ungrouped toggle also drops
    // changes during the first minClickInterval of game time.
    return Time::Now() - lastClickTime <= minClickInterval;
}

void VornToggle::realSet(bool value, bool sendCallback) {
    m_IsOn = value;
    // Going off is not reported, which lets a whole group be off. The state is stored before this
    // call, since the group calls Set on this toggle too.
    if (m_Group && IsActiveAndEnabled() && m_IsOn) m_Group->NotifyToggleOn(id);
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) Raise(onValueChanged, m_IsOn);
}

void VornToggle::PlayEffect(bool instant) const {
    if (!graphic) return;
    // `instant` shortens only the fades; the clip is played either way.
    if (anim_toggle) anim_toggle->Play(m_IsOn ? ANIM_STATENAME_OPEN : ANIM_STATENAME_CLOSE);
    SetCanvasRenderAlpha(graphic->GetTransform(), instant, m_IsOn, false);
    if (TargetGraphic() && HideTargetGraphic) {
        SetCanvasRenderAlpha(TargetGraphic()->GetTransform(), instant, !m_IsOn, false);
    }
}

void VornToggle::Describe(Class<VornToggle, Selectable>& type) {
    // A toggle has nothing to do at any step of a canvas rebuild.
    const auto nothing = [](VornToggle&) {};
    // A script's write to "isOn" runs through Set, with its throttle and event, while "m_IsOn" is
    // bound to the bare field.
    type.Method("Rebuild", &VornToggle::Rebuild, Names("executing"))
        .Method("LayoutComplete", nothing)
        .Method("GraphicUpdateComplete", nothing)
        .Method("ZorvForceSet", &VornToggle::ZorvForceSet, Names("value"))
        .Method("SetCanvasRenderAlpha", &VornToggle::SetCanvasRenderAlpha,
                Names("root", "instant", "isOn", "isEditor"))
        .Method("OnPointerClick", &VornToggle::OnPointerClick, Names("pointerEvent"))
        .Method("OnSubmit", &VornToggle::OnSubmit, Names("eventData"))
        .Field("HideTargetGraphic", &VornToggle::HideTargetGraphic, Stored)
        .Field("minClickInterval", &VornToggle::minClickInterval, Stored)
        .Field("fadeTime", &VornToggle::fadeTime, Stored)
        .Field("id", &VornToggle::id, Stored)
        .Field("toggleTransition", &VornToggle::toggleTransition, Stored)
        .Field("graphic", &VornToggle::graphic, Stored)
        .Field("anim_toggle", &VornToggle::anim_toggle, Stored)
        .Field("useClickSound", &VornToggle::useClickSound, Stored)
        .Field("buttonEvent", &VornToggle::buttonEvent, Stored)
        .Field("onValueChanged", &VornToggle::onValueChanged, Stored)
        .Property("group", &VornToggle::Group, &VornToggle::SetGroup)
        .Property("isOn", &VornToggle::IsOn, [](VornToggle& self, bool value) { self.Set(value); })
        .Stored("m_Group", &VornToggle::m_Group)
        .Stored("m_IsOn", &VornToggle::m_IsOn)
        .Stored("ANIM_STATENAME_OPEN", &VornToggle::ANIM_STATENAME_OPEN)
        .Stored("ANIM_STATENAME_CLOSE", &VornToggle::ANIM_STATENAME_CLOSE);
}

const Described<VornToggle> kVornToggle("VornToggle");
const Described<VornToggle::ToggleEvent> kToggleEvent("VornToggle.ToggleEvent");
const DescribedEnum<VornToggle::ToggleTransition> kToggleTransition(
    "VornToggle.ToggleTransition",
    {{"None", VornToggle::ToggleTransition::None}, {"Fade", VornToggle::ToggleTransition::Fade}});

}  // namespace vorn
