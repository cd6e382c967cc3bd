// A player's finger, mouse and keys, sent as the window would send them. Each call steps the frames that it
// takes. Points are screen pixels from the bottom left.
#pragma once

#include "host/input.h"

namespace vorn {

class SceneObject;

class TestInput {
public:
    static constexpr int kFinger = 0;

    // One frame each.
    static void Press(Vector2 point, int pointer = kFinger);
    static void MoveTo(Vector2 point, int pointer = kFinger);
    static void Release(Vector2 point, int pointer = kFinger);
    static void Tap(Vector2 point, int pointer = kFinger);
    // On the middle of its rectangle.
    static void Tap(const SceneObject& object);
    static void Key(KeyCode key, KeyCode modifier = KeyCode::None);
    static void Type(std::string text);

    static void Hold(Vector2 point, float seconds);
    // In equal steps, one to a frame.
    static void Drag(Vector2 from, Vector2 to, int frames = 5);
};

}  // namespace vorn
