// Has the frames of a TestWorld drawn, off screen, and reads their pixels. Without one nothing is drawn.
#pragma once

#include <iosfwd>

#include "graphics/texture_2d.h"

namespace vorn {

class TestScreen {
public:
    TestScreen(int width, int height);

    // Of the last frame, from the bottom left.
    static Color32 Pixel(int x, int y);
    static int CountPixels(Rect area, const std::function<bool(Color32)>& counts);
    // The smallest rectangle, in whole pixels, that holds those that count; empty at the area's corner with
    // none.
    static Rect BoundsOf(Rect area, const std::function<bool(Color32)>& counts);
    static void Save(const std::string& path);
    // For a person to look at: saves the last frame under that name in the folder that VORN_PICTURES names,
    // and does nothing without it.
    static void Keep(std::string_view name);
};

// Whether no channel differs by more than the tolerance.
bool IsNear(Color32 pixel, Color32 expected, int tolerance = 2);

// The bytes of a PNG file in one colour.
std::string SolidPng(int width, int height, Color32 color);

void PrintTo(Color32 color, std::ostream* stream);

}  // namespace vorn
