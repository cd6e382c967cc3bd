// The four ways to lay a sprite out in a rectangle. Every quad runs bottom left, top left, top right, bottom
// right.
#pragma once

#include "uikit/canvas/vertex_list.h"

namespace vorn {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// The part of an image that is shown.
struct ImageFill {
    FillMethod method = FillMethod::Radial360;
    // Horizontal: left, right. Vertical: bottom, top. Radial90: bottom left, top left, top right, bottom
    // right. Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
};

// A sprite as the layouts see it, in canvas units.
struct ImageShape {
    bool HasBorder() const { return border != Vector4(); }

    Vector2 size;    // zero without a sprite
    Vector4 border;  // left, bottom, right, top
    Rect outerUv{0, 0, 1, 1};
    Rect innerUv{0, 0, 1, 1};
    // It is the whole of a texture that repeats.
    bool repeats = false;
    Color32 color;
};

// The largest rectangle of that shape inside `area`, placed by the pivot.
Rect FitAspect(Rect area, Vector2 size, Vector2 pivot);

void AddSimpleImage(VertexList& mesh, const Rect& area, const ImageShape& shape);
void AddSlicedImage(VertexList& mesh, const Rect& area, const ImageShape& shape, bool fillCenter);
// Gives the size that the tiles would cover if the last ones were whole.
Vector2 AddTiledImage(VertexList& mesh, const Rect& area, const ImageShape& shape, bool fillCenter);
void AddFilledImage(VertexList& mesh, const Rect& area, const ImageShape& shape, const ImageFill& fill);

}  // namespace vorn
