/*
 * Holds each side of the picture within 1 to 8192 pixels, and describes the size as read-only but
 * the sleep setting as writable.
 */
#include "host/screen.h"

#include "base/types/class.h"

namespace vorn {

void Screen::SetSize(int width, int height) {
    s_width = Clamp(width, 1, kLargestSide);
    s_height = Clamp(height, 1, kLargestSide);
}

void Screen::Describe(Class<Screen>& type) {
    type.Variable("width", &Width)
        .Variable("height", &Height)
        .Variable("neverSleeps", &NeverSleeps, &SetNeverSleeps);
}

const Described<Screen> kScreen("Engine.Screen");

}  // namespace vorn
