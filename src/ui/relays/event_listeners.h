// Components that turn what the primary mouse button or the first finger does into events, and add a long
// press, timed in unscaled time.
#pragma once

#include "base/game_time.h"
#include "host/input.h"
#include "uikit/controls/selectable.h"

namespace vorn {

// A template, so that each listener has an event class of its own.
template <class Final>
class PressListener : public Behaviour,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerEnterHandler,
                      public PointerExitHandler {
public:
    class InputEvent : public Event<Ref<PointerEvent>> {};

    void OnPointerDown(PointerEvent& event) override {
        if (!Relay(onPointDown, event)) return;
        isCanClick = true;
        isCanLongPress = IsActiveAndEnabled();
        lastPointDownTime = 0;
    }
    // The press ends first, so that a listener that fails does not leave it running.
    void OnPointerUp(PointerEvent& event) override {
        if (Accepts(event)) isCanLongPress = false;
        Relay(onPointUp, event);
    }
    void OnPointerEnter(PointerEvent& event) override { Relay(onPointEnter, event); }
    void OnPointerExit(PointerEvent& event) override { Relay(onPointExit, event); }

    void Update() override {
        lastPointDownTime += Time::UnscaledDeltaTime();
        if (!isCanLongPress || lastPointDownTime <= LongPressThreshold) return;
        CancelPress();
        Raise(onLongPress);
    }

    void UnlistenAll() { Unlisten({onPointDown, onPointUp, onPointEnter, onPointExit, onLongPress}); }

    Ref<InputEvent> onPointDown = New<InputEvent>();
    Ref<InputEvent> onPointUp = New<InputEvent>();
    Ref<InputEvent> onPointEnter = New<InputEvent>();
    Ref<InputEvent> onPointExit = New<InputEvent>();
    Ref<Event<>> onLongPress = New<Event<>>();
    float LongPressThreshold = 0.5f;

protected:
    // The release will not reach it.
    void OnDisable() override { CancelPress(); }

    bool Accepts(const PointerEvent& event) const {
        return GetSceneObject().ActiveInHierarchy() &&
               (event.pointerId == PointerInput::kMouse || event.pointerId == 0);
    }
    // False for an event that it does not accept.
    bool Relay(const Ref<InputEvent>& outlet, PointerEvent& event) const {
        if (!Accepts(event)) return false;
        Raise(outlet, Ref(event));
        return true;
    }
    void CancelPress() { isCanLongPress = isCanClick = false; }
    bool TakeClick() { return std::exchange(isCanClick, false); }

    static void Unlisten(std::initializer_list<Ref<EventBase>> events) {
        for (const Ref<EventBase>& event : events) {
            if (event) event->RemoveAllListeners();
        }
    }

    static void DescribeMethods(Class<Final, Behaviour>& type) {
        type.Method("OnPointerDown", &Final::OnPointerDown, Names("pointerEvent"))
            .Method("OnPointerUp", &Final::OnPointerUp, Names("pointerEvent"))
            .Method("OnPointerEnter", &Final::OnPointerEnter, Names("pointerEvent"))
            .Method("OnPointerExit", &Final::OnPointerExit, Names("pointerEvent"))
            .Method("UnlistenAll", &Final::UnlistenAll);
    }
    static void DescribeFields(Class<Final, Behaviour>& type) {
        type.Field("onPointDown", &Final::onPointDown, Stored)
            .Field("onPointUp", &Final::onPointUp, Stored)
            .Field("onPointEnter", &Final::onPointEnter, Stored)
            .Field("onPointExit", &Final::onPointExit, Stored)
            .Field("onLongPress", &Final::onLongPress, Stored)
            .Field("LongPressThreshold", &Final::LongPressThreshold, Stored);
    }

private:
    bool isCanLongPress = false;
    bool isCanClick = false;
    float lastPointDownTime = 0;
};

// Takes neither clicks nor drags, which go on to the objects above it.
class LongPressEventListener final : public PressListener<LongPressEventListener> {
public:
    static void Describe(Class<LongPressEventListener, Behaviour>& type);
};

// A long press takes the place of the click, and a drag that of both.
class InputEventListener final : public PressListener<InputEventListener>,
                                 public PointerClickHandler,
                                 public BeginDragHandler,
                                 public DragHandler,
                                 public EndDragHandler {
public:
    void OnPointerClick(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override { Relay(onEndDrag, event); }
    void OnDrag(PointerEvent& event) override { Relay(onDrag, event); }

    void UnlistenAll();

    static void Describe(Class<InputEventListener, Behaviour>& type);

    Ref<InputEvent> onClick = New<InputEvent>();
    Ref<InputEvent> onBeginDrag = New<InputEvent>();
    Ref<InputEvent> onEndDrag = New<InputEvent>();
    Ref<InputEvent> onDrag = New<InputEvent>();
};

}  // namespace vorn
