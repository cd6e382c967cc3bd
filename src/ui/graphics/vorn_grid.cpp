/*
 * Cuts the pixel-adjusted rectangle into equal cells and emits one quad for each, in the element's
 * colour. The positions and uv0 are worked out afresh at each rebuild from the rectangle and the
 * two counts. VornGraphic adds no fields to those of its base, while VornGrid registers its two
 * counts.
 */
#include "ui/graphics/vorn_grid.h"

#include "base/types/class.h"

namespace vorn {

void VornGraphic::Describe(Class<VornGraphic, Graphic>& /*type*/) {}

void VornGrid::PopulateMesh(VertexList& mesh) {
    // This also keeps a count of zero out of the divisions below.
    if (width < 1 || height < 1) return;
    // Every grid is rebuilt on the main thread, one at a time.
    static Quad s_quad{};
    const Rect area = PixelAdjustedRect();
    // With 2 × 1 cells on an area 100 wide, a cell is 50 wide and 0.5 long in u, so the second
    // quad runs from 50 to 100 and from 0.5 to 1.
    const Vector2 cell{area.width / static_cast<float>(width), area.height / static_cast<float>(height)};
    const Vector2 uvCell{1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height)};
    const Color32 color = Color32::From(GetColor());
    mesh.Reserve(4 * width * height);
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            const Vector3 origin{area.x + static_cast<float>(i) * cell.x,
                                 area.y + static_cast<float>(j) * cell.y, 0};
            const Vector2 uv{static_cast<float>(i) * uvCell.x, static_cast<float>(j) * uvCell.y};
            const std::array<Vector2, 4> corners{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
            for (int corner = 0; corner < 4; ++corner) {
                const Vector2 step = corners[corner];
                s_quad[corner] = {.position = origin + Vector3{step.x * cell.x, step.y * cell.y, 0},
                                  .normal = {},
                                  .tangent = {},
                                  .color = color,
                                  .uv0 = uv + Vector2{step.x * uvCell.x, step.y * uvCell.y}};
            }
            mesh.AddQuad(s_quad);
        }
    }
}

void VornGrid::Describe(Class<VornGrid, Graphic>& type) {
    type.Field("width", &VornGrid::width, Stored).Field("height", &VornGrid::height, Stored);
}

const Described<VornGraphic> kVornGraphic("VornGraphic");
const Described<VornGrid> kVornGrid("VornGrid");

}  // namespace vorn
