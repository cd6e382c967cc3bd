/*
 * Each step of the single tracker collects the contacts, carries the known fingers over into this
 * frame, starts fingers for contacts that are new, rebuilds the shared list and then raises the
 * events. Listeners so find the whole frame's state in the list, whichever event reaches them
 * first. A finger's life rests on two flags, set for this frame and lastSet for the one before;
 * with both false it is a spare that a later touch may reuse. TouchInput's functions read the list
 * that was last published.
 */
#include "gestures/touch_input.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/types/class.h"
#include "graphics/camera.h"
#include "host/input.h"
#include "scene/frame_loop.h"
#include "uikit/events/event_data.h"
#include "uikit/events/raycaster.h"

namespace vorn::gestures {
namespace {

struct Contact {
    int id;
    Vector2 position;
    bool lifted;
};

class Tracker {
public:
    void Step() {
        ReadContacts();
        for (const Ref<Finger>& finger : m_fingers) Advance(*finger);
        // A touch that came up in the frame in which it went down is down now, and up in the next frame.
        for (const Contact& contact : m_contacts) {
            if (!IsTracked(contact.id)) Begin(contact);
        }
        Publish();
        Notify();
    }

    FingerList Listed() const { return m_listed; }

private:
    // The host keeps a lifted touch for the frame in which it came up, with its last position.
    void ReadContacts() {
        m_contacts.clear();
        for (const Touch& touch : Input::Touches()) {
            const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
            m_contacts.push_back({touch.fingerId, touch.position, lifted});
        }
        const bool mouseOnly = std::ranges::none_of(m_contacts, [](const Contact& c) { return c.id >= 0; });
        // FindSet still sees the last frame's flags here, as Advance has not run yet. It gives a
        // mouse finger one more contact after the button is released, so that it comes up at the
        // mouse's latest position. Once a touch takes over, the mouse gets no contact and its
        // finger comes up where it last was.
        if (TouchInput::useMouse && mouseOnly && (Input::GetMouseButton(0) || FindSet(Finger::kMouse))) {
            m_contacts.push_back({Finger::kMouse, Input::MousePosition(), !Input::GetMouseButton(0)});
        }
    }

    // The pointer leads into m_contacts, so it holds only until the next ReadContacts.
    const Contact* ContactOf(int id) const {
        const auto found = std::ranges::find(m_contacts, id, &Contact::id);
        return found == m_contacts.end() ? nullptr : &*found;
    }

    // Whether a finger of that id touched in the last frame, and so has been advanced in this one.
    bool IsTracked(int id) const {
        return std::ranges::any_of(m_fingers,
                                   [&](const Ref<Finger>& f) { return f->lastSet && f->index == id; });
    }

    bool FindSet(int id) const {
        return std::ranges::any_of(m_fingers, [&](const Ref<Finger>& f) { return f->set && f->index == id; });
    }

    // A finger that came up in the last frame is gone from this one.
    void Advance(Finger& finger) {
        finger.lastSet = finger.set;
        finger.lastScreenPosition = finger.screenPosition;
        finger.tap = false;
        // Spares stop here, and so do fingers that came up in the last frame: their set is false
        // already, and from now on they may be reused.
        if (!finger.lastSet) return;

        const Contact* contact = ContactOf(finger.index);
        // A contact that is missing ends the finger as a lifted one does, but leaves its position
        // as it was. A touch that came and went within one frame ends this way when the host no
        // longer lists it.
        finger.set = contact && !contact->lifted;
        if (contact) finger.screenPosition = contact->position;
        finger.age += Time::UnscaledDeltaTime();
        finger.isOverGui = IsOverGui(finger.screenPosition);
        // The age starts at 0 in the first frame and grows in each later one, that of the lift
        // included. With frames of 0.05 s and a threshold of 0.2, a lift three frames after the
        // press has age 0.15 and can be a tap; one after five frames has 0.25 and cannot.
        finger.tap = !finger.set && finger.age <= TouchInput::tapThreshold &&
                     Magnitude(finger.SwipeScreenDelta()) <= TouchInput::swipeThreshold;
    }

    // The finger may have served an earlier touch, so its state is set anew. All three positions
    // start at the contact, so that the first frame shows no movement.
    void Begin(const Contact& contact) {
        Ref<Finger> finger = TakeSpare();
        finger->index = contact.id;
        finger->screenPosition = finger->startScreenPosition = finger->lastScreenPosition = contact.position;
        finger->age = 0;
        finger->set = true;
        finger->lastSet = finger->tap = false;
        finger->isOverGui = finger->startedOverGui = IsOverGui(contact.position);
        m_fingers.push_back(std::move(finger));
    }

    // Fingers are kept for the next touches, so that a frame of input allocates nothing.
    Ref<Finger> TakeSpare() {
        // A reused finger is the same object as before: whoever kept a reference past the frame of
        // its lift sees it turn into another touch. Taking it out here and appending it in Begin
        // keeps the touching fingers in the order in which they went down.
        const auto spare =
            std::ranges::find_if(m_fingers, [](const Ref<Finger>& f) { return !f->set && !f->lastSet; });
        if (spare == m_fingers.end()) return New<Finger>();
        Ref<Finger> finger = std::move(*spare);
        m_fingers.erase(spare);
        return finger;
    }

