// Quick slides and slow swipes of a pointer that pressed an object. VornDirectSlideHandler reports the
// direction of one quick slide; the swipe family turns sideways movement into a turn, which SwipeCharacter
// applies to a model and SwipeListener and SwipeHandler hand to their subscribers.
#pragma once

#include "base/game_time.h"
#include "scene/event.h"
#include "uikit/events/handlers.h"

namespace vorn {

// Reports the direction of a slide that is quick enough and long enough, as a DirectType.
class VornDirectSlideHandler final : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    enum class DirectType { Up = 1, Down = 2, Left = 3, Right = 4 };

    // The direction of a slide along `delta`, in screen pixels.
    static DirectType DirectionOf(Vector2 delta);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    static void Describe(Class<VornDirectSlideHandler, Behaviour>& type);

    // With a DirectType, as a number.
    Action<int> OnSlide;
    float maxSlideTime = 0.5f;      // of game time
    float minSlideDistance = 0.1f;  // in screen pixels
    float startSlideTime = 0;
    Vector2 startSlidePos;
};

// While the pointer that pressed it moves, it produces in each frame -(the pointer's sideways movement × the
// frame's time × Fact): a move to the right gives a negative amount.
template <class Final>
class SwipeSource : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    void OnPointerDown(PointerEvent& event) override {
        _isRotating = true;
        pointEventData = event;
    }
    void OnPointerUp(PointerEvent&) override {
        _isRotating = false;
        pointEventData = nullptr;
    }

    void Update() override {
        if (!_isRotating || !pointEventData || !pointEventData->IsPointerMoving()) return;
        static_cast<Final&>(*this).Swiped(-(pointEventData->delta.x * Time::DeltaTime() * Fact));
    }

    float Fact = Final::kFact;

protected:
    static void DescribeFields(Class<Final, Behaviour>& type) {
        type.Stored("Fact", &Final::Fact)
            .Stored("_isRotating", &Final::_isRotating)
            .Stored("pointEventData", &Final::pointEventData);
    }

    bool _isRotating = false;
    Ref<PointerEvent> pointEventData;
};

class SwipeBase : public SwipeSource<SwipeBase> {
public:
    static constexpr float kFact = 20;

    static void Describe(Class<SwipeBase, Behaviour>& type) { DescribeFields(type); }

protected:
    friend class SwipeSource<SwipeBase>;

    void Swiped(float swipeDelta) { OnSwipe(swipeDelta); }
    virtual void OnSwipe(float /*swipeDelta*/) {}
};

// Turns the model about its own up axis, a degree for each unit of a swipe.
class SwipeCharacter final : public SwipeBase {
public:
    static void Describe(Class<SwipeCharacter, SwipeBase>& type);

    Ref<Transform> CharacterTrans;

private:
    void OnSwipe(float swipeDelta) override;
};

class SwipeListener final : public SwipeBase {
public:
    using OnSwipeHandler = Action<float>;

    static void Describe(Class<SwipeListener, SwipeBase>& type);

    // Add with +=, remove with -=.
    OnSwipeHandler OnSwipeCallback;

private:
    void OnSwipe(float swipeDelta) override { OnSwipeCallback(swipeDelta); }
};

class SwipeHandler final : public SwipeSource<SwipeHandler> {
public:
    using OnSwipeHandler = Action<float>;
    static constexpr float kFact = 50;

    static void Describe(Class<SwipeHandler, Behaviour>& type) { DescribeFields(type); }

    // Add with +=, remove with -=.
    OnSwipeHandler OnSwipe;

private:
    friend class SwipeSource<SwipeHandler>;

    void Swiped(float swipeDelta) { OnSwipe(swipeDelta); }
};

}  // namespace vorn
