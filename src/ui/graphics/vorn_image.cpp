/*
 * Builds the vertices of a mirrored, graded and feathered image, and keeps the material that it
 * draws with in step with its animated fields. A mesh rebuild runs as a chain: the layout goes
 * into the part of the rectangle that is drawn, the flip moves or copies it, each vertex is
 * graded, the edges get their strips, and the shader channels are filled in last. The steps share
 * one scratch record, so they work only inside PopulateMesh and in that order. The material side
 * is separate: UpdateMaterial chooses between the shared material and a private copy, and Update
 * pushes the fields into that copy each frame.
 */
#include "ui/graphics/vorn_image.h"

#include <algorithm>

#include "base/types/class.h"
#include "graphics/material.h"
#include "graphics/sprite.h"
#include "uikit/rect_transform.h"

namespace vorn {
namespace {

using FlipDirection = VornImage::FlipDirection;
using GradientMode = VornImage::ImageGradientMode;
using FlipPart = VornImage::FlipPart;

// What one rebuild works with. Images are rebuilt on the main thread, one at a time, so they share it, and
// the lists keep their memory from one rebuild to the next.
struct RebuildScratch {
    // The whole drawn rectangle, before any halving for a flip. PopulateMesh sets it first, and
    // the flip, gradient and edge steps measure against it.
    Rect draw;
    // Pairs of a sort key and a vertex index, ascending by key, one list for each edge of `draw`.
    // They have to be empty when a rebuild starts, since indices left from another image would
    // point into the wrong mesh.
    std::vector<std::pair<float, int>> leftVertexIndex, topVertexIndex, rightVertexIndex, bottomVertexIndex;
};

RebuildScratch& Scratch() {
    static RebuildScratch scratch;
    return scratch;
}

// Linear from [from, to] onto [onto, ontoEnd]; a stretch without length goes onto its start.
float Remap(float value, float from, float to, float onto, float ontoEnd) {
    // The target may run backwards, which is how mirroring is done: 10 from [0, 50] onto [100, 50]
    // gives 100 + 10 * -50 / 50 = 90.
    return from == to ? onto : onto + (value - from) * (ontoEnd - onto) / (to - from);
}

// How far along a stretch a value is, 0 for a stretch of no length.
float Along(float value, float from, float length) {
    // The result is not clamped, so a value outside the stretch comes out below 0 or above 1.
    return length == 0 ? 0.0f : (value - from) / length;
}

// Each axis is guarded on its own, so a rectangle of no height still gives a usable x.
Vector2 PlaceIn(Vector3 position, Vector2 origin, Vector2 size) {
    return {Along(position.x, origin.x, size.x), Along(position.y, origin.y, size.y)};
}

// Gives each quad from `first` on the corners (0, 0), (0, 1), (1, 1) and (1, 0) in uv1.
void SetQuadCornersInUv1(VertexList& mesh, int first) {
    // The order has to match the one in which the layouts add the corners of a quad, since the
    // corner is picked by the vertex's index alone.
    static constexpr std::array<Vector2, 4> kCorners{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1},
                                                     Vector2{1, 0}};
    const std::span<Vertex> vertices = mesh.Vertices().subspan(static_cast<std::size_t>(first));
    // Counting restarts at `first`, so this needs the vertices from there on to come in whole
    // groups of four.
    for (std::size_t index = 0; index < vertices.size(); ++index) vertices[index].uv1 = kCorners[index % 4];
}

// Measures against the whole area instead of the single quad, for layouts that cut the image into
// several quads, so that uv1 runs on across their seams.
void SetPlaceInUv1(VertexList& mesh, int first, Vector2 origin, Vector2 size) {
    for (Vertex& vertex : mesh.Vertices().subspan(static_cast<std::size_t>(first))) {
        vertex.uv1 = PlaceIn(vertex.position, origin, size);
    }
}

// In whole steps of the bytes, as the colours are kept.
Color32 Lerp32(Color32 from, Color32 to, float t) {
    t = Clamp01(t);
    const auto channel = [t](std::uint8_t a, std::uint8_t b) {
        // The bytes are subtracted as int, so a falling channel gives a negative difference and
        // does not wrap. The cast drops the fraction: from 255 to 0 at 0.5 gives 127.5, kept as
        // 127.
        return static_cast<std::uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * t);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

void AddKey(std::vector<std::pair<float, int>>& list, float key, int index) {
    // The binary search keeps the list sorted as it grows. Neighbouring quads have a vertex each
    // at a shared corner, and dropping the equal key keeps strips of no length out of the edge.
    const auto at = std::ranges::lower_bound(list, key, {}, &std::pair<float, int>::first);
    if (at == list.end() || at->first != key) list.insert(at, {key, index});
}

// Tells the block from the index alone, which works because CopyImage appends blocks of equal
// size. With FourCorner and 16 vertices, 0 to 3 are the top left, 4 to 7 the top right, 8 to 11
// the bottom left and 12 to 15 the bottom right.
FlipPart GetFlipPart(FlipDirection direction, int index, int count) {
    switch (direction) {
        case FlipDirection::Horziontal:
        case FlipDirection::Vertical: return index >= count / 2 ? FlipPart::Part2 : FlipPart::Part1;
        case FlipDirection::FourCorner:
            return index < count / 4       ? FlipPart::Part1
                   : index < count / 2     ? FlipPart::Part2
                   : index < 3 * count / 4 ? FlipPart::Part3
                                           : FlipPart::Part4;
        default: return FlipPart::Part1;
    }
}

// The names of the animated values in the material.
struct MaterialNames {
    PropertyId color{"_Color"};
    std::array<PropertyId, 3> textures{PropertyId("_MainTex"), PropertyId("_SubTex"), PropertyId("_MaskTex")};
    std::array<PropertyId, 3> tilings{PropertyId("_MainTex_ST"), PropertyId("_SubTex_ST"),
                                      PropertyId("_MaskTex_ST")};
    // The entries are matched by position with the pointer tables in GetMaterialProps and
    // UpdateMaterialProps, so a change of order here has to be made in both of them too. The same
    // goes for the textures and tilings above.
    std::array<PropertyId, 5> rotations{PropertyId("_MainTexRotation"), PropertyId("_SubTexRotation"),
                                        PropertyId("_DistortTexRotation"), PropertyId("_MaskTexRotation"),
                                        PropertyId("_VertexWaveRotation")};
    PropertyId overlay{"_OverlayTex"};
};

// Built at the first call and then shared by all images, so the names are not looked up again each
// frame.
const MaterialNames& ValueNames() {
    static const MaterialNames names;
    return names;
}

// Used for both directions of the degree conversion, so that a value read and pushed back comes
// out the same but for rounding.
constexpr float kPiAsWritten = 3.1415927f;

}  // namespace

void VornImage::SetColor(const std::vector<Color>& colors) {
    Color* const fields[] = {&colorA, &colorB, &colorC};
    bool changed = false;
    // A shorter list leaves the remaining colours as they are, and entries past the third are
    // ignored.
    for (std::size_t index = 0; index < std::min(colors.size(), std::size(fields)); ++index) {
        // `|=` does not short-circuit, so later colours are still assigned once one has changed.
        // The mesh is then marked once for all of them.
        changed |= Assign(*fields[index], colors[index]);
    }
    if (changed) SetVerticesDirty();
}

void VornImage::SetColorA(Color color) {
    Recolor(colorA, color);
}

void VornImage::SetColorB(Color color) {
    Recolor(colorB, color);
}

void VornImage::SetColorC(Color color) {
    Recolor(colorC, color);
}

// Shared by the three single setters; setting the colour that is already there costs no rebuild.
void VornImage::Recolor(Color& field, Color color) {
    if (Assign(field, color)) SetVerticesDirty();
}

void VornImage::SetNativeSize() {
    const Ref<Sprite> sprite = ActiveSprite();
    if (!sprite) return;
    // A sprite that comes to 100 × 50 here gives 200 × 50 for Horziontal and 200 × 100 for
    // FourCorner, so each mirrored part shows the sprite at its own size. The flips that make no
    // copy leave the size alone.
    Vector2 size = sprite->GetRect().Size() / PixelsPerUnit();
    if (m_FlipDirection == FlipDirection::Horziontal || m_FlipDirection == FlipDirection::FourCorner)
        size.x *= 2;
    if (m_FlipDirection == FlipDirection::Vertical || m_FlipDirection == FlipDirection::FourCorner)
        size.y *= 2;
    SetOwnSize(size);
}

void VornImage::SetLayoutDirty() {
    // A request made while `clip` is on is dropped, not kept for later.
    if (!clip) Image::SetLayoutDirty();
}

void VornImage::SetMaterialDirty() {
    if (!clip) Image::SetMaterialDirty();
}

void VornImage::Awake() {
    Image::Awake();
    // This goes through the override above, so an image that wakes with `clip` on asks for no
    // material.
    SetMaterialDirty();
}

void VornImage::Update() {
    // A hidden image neither follows the animation switch nor pushes values.
    if (clip) return;
    // The switch is a field that scripts set, so the material follows it here.
    if (enableAnimation != m_drawsCopy) SetMaterialDirty();
    // Does nothing until UpdateMaterial has made the copy; that method pushes the values itself,
    // so the first frame drawn with the copy has them.
    UpdateMaterialProps();
}

// Mesh.

Rect VornImage::GetDrawPixelAdjustedRect() const {
    Rect rect = PixelAdjustedRect();
    // Shrinks the rectangle so that the feather ends on the element's own edge. For 100 × 40 and a
    // size of 2 the image is drawn 96 × 36 from (2, 2), and the strips fill the 2 units around it.
    // With `m_BlurInside` off the strips lie outside the element.
    if (m_AntiAliasing && m_BlurInside) {
        rect = {rect.x + m_AntiAliasingSize, rect.y + m_AntiAliasingSize, rect.width - 2 * m_AntiAliasingSize,
                rect.height - 2 * m_AntiAliasingSize};
    }
    return rect;
}

Rect VornImage::ModifyRectByFlipDirection(Rect rect) const {
    // Y runs upwards, so the top half starts at y + height / 2: FourCorner turns (0, 0, 100, 40)
    // into (0, 20, 50, 20). The flips without a copy fall to the default, as they need the whole
    // rectangle.
    switch (m_FlipDirection) {
        case FlipDirection::Horziontal: return {rect.x, rect.y, rect.width / 2, rect.height};
        case FlipDirection::Vertical: return {rect.x, rect.y + rect.height / 2, rect.width, rect.height / 2};
        case FlipDirection::FourCorner:
            return {rect.x, rect.y + rect.height / 2, rect.width / 2, rect.height / 2};
        default: return rect;
    }
}

void VornImage::PopulateMesh(VertexList& mesh) {
    if (clip) return;
    RebuildScratch& scratch = Scratch();
    scratch.draw = GetDrawPixelAdjustedRect();
    // Both rectangles are cut in the same way, so their ratio in AddLayout reflects only the pixel
    // adjustment and the feather's inset, not the halving.
    AddLayout(mesh, ModifyRectByFlipDirection(scratch.draw),
              ModifyRectByFlipDirection(GetRectTransform().GetRect()));
    // At most one of these two steps changes anything, since no flip direction is handled by both.
    RemapImage(mesh);
    CopyImage(mesh);

    if (m_gradientMode != ImageGradientMode::None || m_AntiAliasing) {
        // Taken after the copies, so that GetFlipPart divides the full count, and before the
        // strips, so that the outer vertices of the feather are not graded.
        const int count = mesh.Count();
        for (int index = 0; index < count; ++index) {
            Vertex& vertex = mesh.Vertices()[index];
            if (m_gradientMode != ImageGradientMode::None) {
                const Color32 gradient =
                    GradientColorAt(vertex.position, GetFlipPart(m_FlipDirection, index, count));
                // Multiplying keeps the element's own colour and alpha in the result; a white
                // gradient colour changes nothing.
                vertex.color = Color32::From(vertex.color.ToColor() * gradient.ToColor());
            }
            if (m_AntiAliasing) RecodKeyIndex(vertex.position, index);
        }
    }
    if (m_AntiAliasing) {
        const float size = m_AntiAliasingSize;
        // The strips need the lists complete, which is why they wait until the loop over the
        // vertices is done.
        AddEdgeQuad(mesh, scratch.leftVertexIndex, {-size, 0, 0});
        AddEdgeQuad(mesh, scratch.topVertexIndex, {0, size, 0});
        AddEdgeQuad(mesh, scratch.rightVertexIndex, {size, 0, 0});
        AddEdgeQuad(mesh, scratch.bottomVertexIndex, {0, -size, 0});
        for (auto* list : {&scratch.leftVertexIndex, &scratch.topVertexIndex, &scratch.rightVertexIndex,
                           &scratch.bottomVertexIndex}) {
            // Clearing leaves the lists empty for the next image, which shares them, and keeps
            // their memory.
            list->clear();
        }
    }
    // Runs last, so that the vertices added by the copies and the strips get the channels too.
    SetUIEffectParams(mesh);
}

// The toolkit's layouts, in the part of the rectangle that is drawn, with the place of each vertex in uv1.
void VornImage::AddLayout(VertexList& mesh, const Rect& pixel, const Rect& element) const {
    ImageShape shape = Shape();
    const bool hasSprite = shape.size != Vector2();
    // Only the filled and simple layouts use the fitted rectangle; sliced and tiled images cover
    // all of `pixel`.
    const Rect fitted =
        PreserveAspect() && hasSprite ? FitAspect(pixel, shape.size, GetRectTransform().Pivot()) : pixel;
    // Without a sprite the chosen type is ignored and one plain layout is used. A sliced image
    // whose sprite has no border also ends in the simple branch.
    const ImageType type = hasSprite ? GetImageType() : ImageType::Simple;
    const int first = mesh.Count();
    if (type == ImageType::Sliced && shape.HasBorder()) {
        // The borders keep their share of the element where the drawn part is smaller; AddSlicedImage then
        // shrinks them to fit.
        for (int axis = 0; axis < 2; ++axis) {
            // An element of no length on this axis would divide by zero, so its borders stay
            // unscaled.
            if (element.Size()[axis] == 0) continue;
            // With an element 100 wide drawn 96 wide the scale is 0.96, and a border of 25 becomes
            // 24. `axis` and `axis + 2` are the two opposite borders on the same axis.
            const float scale = pixel.Size()[axis] / element.Size()[axis];
            shape.border[axis] *= scale;
            shape.border[axis + 2] *= scale;
        }
        AddSlicedImage(mesh, pixel, shape, FillCenter());
        SetPlaceInUv1(mesh, first, pixel.Min(), pixel.Size());
    } else if (type == ImageType::Tiled) {
        const Vector2 covered = AddTiledImage(mesh, pixel, shape, FillCenter());
        // The place is measured against the size that AddTiledImage returned, not against the
        // rectangle.
        SetPlaceInUv1(mesh, first, pixel.Min(), covered);
    } else if (type == ImageType::Filled) {
        AddFilledImage(mesh, fitted, shape, {GetFillMethod(), FillOrigin(), FillClockwise(), FillAmount()});
        SetQuadCornersInUv1(mesh, first);
    } else {
        AddSimpleImage(mesh, fitted, shape);
        SetQuadCornersInUv1(mesh, first);
    }
}

void VornImage::RemapImage(VertexList& mesh) const {
    const Rect& draw = Scratch().draw;
    const bool acrossX = m_FlipDirection == FlipDirection::HorizontalNotCopy ||
                         m_FlipDirection == FlipDirection::DiagonalNotCopy;
    const bool acrossY = m_FlipDirection == FlipDirection::VerticalNotCopy ||
                         m_FlipDirection == FlipDirection::DiagonalNotCopy;
    if (!acrossX && !acrossY) return;
    for (Vertex& vertex : mesh.Vertices()) {
        // Swapping the ends mirrors the position: with `draw` from 0 to 100, an x of 10 moves to
        // 90. The texture coordinates stay with their vertices, so the picture turns over, and
        // both axes together make the half turn.
        if (acrossX) vertex.position.x = Remap(vertex.position.x, draw.x, draw.XMax(), draw.XMax(), draw.x);
        if (acrossY) vertex.position.y = Remap(vertex.position.y, draw.y, draw.YMax(), draw.YMax(), draw.y);
        vertex.position.z = 0;
    }
}

void VornImage::CopyImage(VertexList& mesh) const {
    const Rect& draw = Scratch().draw;
    // Doubles the mesh and returns a view of the new half only, so the callers move the copies and
    // leave the first block in place.
    const auto copyAll = [&mesh] {
        const int count = mesh.Count();
        mesh.Reserve(2 * count);
        for (int index = 0; index < count; ++index) mesh.AddVertex(mesh.Vertices()[index]);
        // The triangles are made anew from the vertex order and not copied, so this relies on four
        // vertices to a quad. With 4 vertices the loop runs once, for (4, 5, 6) and (6, 7, 4).
        for (int index = count; index < 2 * count - 2; index += 4) {
            mesh.AddTriangle(index, index + 1, index + 2);
            mesh.AddTriangle(index + 2, index + 3, index);
        }
        return mesh.Vertices().subspan(static_cast<std::size_t>(count));
    };
    // FourCorner passes through both blocks. The second one copies what the first has made, so 4
    // vertices become 8 and then 16.
    if (m_FlipDirection == FlipDirection::Horziontal || m_FlipDirection == FlipDirection::FourCorner) {
        const Rect left{draw.x, draw.y, draw.width / 2, draw.height};
        for (Vertex& vertex : copyAll()) {
            // With `draw` from 0 to 100 the left edge at 0 goes to 100, 10 goes to 90, and the
            // seam at 50 stays, so the halves meet without a gap.
            vertex.position.x =
                Remap(vertex.position.x, left.x, left.XMax(), left.XMax() + left.width, left.XMax());
            vertex.position.z = 0;
        }
    }
    if (m_FlipDirection == FlipDirection::Vertical || m_FlipDirection == FlipDirection::FourCorner) {
        const Rect top{draw.x, draw.y + draw.height / 2, draw.width, draw.height / 2};
        for (Vertex& vertex : copyAll()) {
            // With `draw` from 0 to 40 the top half spans 20 to 40: 40 goes to 0, 35 goes to 5,
            // and 20 stays on the seam.
            vertex.position.y = Remap(vertex.position.y, top.y, top.YMax(), top.y, top.y - top.height);
            vertex.position.z = 0;
        }
    }
}

// White where no row of the gradient covers the vertex.
Color32 VornImage::GradientColorAt(Vector3 position, FlipPart part) const {
    const Rect& draw = Scratch().draw;
    const Vector2 center = draw.Center();
    const bool acrossFlipped =
        m_FlipDirection == FlipDirection::Horziontal || m_FlipDirection == FlipDirection::FourCorner;
    const bool upFlipped =
        m_FlipDirection == FlipDirection::Vertical || m_FlipDirection == FlipDirection::FourCorner;
    // Every graded colour runs towards colorB: `from` at t = 0, colorB at t = 1.
    const auto grade = [this](Color from, float t) {
        return Lerp32(Color32::From(from), Color32::From(colorB), t);
    };
    const float across = Along(position.x, draw.x, draw.width);
    const float up = Along(position.y, draw.y, draw.height);
    switch (m_gradientMode) {
        case GradientMode::HorziontalHalf:
        case GradientMode::HorziontalThreeSegement:
            // The half and three-part gradients need a seam on their own axis; without a flip that
            // copies across it the vertex stays white.
            if (!acrossFlipped) break;
            // The outer edges get t = 0 and the centre t = 1. With `draw` from 0 to 100, x = 75
            // gives 2 - 1.5 = 0.5, the same as x = 25. The right edge is colorA, or colorC in the
            // three-part mode, and a vertex on the seam gets colorB in both copies.
            if (position.x > center.x) {
                return grade(m_gradientMode == GradientMode::HorziontalThreeSegement ? colorC : colorA,
                             2 - 2 * across);
            }
            return grade(colorA, 2 * across);
        case GradientMode::VerticalHalf:
        case GradientMode::VerticalThreeSegement:
            if (!upFlipped) break;
            // Here colorA is at the top edge and colorB on the seam; the three-part mode puts
            // colorC at the bottom.
            if (position.y > center.y) return grade(colorA, 2 - 2 * up);
            return grade(m_gradientMode == GradientMode::VerticalThreeSegement ? colorC : colorA, 2 * up);
        case GradientMode::HorziontalFull: return grade(colorA, across);
        // Measured down from the top, so colorA is at the top and colorB at the bottom: y = 30 in
        // a rectangle from 0 to 40 gives (40 - 30) / 40 = 0.25.
        case GradientMode::VerticalFull: return grade(colorA, Along(draw.YMax(), position.y, draw.height));
        case GradientMode::OnlyFlipPart:
            // Only the mirrored copy is graded, from colorB on the seam to colorA at its outer
            // edge. The part decides and not the position alone, since both blocks have vertices
            // on the seam. FourCorner meets neither test below and stays white.
            if (part != FlipPart::Part2) break;
            if (m_FlipDirection == FlipDirection::Horziontal && position.x >= center.x) {
                return grade(colorA, 2 - 2 * across);
            }
            if (m_FlipDirection == FlipDirection::Vertical && position.y <= center.y)
                return grade(colorA, 2 * up);
            break;
        default: break;
    }
    return {255, 255, 255, 255};
}

// Vertices exactly on an edge of the drawn rectangle, as the layouts put them there.
void VornImage::RecodKeyIndex(Vector3 position, int index) const {
    RebuildScratch& scratch = Scratch();
    const Rect& draw = scratch.draw;
    // The comparison is exact, so a layout that ends short of the edge gets no feather there. The
    // tests for x and y are separate, which puts a corner vertex into two lists.
    if (position.x == draw.x) {
        AddKey(scratch.leftVertexIndex, position.y, index);
    } else if (position.x == draw.XMax()) {
        // Negating the key turns the walk round under the same ascending sort: y values 0 and 40
        // are kept as -40 before 0, so the edge runs from top to bottom.
        AddKey(scratch.rightVertexIndex, -position.y, index);
    }
    if (position.y == draw.YMax()) {
        AddKey(scratch.topVertexIndex, position.x, index);
    } else if (position.y == draw.y) {
        AddKey(scratch.bottomVertexIndex, -position.x, index);
    }
}

// A strip of quads along the edge, out to the offset and faded to `antiAliasingColor`. The corners between
// two strips are left open.
void VornImage::AddEdgeQuad(VertexList& mesh, const EdgeList& edge, Vector3 offset) const {
    // The outer vertices are added in the order of the list, so `first + k` is the partner of
    // `edge[k]`.
    const int first = mesh.Count();
    const Color32 outer = Color32::From(antiAliasingColor);
    for (const auto& [key, index] : edge) {
        // The copy keeps the inner vertex's texture coordinates, so the strip repeats the image's
        // edge outwards while only the colour changes. That colour replaces the vertex colour and
        // is not multiplied by it.
        Vertex vertex = mesh.Vertices()[index];
        vertex.position = vertex.position + offset;
        vertex.color = outer;
        mesh.AddVertex(vertex);
    }
    // Each neighbouring pair of keys gives two triangles that share a diagonal. An edge with fewer
    // than two keys gives none, and the signed size keeps the comparison right for an empty list.
    for (int k = 0; k + 1 < std::ssize(edge); ++k) {
        mesh.AddTriangle(first + k, edge[k].second, edge[k + 1].second);
        mesh.AddTriangle(first + k, first + k + 1, edge[k + 1].second);
    }
}

void VornImage::SetUIEffectParams(VertexList& mesh) const {
    for (Vertex& vertex : mesh.Vertices()) {
        // With the effect on, the normal and tangent stay as the earlier steps left them.
        if (!enableOrmelUIEffect) {
            vertex.normal = {0, 0, 1};
            vertex.tangent = {0, 0, 0, 0};
        }
        // With the overlay off, its fields are ignored in favour of a tiling of 1 and a blend of
        // 0.
        vertex.uv2 = enableOverlayTexture ? overlayTexTile : Vector2{1, 1};
        vertex.uv3 = enableOverlayTexture ? Vector2{overlayMipLevel, overlayBlend} : Vector2{0, 0};
    }
}

// Material.

const Ref<Material>& VornImage::DrawnMaterial() const {
    // Follows `m_drawsCopy` and not `enableAnimation`, so between a change of the switch and the
    // next UpdateMaterial this is still the material in use.
    return m_drawsCopy && m_ModifiedMaterial ? m_ModifiedMaterial : GetMaterial();
}

void VornImage::UpdateMaterial() {
    // Update compares this with the switch, so it has to be recorded on both paths or the material
    // would be marked dirty every frame.
    m_drawsCopy = enableAnimation;
    if (!enableAnimation) {
        GetCanvasRenderer().SetMaterial(GetMaterial(), MainTexture());
        return;
    }
    // The copy outlives switching the animation off and is used again, unless the element's
    // material has become another one in the meantime.
    if (!m_ModifiedMaterial || m_copiedFrom != GetMaterial()) {
        m_copiedFrom = GetMaterial();
        m_ModifiedMaterial = m_copiedFrom->Copy();
    }
    SetCustomMaterialProperties(*m_ModifiedMaterial);
    // The fields overwrite what the copy took from its source. To start from the material's own
    // values, call GetMaterialProps before turning the animation on.
    UpdateMaterialProps();
    GetCanvasRenderer().SetMaterial(m_ModifiedMaterial, MainTexture());
}

void VornImage::SetCustomMaterialProperties(Material& material) const {
    // Set only when the material is updated, not every frame, so a new overlay texture needs
    // SetMaterialDirty to reach the copy. The texture is set whatever `enableOverlayTexture` says;
    // that switch acts through the vertex channels.
    material.SetTexture(ValueNames().overlay, overlayTexture);
}

namespace {

// A texture's scale in x and y and its offset in z and w; a scale of 1 where the material says nothing.
Vector4 TilingOf(const Material& material, PropertyId tiling) {
    const ShaderProperties::Setting* setting = material.Find(tiling);
    // `get_if` gives null for a setting of another type, which is then treated like a missing one.
    const Vector4* value = setting ? std::get_if<Vector4>(setting) : nullptr;
    return value ? *value : Vector4{1, 1, 0, 0};
}

}  // namespace

void VornImage::GetMaterialProps() {
    const Ref<Material>& material = DrawnMaterial();
    if (!material) return;
    const MaterialNames& names = ValueNames();
    // A property that the material lacks leaves its field untouched, here and in the loops below.
    if (material->HasProperty(names.color)) _Color = material->GetColor(names.color);
    Vector2* const tilings[][2] = {
        {&_MainTex_S, &_MainTex_T}, {&_SubTex_S, &_SubTex_T}, {&_MaskTex_S, &_MaskTex_T}};
    for (std::size_t index = 0; index < names.textures.size(); ++index) {
        if (!material->HasProperty(names.textures[index])) continue;
        const Vector4 tiling = TilingOf(*material, names.tilings[index]);
        *tilings[index][0] = {tiling.x, tiling.y};
        *tilings[index][1] = {tiling.z, tiling.w};
    }
    float* const rotations[] = {&_MainTexRotation, &_SubTexRotation, &_DistortTexRotation, &_MaskTexRotation,
                                &_VertexWaveRotation};
    for (std::size_t index = 0; index < names.rotations.size(); ++index) {
        // The material keeps radians and the fields degrees: 1.5707964 is read as 90.
        if (!material->HasProperty(names.rotations[index])) continue;
        *rotations[index] = material->GetFloat(names.rotations[index]) * 180 / kPiAsWritten;
    }
}

void VornImage::UpdateMaterialProps() {
    // Without a copy there is nothing to write to, and the shared material is left alone so that
    // other images using it do not change.
    if (!enableAnimation || !m_ModifiedMaterial) return;
    Material& material = *m_ModifiedMaterial;
    const MaterialNames& names = ValueNames();
    if (material.HasProperty(names.color)) material.SetColor(names.color, _Color);
    const Vector2* const tilings[][2] = {
        {&_MainTex_S, &_MainTex_T}, {&_SubTex_S, &_SubTex_T}, {&_MaskTex_S, &_MaskTex_T}};
    for (std::size_t index = 0; index < names.textures.size(); ++index) {
        if (!material.HasProperty(names.textures[index])) continue;
        const Vector2 scale = *tilings[index][0], offset = *tilings[index][1];
        // Scale and offset share one vector, in the layout that TilingOf reads: scale in x and y,
        // offset in z and w.
        material.SetVector(names.tilings[index], {scale.x, scale.y, offset.x, offset.y});
    }
    const float* const rotations[] = {&_MainTexRotation, &_SubTexRotation, &_DistortTexRotation,
                                      &_MaskTexRotation, &_VertexWaveRotation};
    for (std::size_t index = 0; index < names.rotations.size(); ++index) {
        if (!material.HasProperty(names.rotations[index])) continue;
        // The reverse of the conversion in GetMaterialProps: 90 degrees are written as 1.5707964.
        material.SetFloat(names.rotations[index], *rotations[index] * kPiAsWritten / 180);
    }
}

void VornImage::Describe(Class<VornImage, Image>& type) {
    // The cast picks the overload that takes a list, since the base's SetColor is visible under
    // the same name. Further down, the mesh settings are registered twice: as properties that go
    // through the setters, and under their `m_` names as bare fields.
    type.Method("SetColor", static_cast<void (VornImage::*)(const std::vector<Color>&)>(&VornImage::SetColor),
                Names("colors"))
        .Method("SetColorA", &VornImage::SetColorA, Names("color"))
        .Method("SetColorB", &VornImage::SetColorB, Names("color"))
        .Method("SetColorC", &VornImage::SetColorC, Names("color"))
        .Method("GetMaterialProps", &VornImage::GetMaterialProps)
        .Method("UpdateMaterialProps", &VornImage::UpdateMaterialProps)
        .Method("SetNativeSize", &VornImage::SetNativeSize)
        .Method("Update", &VornImage::Update)
        .Method("ResetColorGradientParams", &VornImage::ResetColorGradientParams)
        .Field("alphaRaycast", &VornImage::alphaRaycast, Stored)
        .Field("selectedEffectIdx", &VornImage::selectedEffectIdx, Stored)
        .Field("enableOverlayTexture", &VornImage::enableOverlayTexture, Stored)
        .Field("_Color", &VornImage::_Color, Stored)
        .Field("enableAnimation", &VornImage::enableAnimation, Stored)
        .Field("clip", &VornImage::clip, Stored)
        .Property("antiAliasing", &VornImage::AntiAliasing, &VornImage::SetAntiAliasing)
        .Property("antiAliasingSize", &VornImage::AntiAliasingSize, &VornImage::SetAntiAliasingSize)
        .Property("blurInside", &VornImage::BlurInside, &VornImage::SetBlurInside)
        .Property("flipDirection", &VornImage::GetFlipDirection, &VornImage::SetFlipDirection)
        .Property("gradientMode", &VornImage::GetGradientMode, &VornImage::SetGradientMode)
        .Stored("colorA", &VornImage::colorA)
        .Stored("colorB", &VornImage::colorB)
        .Stored("colorC", &VornImage::colorC)
        .Stored("antiAliasingColor", &VornImage::antiAliasingColor)
        .Stored("enableOrmelUIEffect", &VornImage::enableOrmelUIEffect)
        .Stored("overlayTexture", &VornImage::overlayTexture)
        .Stored("overlayMipLevel", &VornImage::overlayMipLevel)
        .Stored("overlayBlend", &VornImage::overlayBlend)
        .Stored("overlayTexTile", &VornImage::overlayTexTile)
        .Stored("_MainTex_S", &VornImage::_MainTex_S)
        .Stored("_MainTex_T", &VornImage::_MainTex_T)
        .Stored("_SubTex_S", &VornImage::_SubTex_S)
        .Stored("_SubTex_T", &VornImage::_SubTex_T)
        .Stored("_MaskTex_S", &VornImage::_MaskTex_S)
        .Stored("_MaskTex_T", &VornImage::_MaskTex_T)
        .Stored("_MainTexRotation", &VornImage::_MainTexRotation)
        .Stored("_SubTexRotation", &VornImage::_SubTexRotation)
        .Stored("_DistortTexRotation", &VornImage::_DistortTexRotation)
        .Stored("_VertexWaveRotation", &VornImage::_VertexWaveRotation)
        .Stored("_MaskTexRotation", &VornImage::_MaskTexRotation)
        .Stored("_DissolveOpacity", &VornImage::_DissolveOpacity)
        .Stored("_Hardness", &VornImage::_Hardness)
        .Stored("m_AntiAliasing", &VornImage::m_AntiAliasing)
        .Stored("m_AntiAliasingSize", &VornImage::m_AntiAliasingSize)
        .Stored("m_BlurInside", &VornImage::m_BlurInside)
        .Stored("m_FlipDirection", &VornImage::m_FlipDirection)
        .Stored("m_gradientMode", &VornImage::m_gradientMode)
        .Stored("m_ModifiedMaterial", &VornImage::m_ModifiedMaterial);
}

// These constants register the class and its enums as they are constructed, during static
// initialisation.
const Described<VornImage> kVornImage("VornImage");
// The texts repeat the enumerators' spelling letter for letter, here and in the next table; a new
// enumerator needs its own entry to have a name.
const DescribedEnum<VornImage::FlipDirection> kFlipDirection(
    "VornImage.FlipDirection", {{"None", FlipDirection::None},
                                {"Horziontal", FlipDirection::Horziontal},
                                {"Vertical", FlipDirection::Vertical},
                                {"FourCorner", FlipDirection::FourCorner},
                                {"HorizontalNotCopy", FlipDirection::HorizontalNotCopy},
                                {"VerticalNotCopy", FlipDirection::VerticalNotCopy},
                                {"DiagonalNotCopy", FlipDirection::DiagonalNotCopy}});
const DescribedEnum<VornImage::ImageGradientMode> kImageGradientMode(
    "VornImage.ImageGradientMode", {{"None", GradientMode::None},
                                    {"HorziontalHalf", GradientMode::HorziontalHalf},
                                    {"VerticalHalf", GradientMode::VerticalHalf},
                                    {"HorziontalFull", GradientMode::HorziontalFull},
                                    {"VerticalFull", GradientMode::VerticalFull},
                                    {"HorziontalThreeSegement", GradientMode::HorziontalThreeSegement},
                                    {"VerticalThreeSegement", GradientMode::VerticalThreeSegement},
                                    {"OnlyFlipPart", GradientMode::OnlyFlipPart}});

}  // namespace vorn
