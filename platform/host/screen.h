// The size of the picture in pixels, with its origin at the bottom left, and whether the display may sleep.
#pragma once

#include "base/maths/shapes.h"

namespace vorn {

class Screen {
public:
    static constexpr int kLargestSide = 8192;

    Screen() = delete;

    static int Width() { return s_width; }
    static int Height() { return s_height; }
    static Vector2 Size() { return {static_cast<float>(s_width), static_cast<float>(s_height)}; }
    // For the host.
    static void SetSize(int width, int height);

    static bool NeverSleeps() { return s_neverSleeps; }
    static void SetNeverSleeps(bool never) { s_neverSleeps = never; }

    static void Describe(Class<Screen>& type);

private:
    static inline int s_width = 540;
    static inline int s_height = 960;
    static inline bool s_neverSleeps = false;
};

}  // namespace vorn
