/*
 * Chooses the sprite that an image shows, converts its pixels to canvas units and hands the result
 * to one of four mesh layouts. ActiveSprite feeds the texture, the layout sizes and Shape, and
 * AddImage passes that shape on according to the image type. AcceptsHit works the other way: it
 * reads the mesh and the texture back from the canvas renderer, so hits follow what was last laid
 * out there.
 */
#include "uikit/drawing/image.h"

#include "graphics/sprite.h"
#include "uikit/canvas/canvas.h"

namespace vorn {
namespace {

Rect RectOf(Vector4 edges) {
    return Rect::Between({edges.x, edges.y}, {edges.z, edges.w});
}

float Cross(Vector2 left, Vector2 right) {
    return left.x * right.y - left.y * right.x;
}

// The texture coordinate that the mesh shows at a point, whatever its layout.
std::optional<Vector2> UvAt(const VertexList& mesh, Vector2 point) {
    // Each three indices make a triangle, and the point is written as a + ofB * toB + ofC * toC.
    // With a (0,0), b (0,10), c (10,10) and the point (2,5), area is -100, ofB is -30 / -100 = 0.3
    // and ofC is -20 / -100 = 0.2, so the point is inside. Dividing by the signed area makes the
    // test work for either winding.
    const std::span<const int> indices = mesh.Indices();
    for (std::size_t at = 0; at < indices.size(); at += 3) {
        const Vertex &a = mesh.Vertices()[indices[at]], &b = mesh.Vertices()[indices[at + 1]],
                     &c = mesh.Vertices()[indices[at + 2]];
        const Vector2 toB = ToVector2(b.position - a.position), toC = ToVector2(c.position - a.position);
        const float area = Cross(toB, toC);
        // A triangle without area, such as one from a quad of zero width, would divide by zero
        // below.
        if (area == 0) continue;
        const Vector2 toPoint = point - ToVector2(a.position);
        const float ofB = Cross(toPoint, toC) / area, ofC = Cross(toB, toPoint) / area;
        if (ofB >= 0 && ofC >= 0 && ofB + ofC <= 1) {
            return a.uv0 + (b.uv0 - a.uv0) * ofB + (c.uv0 - a.uv0) * ofC;
        }
    }
    return std::nullopt;
}

}  // namespace

void Image::SetSprite(const Ref<Sprite>& sprite) {
    if (Assign(m_sprite, sprite)) SetAllDirty();
}

void Image::SetOverrideSprite(const Ref<Sprite>& sprite) {
    if (Assign(m_overrideSprite, sprite)) SetAllDirty();
}

void Image::SetImageType(ImageType type) {
    // Measure depends on the type as well as the mesh does, so this marks more than the geometry.
    if (Assign(m_imageType, type)) SetAllDirty();
}

float Image::PixelsPerUnit() const {
    const Ref<Canvas> canvas = GetCanvas();
    // A missing sprite or canvas counts as the default density, so with neither the ratio is 1. A
    // sprite of 200 on a canvas of 100 gives 2, and 64 of its pixels then span 32 units.
    return (ActiveSprite() ? ActiveSprite()->PixelsPerUnit() : Sprite::kPixelsPerUnit) /
           (canvas ? canvas->ReferencePixelsPerUnit() : Sprite::kPixelsPerUnit);
}

Ref<Texture> Image::MainTexture() const {
    const Ref<Sprite> sprite = ActiveSprite();
    return sprite ? sprite->GetTexture() : nullptr;
}

void Image::SetNativeSize() {
    if (ActiveSprite()) SetOwnSize(ActiveSprite()->GetRect().Size() / PixelsPerUnit());
}

LayoutSizes Image::Measure(int axis) {
    const Sprite* sprite = ActiveSprite().Get();
    if (!sprite) return {0, 0};
    const bool stretches = m_imageType == ImageType::Sliced || m_imageType == ImageType::Tiled;
    // Borders run left, bottom, right, top, so axis and axis + 2 are the two ends of one axis.
    // With borders of 10 and 14 on a sprite 100 pixels wide, a sliced image asks for 24 pixels and
    // a simple one for 100.
    const float pixels =
        stretches ? sprite->Border()[axis] + sprite->Border()[axis + 2] : sprite->GetRect().Size()[axis];
    return {0, pixels / PixelsPerUnit()};
}

bool Image::AcceptsHit(Vector2 screenPoint, const Ref<Camera>& camera) {
    if (alphaHitThreshold <= 0) return true;
    const std::optional<Vector2> point = GetRectTransform().LocalPointFromScreen(screenPoint, camera);
    const std::optional<Vector2> uv = point ? UvAt(GetCanvasRenderer().GetMesh(), *point) : std::nullopt;
    const Ref<Texture2D> texture = GetCanvasRenderer().GetTexture().As<Texture2D>();
    // A point outside the mesh, such as the unfilled part of a filled image, has no coordinate and
    // misses. Without a Texture2D to sample, the alpha counts as 1.
    return uv && (texture ? texture->GetPixelBilinear(uv->x, uv->y).a : 1) >= alphaHitThreshold;
}

void Image::PopulateMesh(VertexList& mesh) {
    AddImage(mesh, PixelAdjustedRect());
}

ImageShape Image::Shape() const {
    const Color32 color = Color32::From(GetColor());
    const Ref<Sprite> sprite = ActiveSprite();
    const Ref<Texture2D> texture = sprite ? sprite->GetTexture() : nullptr;
    // The size stays zero here, which AddImage takes to mean that there is no sprite.
    if (!texture) return {.color = color};
    const float pixelsPerUnit = PixelsPerUnit();
    // Wrapping repeats the whole texture, so a sprite that is just a part of one must not count as
    // repeating: its neighbours would show.
    return {.size = sprite->GetRect().Size() / pixelsPerUnit,
            .border = sprite->Border() / pixelsPerUnit,
            .outerUv = RectOf(sprite->OuterUv()),
            .innerUv = RectOf(sprite->InnerUv()),
            .repeats = texture->Wrap() == WrapMode::Repeat && sprite->TextureRect().Size() == texture->Size(),
            .color = color};
}

void Image::AddImage(VertexList& mesh, const Rect& area) const {
    const ImageShape shape = Shape();
    const bool hasSprite = shape.size != Vector2();
    // The fitted rectangle serves filled and simple images; sliced and tiled ones take the whole
    // area. A tiled image without a sprite ends in the last branch, where a zero size has left the
    // area as it was.
    const Rect fitted = m_preserveAspect ? FitAspect(area, shape.size, GetRectTransform().Pivot()) : area;
    if (m_imageType == ImageType::Filled) {
        AddFilledImage(mesh, fitted, shape, m_fill);
    } else if (m_imageType == ImageType::Sliced) {
        AddSlicedImage(mesh, area, shape, m_fillCenter);
    } else if (m_imageType == ImageType::Tiled && hasSprite) {
        AddTiledImage(mesh, area, shape, m_fillCenter);
    } else {
        AddSimpleImage(mesh, fitted, shape);
    }
}

void Image::Describe(Class<Image, Graphic>& type) {
    // Reading overrideSprite gives the sprite that is shown, so it answers with the plain one when
    // no override is set.
    type.Property("sprite", &Image::GetSprite, &Image::SetSprite, Stored)
        .Property("overrideSprite", &Image::ActiveSprite, &Image::SetOverrideSprite)
        .Property("type", &Image::GetImageType, &Image::SetImageType, Stored)
        .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect, Stored)
        .Property("fillCenter", &Image::FillCenter, &Image::SetFillCenter, Stored)
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod, Stored)
        .Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin, Stored)
        .Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise, Stored)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount, Stored)
        .Field("alphaHitThreshold", &Image::alphaHitThreshold, Stored)
        .Property("pixelsPerUnit", &Image::PixelsPerUnit);
}

const Described<Image> kImage("Engine.UI.Image");
// The values are listed by hand. A new one needs an entry here and a branch in AddImage, which
// otherwise lays it out as a simple image.
const DescribedEnum<ImageType> kImageType("Engine.UI.Image.ImageType", {{"Simple", ImageType::Simple},
                                                                        {"Sliced", ImageType::Sliced},
                                                                        {"Tiled", ImageType::Tiled},
                                                                        {"Filled", ImageType::Filled}});
const DescribedEnum<FillMethod> kFillMethod("Engine.UI.Image.FillMethod",
                                            {{"Horizontal", FillMethod::Horizontal},
                                             {"Vertical", FillMethod::Vertical},
                                             {"Radial90", FillMethod::Radial90},
                                             {"Radial180", FillMethod::Radial180},
                                             {"Radial360", FillMethod::Radial360}});

}  // namespace vorn
