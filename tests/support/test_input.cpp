/*
 * Turns a player's gestures into input events and steps the world so that the scene handles them.
 * Press, MoveTo, Release and Type send one event and step one frame, while Tap and Key send
 * several events ahead of a single step. Hold and Drag are put together from the others and span
 * several frames.
 */
#include "support/test_input.h"

#include "support/test_world.h"
#include "uikit/canvas/canvas.h"

namespace vorn {
namespace {

void SendAndStep(InputEvent event) {
    Input::Send(std::move(event));
    TestWorld::Step();
}

}  // namespace

void TestInput::Press(Vector2 point, int pointer) {
    SendAndStep(PointerInput{pointer, PointerPhase::Down, point});
}

void TestInput::MoveTo(Vector2 point, int pointer) {
    SendAndStep(PointerInput{pointer, PointerPhase::Move, point});
}

void TestInput::Release(Vector2 point, int pointer) {
    SendAndStep(PointerInput{pointer, PointerPhase::Up, point});
}

void TestInput::Tap(Vector2 point, int pointer) {
    // No step follows here, so the press and the release fall into the same frame.
    Input::Send(PointerInput{pointer, PointerPhase::Down, point});
    Release(point, pointer);
}

void TestInput::Tap(const SceneObject& object) {
    const Ref<RectTransform> rect = RectTransform::Of(object);
    // The centre is in the rectangle's own space. It goes to world space first, then through the
    // canvas's event camera to screen pixels.
    const Vector3 middle = rect->TransformPoint(ToVector3(rect->GetRect().Center()));
    Tap(RectTransform::WorldToScreenPoint(middle, Canvas::Around(object)->EventCamera()));
}

void TestInput::Key(KeyCode key, KeyCode modifier) {
    // The modifier goes down before the key and comes up before the key does, so it is held at the
    // moment of the key press.
    if (modifier != KeyCode::None) Input::Send(KeyInput{modifier, true});
    Input::Send(KeyInput{key, true});
    if (modifier != KeyCode::None) Input::Send(KeyInput{modifier, false});
    SendAndStep(KeyInput{key, false});
}

void TestInput::Type(std::string text) {
    SendAndStep(TypedInput{std::move(text)});
}

void TestInput::Hold(Vector2 point, float seconds) {
    Press(point);
    TestWorld::StepSeconds(seconds);
    Release(point);
}

void TestInput::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // Press has already sent the start, so the count begins at 1 and the last move lands on the
    // end: from x 0 to 100 in 5 frames, the moves go to 20, 40, 60, 80 and 100.
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release(to);
}

}  // namespace vorn