    // A collider that a camera's raycaster finds is in the scene, not the interface.
    bool IsOverGui(Vector2 position) {
        Raycaster::CastAll(position, m_hits);
        return std::ranges::any_of(m_hits, &PointerHit::IsOnCanvas);
    }

    // The same list object is cleared and refilled in each frame, so a caller that holds it sees
    // it change. Spares are left out.
    void Publish() {
        if (!m_listed) m_listed = FingerList();
        m_listed.Clear();
        for (const Ref<Finger>& finger : m_fingers) {
            if (finger->set || finger->lastSet) m_listed.Add(finger);
        }
    }

    // A listener may change the list, so each event goes over a copy taken now.
    void Notify() {
        const std::vector<Ref<Finger>> fingers = m_listed.ToVector();
        for (const Ref<Finger>& finger : fingers) {
            if (finger->IsDown()) TouchInput::onFingerDown.InvokeGuarded(finger);
        }
        // The gesture event gets a new list of the touching fingers only; a frame in which the
        // last finger lifts raises none.
        if (std::ranges::any_of(fingers, [](const Ref<Finger>& f) { return f->set; })) {
            TouchInput::onGesture.InvokeGuarded(TouchInput::GetFingers(FingerFilter::All));
        }
        for (const Ref<Finger>& finger : fingers) {
            if (finger->set) TouchInput::onFingerHeld.InvokeGuarded(finger);
        }
        for (const Ref<Finger>& finger : fingers) {
            // Up and tap go finger by finger: with two taps at once, the first finger's tap comes
            // before the second one's up.
            if (finger->IsUp()) TouchInput::onFingerUp.InvokeGuarded(finger);
            if (finger->tap) TouchInput::onFingerTap.InvokeGuarded(finger);
        }
    }

    std::vector<Contact> m_contacts;
    std::vector<Ref<Finger>> m_fingers;
    std::vector<PointerHit> m_hits;
    FingerList m_listed = nullptr;
};

Tracker& Tracked() {
    return Global<Tracker>();
}

// The thresholds and useMouse keep their values. onGesture is cleared apart from the rest because
// its delegate takes a list, not a finger.
void Forget() {
    Tracked() = {};
    for (Action<Ref<Finger>>* event : {&TouchInput::onFingerDown, &TouchInput::onFingerHeld,
                                       &TouchInput::onFingerUp, &TouchInput::onFingerTap}) {
        *event = nullptr;
    }
    TouchInput::onGesture = nullptr;
}

const bool kHooked = (
    FrameLoop::At(Slot::Fingers) += [] { Tracked().Step(); }, FrameLoop::At(Slot::EndFingers) += &Forget,
    true);

}  // namespace

// Before the first step, and after Forget, there is no list yet, and the caller gets a new empty
// one instead of null.
FingerList TouchInput::Fingers() {
    FingerList listed = Tracked().Listed();
    return listed ? listed : FingerList();
}

FingerList TouchInput::GetFingers(FingerFilter filter) {
    FingerList touching;
    for (const Ref<Finger>& finger : Fingers()) {
        // A finger that went down on a button and slid off it is dropped by IgnoreStartedOverGui
        // but kept by IgnoreOverGui; one that slid onto the button is treated the other way round.
        const bool left = (filter == FingerFilter::IgnoreStartedOverGui && finger->startedOverGui) ||
                          (filter == FingerFilter::IgnoreOverGui && finger->isOverGui);
        if (finger->set && !left) touching.Add(finger);
    }
    return touching;
}

// A camera that is passed in comes back even if it is disabled, while both fallbacks look among
// the enabled ones. The last one takes the lowest depth.
Ref<Camera> TouchInput::GetCamera(const Ref<Camera>& camera) {
    if (camera) return camera;
    if (Ref<Camera> main = Camera::Main()) return main;
    const std::vector<Ref<Camera>> all = Camera::All();
    if (all.empty()) throw Error("there is no camera to look through");
    return all.front();
}

void TouchInput::Describe(Class<TouchInput>& type) {
    type.Function("GetFingers", &GetFingers, Names("filter"), Defaults(FingerFilter::All))
        .Function("GetCamera", &GetCamera, Names("camera"), Defaults(nullptr))
        .Variable("Fingers", &Fingers)
        .Variable("tapThreshold", &tapThreshold)
        .Variable("swipeThreshold", &swipeThreshold)
        .Variable("useMouse", &useMouse)
        .StaticEvent("onGesture", &onGesture)
        .StaticEvent("onFingerDown", &onFingerDown)
        .StaticEvent("onFingerHeld", &onFingerHeld)
        .StaticEvent("onFingerUp", &onFingerUp)
        .StaticEvent("onFingerTap", &onFingerTap);
}

const Described<TouchInput> kTouchInput("Engine.Gestures.TouchInput");
const DescribedEnum<FingerFilter> kFingerFilter("Engine.Gestures.FingerFilter",
                                                {{"All", FingerFilter::All},
                                                 {"IgnoreStartedOverGui", FingerFilter::IgnoreStartedOverGui},
                                                 {"IgnoreOverGui", FingerFilter::IgnoreOverGui}});

}  // namespace vorn::gestures
