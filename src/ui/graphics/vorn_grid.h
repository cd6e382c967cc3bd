// Two plain graphics: VornGraphic is the toolkit's coloured rectangle under a name of the studio's, and
// VornGrid draws its rectangle as `width` × `height` separate quads, over which uv0 runs from 0 to 1 once.
#pragma once

#include "uikit/drawing/graphic.h"

namespace vorn {

class VornGraphic final : public Graphic {
public:
    static void Describe(Class<VornGraphic, Graphic>& type);
};

class VornGrid final : public Graphic {
public:
    static void Describe(Class<VornGrid, Graphic>& type);

    // Cells across and up. Below 1 draws nothing.
    int width = 1;
    int height = 1;

protected:
    // Column by column from the bottom left.
    void PopulateMesh(VertexList& mesh) override;
};

}  // namespace vorn
