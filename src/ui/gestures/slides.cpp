/*
 * Decides whether a press and its release make a slide, and in which of four directions, and
 * applies swipe amounts to a model. OnPointerDown records the time and place that OnPointerUp
 * measures from, so the press has to come first.
 */
#include "ui/gestures/slides.h"

namespace vorn {

// Each direction covers 90°. A delta of (3, 10) gives about -73° and is Up. Left is what remains,
// because it lies across the jump from 180° to -180°: (-10, 1) gives about -174° and (-10, -1)
// about 174°. A delta of zero counts as Right.
VornDirectSlideHandler::DirectType VornDirectSlideHandler::DirectionOf(Vector2 delta) {
    // Measured from the slide to the rightward axis, so that a slide upwards is at -90°.
    const float angle = std::atan2(-delta.y, delta.x) / kRadiansPerDegree;
    if (angle > -135 && angle <= -45) return DirectType::Up;
    if (angle > -45 && angle <= 45) return DirectType::Right;
    if (angle > 45 && angle <= 135) return DirectType::Down;
    return DirectType::Left;
}

void VornDirectSlideHandler::OnPointerDown(PointerEvent& event) {
    startSlideTime = Time::Now();
    startSlidePos = event.position;
}

void VornDirectSlideHandler::OnPointerUp(PointerEvent& event) {
    // Without subscribers there is nothing to work out. A slide that lasts exactly maxSlideTime
    // still counts.
    if (!OnSlide || Time::Now() - startSlideTime > maxSlideTime) return;
    const Vector2 delta = event.position - startSlidePos;
    // Comparing squares saves a square root; a slide of exactly the least distance passes.
    if (SqrMagnitude(delta) < minSlideDistance * minSlideDistance) return;
    OnSlide(static_cast<int>(DirectionOf(delta)));
}

void SwipeCharacter::OnSwipe(float swipeDelta) {
    // Without a model the swipe is dropped. With Fact 20, a movement of 10 to the right in a frame
    // of 0.02 s arrives as -4 and turns the model by -4°.
    if (CharacterTrans) CharacterTrans->Rotate({0, swipeDelta, 0}, Space::Self);
}

void VornDirectSlideHandler::Describe(Class<VornDirectSlideHandler, Behaviour>& type) {
    type.Method("OnPointerDown", &VornDirectSlideHandler::OnPointerDown, Names("pointerEvent"))
        .Method("OnPointerUp", &VornDirectSlideHandler::OnPointerUp, Names("pointerEvent"))
        .Field("OnSlide", &VornDirectSlideHandler::OnSlide)
        .Stored("maxSlideTime", &VornDirectSlideHandler::maxSlideTime)
        .Stored("minSlideDistance", &VornDirectSlideHandler::minSlideDistance)
        .Stored("startSlideTime", &VornDirectSlideHandler::startSlideTime)
        .Stored("startSlidePos", &VornDirectSlideHandler::startSlidePos);
}

void SwipeCharacter::Describe(Class<SwipeCharacter, SwipeBase>& type) {
    type.Stored("CharacterTrans", &SwipeCharacter::CharacterTrans);
}

void SwipeListener::Describe(Class<SwipeListener, SwipeBase>&) {}

const Described<VornDirectSlideHandler> kVornDirectSlideHandler("VornDirectSlideHandler");
// OnSlide hands these values out as plain ints, so renumbering the enum changes what its
// subscribers receive.
const DescribedEnum<VornDirectSlideHandler::DirectType> kDirectType(
    "VornDirectSlideHandler.DirectType", {{"Up", VornDirectSlideHandler::DirectType::Up},
                                          {"Down", VornDirectSlideHandler::DirectType::Down},
                                          {"Left", VornDirectSlideHandler::DirectType::Left},
                                          {"Right", VornDirectSlideHandler::DirectType::Right}});
const Described<SwipeBase> kSwipeBase("SwipeBase");
const Described<SwipeCharacter> kSwipeCharacter("SwipeCharacter");
const Described<SwipeListener> kSwipeListener("SwipeListener");
const Described<SwipeHandler> kSwipeHandler("SwipeHandler");

}  // namespace vorn
